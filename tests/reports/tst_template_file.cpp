/*
 * Tests reading and writing report templates: LeModelo turns bytes into a LayoutRelatorio,
 * GravaModelo turns a layout back into bytes, and SalvaModelo and CarregaModelo do the same
 * through a file path. Reading failures surface as ErroModelo or ErroEntradaSaida, and the tests
 * check the text of that message. Each *_data slot fills QTest rows that its partner slot runs
 * once per row. Three helpers support them: recurso reads a built-in template from the resources,
 * modeloCom wraps a fragment in a minimal valid template, and mensagemDe turns a refusal into its
 * message.
 */
#include "base/errors.h"
#include "reports/support/large_templates.h"
#include "reports/template_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

using namespace niv;

// Report template files: the built-in layouts saved again byte for byte,
// every property through a file and back, and files of any other kind or
// damaged refused with an error that names them.
class TestTemplateFile : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls each *_data slot first, and then runs the slot of the same name without the
    // suffix once for every row it added.
    void embutidoGravaOsMesmosBytes_data();
    void embutidoGravaOsMesmosBytes();
    void todasAsPropriedadesVoltam();
    void textoSemCaracteresQueOXmlNaoGuarda();
    void outrosFormatosRecusados_data();
    void outrosFormatosRecusados();
    void modelosDanificadosRecusados_data();
    void modelosDanificadosRecusados();
    void arquivoGrandeDemaisRecusado();
    void outrasCodificacoesLidas_data();
    void outrasCodificacoesLidas();
    void arquivoInexistente();
    void layoutIlegivelNaoEGravado();
};

namespace {

QByteArray recurso(const QString &nome)
{
    // The built-in templates are compiled into the Qt resource system under the ":/reports/"
    // prefix.
    QFile f(QStringLiteral(":/reports/") + nome);
    // A missing resource stops the whole run with qFatal rather than failing one row, since no
    // caller can go on without the bytes.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(nome));
    return f.readAll();
}

// A small valid template with `corpo` inside its header band.
QByteArray modeloCom(const QByteArray &corpo, const QByteArray &pagina = "<page/>")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nivreport version=\"1\">" + pagina
         + "<header height=\"20\">" + corpo + "</header></nivreport>\n";
}

QString mensagemDe(const QByteArray &bytes, const QString &origem)
{
    // Only ErroModelo is caught here; any other exception leaves the test slot and fails it.
    try {
        LeModelo(bytes, origem);
    } catch (const ErroModelo &e) {
        return e.mensagem();
    }
    // An empty result means the bytes were accepted, and the callers' startsWith/contains checks
    // then fail that row.
    return QString();
}

} // namespace

void TestTemplateFile::embutidoGravaOsMesmosBytes_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("nivelamento") << QStringLiteral("levelling_report.rtm");
    QTest::newRow("secoes") << QStringLiteral("sections_report.rtm");
}

void TestTemplateFile::embutidoGravaOsMesmosBytes()
{
    QFETCH(QString, nome);
    const QByteArray bytes = recurso(nome);
    // Reading and then writing must give back the resource byte for byte, so the writer's
    // attribute order, spacing and number formatting must match the built-in files.
    QCOMPARE(GravaModelo(LeModelo(bytes, nome)), bytes);
}

void TestTemplateFile::todasAsPropriedadesVoltam()
{
    LayoutRelatorio layout;
    // Quotes, an ampersand and angle brackets in the title make the writer escape them inside an
    // attribute value.
    layout.pagina = {QStringLiteral("Relatório \"especial\" & <outro>"), QStringLiteral("Letter"), 215.9, 279.4,
                     true, 10, 11.5, 12.25, 13, QStringLiteral("Plotter 2"), QStringLiteral("Bandeja 1")};
    layout.pipelineDados = QStringLiteral("Detalhes");
    layout.duasPassagens = false;
    layout.permiteArquivo = false;
    layout.aoCriarVisualizacao = QStringLiteral("r1PreviewFormCreate");
    layout.DefineBanda(TipoBanda::Cabecalho, 30);
    layout.DefineBanda(TipoBanda::Detalhe, 5.5, true);
    // A footer of height 0 is still expected to come back equal.
    layout.DefineBanda(TipoBanda::Rodape, 0);

    Elemento rotulo;
    rotulo.nome = QStringLiteral("titulo");
    rotulo.esquerda = 1.125;
    rotulo.topo = 2;
    rotulo.largura = 100.333;
    rotulo.altura = 7;
    rotulo.fonte = {QStringLiteral("Times New Roman"), 14.5, true, true, Cor{10, 20, 30}};
    rotulo.alinhamento = Alinhamento::Centro;
    rotulo.ajustaLargura = true;
    rotulo.quebraLinhas = true;
    // A newline, a tab, markup characters and accented letters in element text must all survive
    // the XML round trip.
    rotulo.texto = QStringLiteral("Duas\nlinhas\tcom <marcas> & \"aspas\" e ção");
    QVERIFY(layout.Adiciona(TipoBanda::Cabecalho, rotulo));

    Elemento campo;
    campo.tipo = TipoElemento::Campo;
    campo.nome = QStringLiteral("altitude");
    campo.largura = 20;
    campo.altura = 4;
    campo.alinhamento = Alinhamento::Direita;
    campo.pipeline = QStringLiteral("Detalhes");
    // A field name with a dollar sign and non-ASCII letters must also round-trip unchanged.
    campo.campo = QStringLiteral("$Observação");
    campo.formato = QStringLiteral("#,0.00;-#,0.00");
    campo.brancoQuandoZero = true;
    QVERIFY(layout.Adiciona(TipoBanda::Detalhe, campo));

    Elemento linha;
    linha.tipo = TipoElemento::Linha;
    linha.nome = QStringLiteral("divisa");
    linha.largura = 0.5;
    linha.altura = 5.5;
    linha.corCaneta = Cor{255, 0, 128};
    linha.espessuraCaneta = 0.1;
    linha.linhaDupla = true;
    linha.vertical = true;
    linha.alturaDaBanda = true;
    QVERIFY(layout.Adiciona(TipoBanda::Detalhe, linha));

    Elemento forma;
    forma.tipo = TipoElemento::Retangulo;
    forma.nome = QStringLiteral("fundo");
    forma.largura = 50;
    forma.altura = 5.5;
    forma.corPincel = Cor::Prata();
    forma.corCaneta = Cor::Branca();
    forma.espessuraCaneta = 0;
    QVERIFY(layout.Adiciona(TipoBanda::Detalhe, forma));

    Elemento data;
    data.tipo = TipoElemento::DataImpressao;
    data.nome = QStringLiteral("data");
    data.largura = 20;
    data.altura = 4;
    QVERIFY(layout.Adiciona(TipoBanda::Rodape, data));
    // The copy keeps the size of data and changes only its type and name, so the footer holds two
    // elements of the same size.
    Elemento numero = data;
    numero.tipo = TipoElemento::NumeroPagina;
    numero.nome = QStringLiteral("pagina");
    QVERIFY(layout.Adiciona(TipoBanda::Rodape, numero));

    const QByteArray bytes = GravaModelo(layout);
    const LayoutRelatorio lido = LeModelo(bytes, QStringLiteral("todas.rtm"));
    // Equality here covers every property the layout holds, so anything the writer drops or the
    // reader misparses fails this check.
    QVERIFY(lido == layout);
    // Writing the read layout again must give identical bytes, so saving is stable and does not
    // drift from one save to the next.
    QCOMPARE(GravaModelo(lido), bytes);

    // Through a file, as a designer saves and the report loads.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("todas.rtm"));
    // The file path goes through SalvaModelo and CarregaModelo, which add the file handling on top
    // of the byte-level functions.
    SalvaModelo(layout, caminho);
    QVERIFY(CarregaModelo(caminho) == layout);
}

void TestTemplateFile::textoSemCaracteresQueOXmlNaoGuarda()
{
    LayoutRelatorio layout;
    Elemento rotulo;
    rotulo.nome = QStringLiteral("r");
    rotulo.largura = rotulo.altura = 5;
    // "\r\n" and "\r" are expected to become "\n". The control characters \x01 and \x1f and U+FFFF
    // cannot appear in XML 1.0 and are expected to be dropped, which leaves "a\nb\nc".
    rotulo.texto = QStringLiteral("a\r\nb\rc\x01\x1f") + QChar(0xFFFF);
    // A newline in an attribute-borne value such as the font family comes back as a space, "Ari
    // al", and not as a line break.
    rotulo.fonte.familia = QStringLiteral("Ari\nal");
    layout.Adiciona(TipoBanda::Cabecalho, rotulo);
    const QByteArray bytes = GravaModelo(layout);
    const LayoutRelatorio lido = LeModelo(bytes, QStringLiteral("limpo.rtm"));
    QCOMPARE(lido.Procura(QStringLiteral("r"))->texto, QStringLiteral("a\nb\nc"));
    QCOMPARE(lido.Procura(QStringLiteral("r"))->fonte.familia, QStringLiteral("Ari al"));
    // Once cleaned, the layout writes the same bytes again, so the cleaning does not repeat or
    // grow on each save.
    QCOMPARE(GravaModelo(lido), bytes);
}

void TestTemplateFile::outrosFormatosRecusados_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Empty input gets the same "not a report template" message as any foreign format.
    QTest::newRow("vazio") << QByteArray();
    QTest::newRow("binario") << QByteArray::fromHex("00ff10a3545046300b547070");
    QTest::newRow("texto") << QByteArray("object r1\r\n  Left = 10\r\nend\r\n");
    QTest::newRow("livro de campo") << QByteArray("BF\r\nCliente\r\n");
    // Well-formed XML whose root has another name is refused as another format, not as a damaged
    // template.
    QTest::newRow("xml de outra raiz") << QByteArray("<?xml version=\"1.0\"?><report version=\"1\"><page/></report>");
    // A root in a namespace is refused even though its local name matches.
    QTest::newRow("raiz com namespace") << QByteArray("<n:nivreport xmlns:n=\"urn:x\" version=\"1\"><page/></n:nivreport>");
}

void TestTemplateFile::outrosFormatosRecusados()
{
    QFETCH(QByteArray, bytes);
    const QString mensagem = mensagemDe(bytes, QStringLiteral("/dados/modelo.rtm"));
    // The message must begin with the path in quotes, so the user sees which file was picked.
    QVERIFY2(mensagem.startsWith(QStringLiteral("The file \"/dados/modelo.rtm\" is not a report template of this program")),
             qPrintable(mensagem));
}

void TestTemplateFile::modelosDanificadosRecusados_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("motivo");
    // One valid label, reused below to make a duplicate name and a truncated file.
    const QByteArray rotulo = "<label name=\"r\" left=\"1\" top=\"1\" width=\"10\" height=\"4\">x</label>";

    QTest::newRow("outra versao") << QByteArray("<nivreport version=\"2\"><page/></nivreport>") << "version \"2\" is not known";
    QTest::newRow("sem pagina") << QByteArray("<nivreport version=\"1\"/>") << "no <page>";
    QTest::newRow("elemento desconhecido") << modeloCom("<script>rm -rf</script>") << "unknown element <script>";
    QTest::newRow("elemento na raiz") << QByteArray("<nivreport version=\"1\"><page/><macro/></nivreport>") << "unknown element <macro>";
    QTest::newRow("atributo desconhecido")
        << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"10\" height=\"4\" onprint=\"x\"/>") << "unknown attribute onprint";
    QTest::newRow("numero ilegivel")
        << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"dez\" height=\"4\"/>") << "width of <label> is not a number";
    // "nan" parses as a double, so the reader must reject it as not a number.
    QTest::newRow("nan") << modeloCom("<label name=\"r\" left=\"nan\" top=\"1\" width=\"1\" height=\"4\"/>") << "not a number";
    // "1e999" overflows a double to infinity, and it is reported through the range check rather
    // than as unreadable.
    QTest::newRow("enorme") << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"1e999\" height=\"4\"/>") << "outside 0 to 2000";
    QTest::newRow("negativo") << modeloCom("<label name=\"r\" left=\"-1\" top=\"1\" width=\"1\" height=\"4\"/>") << "outside 0 to 2000";
    QTest::newRow("fonte enorme")
        << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"1\" height=\"4\" size=\"500\"/>") << "size of <label> is 500";
    QTest::newRow("cor") << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"1\" height=\"4\" color=\"red\"/>") << "not a colour";
    QTest::newRow("alinhamento")
        << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"1\" height=\"4\" align=\"justify\"/>") << "none of left, center, right";
    // Two copies of the same label give two elements named r.
    QTest::newRow("nome repetido") << modeloCom(rotulo + rotulo) << "the name r is given to two elements";
    QTest::newRow("nome com espaco")
        << modeloCom("<label name=\"um r\" left=\"1\" top=\"1\" width=\"1\" height=\"4\"/>") << "not a name of letters";
    QTest::newRow("sem nome") << modeloCom("<line left=\"1\" top=\"1\" width=\"1\" height=\"4\"/>") << "lacks its attribute name";
    QTest::newRow("campo sem campo")
        << modeloCom("<field name=\"f\" left=\"1\" top=\"1\" width=\"1\" height=\"4\" pipeline=\"Detalhes\"/>") << "lacks its attribute field";
    QTest::newRow("rotulo com elementos")
        << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"1\" height=\"4\">a<b/></label>") << "holds more than text";
    QTest::newRow("linha com elementos")
        << modeloCom("<line name=\"l\" left=\"1\" top=\"1\" width=\"1\" height=\"4\"><label/></line>") << "must be empty";
    QTest::newRow("texto solto") << modeloCom("palavras") << "text where an element was expected";
    QTest::newRow("banda repetida")
        << QByteArray("<nivreport version=\"1\"><page/><footer height=\"1\"/><footer height=\"1\"/></nivreport>") << "<footer> appears twice";
    // The nested entities are never checked as such: the expected message names the document type
    // declaration itself.
    QTest::newRow("entidade")
        << QByteArray("<!DOCTYPE nivreport [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                      "<nivreport version=\"1\"><page/></nivreport>")
        << "document type declaration";
    QTest::newRow("instrucao") << modeloCom("<?exec rm?>") << "processing instruction";
    // Cutting the template to 120 bytes ends it inside the label, and the message is expected to
    // say which line.
    QTest::newRow("truncado") << modeloCom(rotulo).left(120) << "line";
    // A width of 100 mm less margins of 50 + 45 leaves 5 mm, under the 10 mm minimum.
    QTest::newRow("margens") << modeloCom("", "<page width=\"100\" left-margin=\"50\" right-margin=\"45\"/>") << "margins leave less than 10 mm";
    QTest::newRow("bandas sem lugar para detalhes")
        << QByteArray("<nivreport version=\"1\"><page/><header height=\"150\"/><footer height=\"130\"/></nivreport>")
        << "leave less than 10 mm for the details";
    // The label ends at 200 + 20 = 220 mm, past the right edge of the default page.
    QTest::newRow("fora da pagina")
        << modeloCom("<label name=\"r\" left=\"200\" top=\"1\" width=\"20\" height=\"4\"/>") << "the element r lies beyond the page";

    QByteArray muitos;
    // Counting from 0 up to and including limites_modelo::Elementos gives one element more than
    // the limit, and the expected text shows that limit as 2000.
    for (int i = 0; i <= limites_modelo::Elementos; ++i)
        muitos += "<line name=\"l" + QByteArray::number(i) + "\" left=\"1\" top=\"1\" width=\"1\" height=\"1\"/>";
    QTest::newRow("elementos demais") << modeloCom(muitos) << "more than 2000 elements";
    // An XML reader checks each attribute of a tag against the others: a
    // file of the largest size holding one tag of 110,000 attributes, in
    // any encoding the reader honours, is refused before it reads.
    QByteArray rotulo65 = "<label name=\"r\" left=\"1\" top=\"1\" width=\"1\" height=\"4\"";
    // The label already carries five attributes, so counting on from 5 up to and including the
    // limit takes it one past the 64 the message names.
    for (int i = 5; i <= limites_modelo::Atributos; ++i)
        rotulo65 += atributo(i);
    QTest::newRow("atributos demais") << modeloCom(rotulo65 + "/>") << "line 2: <label> has more than 64 attributes";
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray atributos1MiB = ate1MiB(declaracao + "<nivreport", atributo, "/>");
    QTest::newRow("raiz de 1 MiB de atributos") << atributos1MiB << "(<nivreport> has more than 64 attributes)";
    QTest::newRow("rotulo de 1 MiB de atributos")
        << ate1MiB(declaracao + "<nivreport version=\"1\"><page/>\n<header height=\"20\">\n<label", atributo,
                   "/></header></nivreport>")
        << "line 4: <label> has more than 64 attributes";
    // Prefixed attributes count toward the same limit of 64.
    QTest::newRow("atributos com prefixo")
        << ate1MiB(declaracao + "<nivreport xmlns:p=\"urn:p\"", [](int i) { return " p:a" + QByteArray::number(i) + "=''"; }, "/>")
        << "has more than 64 attributes";
    // Namespace declarations are attributes too and count toward the same limit.
    QTest::newRow("declaracoes de namespace")
        << ate1MiB(declaracao + "<nivreport", [](int i) { return "\n xmlns:p" + QByteArray::number(i) + "=\"u\""; }, "/>")
        << "has more than 64 attributes";
    // Attribute defaults declared in a DTD are refused for the DTD itself, before any counting.
    QTest::newRow("atributos no DTD")
        << ate1MiB(declaracao + "<!DOCTYPE nivreport [<!ATTLIST nivreport",
                   [](int i) { return " a" + QByteArray::number(i) + " CDATA \"x\""; }, ">]><nivreport/>")
        << "document type declaration";
    // Bytes / 2 - 1 UTF-16 units take Bytes - 2 bytes, and the two-byte BOM brings the file up to
    // limites_modelo::Bytes.
    const QString texto = QString::fromUtf8(ate1MiB("<?xml version=\"1.0\" encoding=\"UTF-16\"?><nivreport", atributo, "/>",
                                                    limites_modelo::Bytes / 2 - 1));
    QTest::newRow("UTF-16")
        << "\xff\xfe" + QByteArray(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2)
        << "has more than 64 attributes";
    // In UTF-7 no byte of the file is a "<".
    QTest::newRow("UTF-7")
        << ate1MiB("<?xml version=\"1.0\" encoding=\"UTF-7\"?>+ADw-nivreport", atributo, "/+AD4-")
        << "has more than 64 attributes";

    // The label text is one character over limites_modelo::Texto, which the message gives as 4096.
    QTest::newRow("rotulo longo demais")
        << modeloCom("<label name=\"r\" left=\"1\" top=\"1\" width=\"1\" height=\"4\">" + QByteArray(limites_modelo::Texto + 1, 'x') + "</label>")
        << "longer than 4096 characters";
}

void TestTemplateFile::modelosDanificadosRecusados()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, motivo);
    const QString mensagem = mensagemDe(bytes, QStringLiteral("/dados/modelo.rtm"));
    // Every refusal must quote the file's path, whatever the reason.
    QVERIFY2(mensagem.contains(QStringLiteral("\"/dados/modelo.rtm\"")), qPrintable(mensagem));
    QVERIFY2(mensagem.contains(motivo), qPrintable(mensagem));
}

void TestTemplateFile::arquivoGrandeDemaisRecusado()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grande.rtm"));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    const QByteArray comeco = recurso(QStringLiteral("levelling_report.rtm"));
    arquivo.write(comeco);
    // Trailing blanks alone push the valid template past limites_modelo::Bytes. This checks that
    // the file's size is refused, not its content.
    arquivo.write(QByteArray(limites_modelo::Bytes, ' '));
    arquivo.close();
    try {
        CarregaModelo(caminho);
        QFAIL("a template larger than the limit was read");
    } catch (const ErroModelo &e) {
        // The message must carry both the path and the "larger than" reason.
        QVERIFY2(e.mensagem().contains(caminho) && e.mensagem().contains(QStringLiteral("larger than")),
                 qPrintable(e.mensagem()));
    }
}

void TestTemplateFile::outrasCodificacoesLidas_data()
{
    // A template is written as UTF-8; one saved again in another encoding
    // the XML reader knows still reads.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("texto");
    const QString modelo = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<nivreport version=\"1\"><page/>"
                                          "<header height=\"20\"><label name=\"r\" left=\"1\" top=\"1\" width=\"10\" "
                                          "height=\"4\">Seção</label></header></nivreport>\n");
    // This QString is written out below as raw UTF-16 code units, with and without a BOM.
    const QString utf16 = modelo.arg(QStringLiteral("UTF-16"));
    const QString secao = QStringLiteral("Seção");
    // The UTF-8 BOM before the declaration must not stop the file from being read.
    QTest::newRow("UTF-8 com BOM") << "\xef\xbb\xbf" + modelo.arg(QStringLiteral("UTF-8")).toUtf8() << secao;
    QTest::newRow("UTF-16 com BOM")
        << "\xff\xfe" + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2) << secao;
    // Without a BOM the reader has to tell UTF-16 from the layout of the declaration's bytes.
    QTest::newRow("UTF-16 sem BOM") << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2) << secao;
    // toLatin1 writes ç and ã as single bytes, which both ISO-8859-1 and windows-1252 read back as
    // the same letters.
    QTest::newRow("ISO-8859-1") << modelo.arg(QStringLiteral("ISO-8859-1")).toLatin1() << secao;
    QTest::newRow("windows-1252") << modelo.arg(QStringLiteral("windows-1252")).toLatin1() << secao;
    // Bytes the named encoding cannot have read as replacement characters.
    QTest::newRow("US-ASCII com acentos") << modelo.arg(QStringLiteral("US-ASCII")).toLatin1()
                                          << QStringLiteral("Se\ufffd\ufffdo");
}

void TestTemplateFile::outrasCodificacoesLidas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, texto);
    const LayoutRelatorio layout = LeModelo(bytes, QStringLiteral("modelo.rtm"));
    // The expected text for every row is the label's content after decoding.
    QCOMPARE(layout.Procura(QStringLiteral("r"))->texto, texto);
}

void TestTemplateFile::arquivoInexistente()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("falta.rtm"));
    try {
        CarregaModelo(caminho);
        QFAIL("a missing template was read");
    } catch (const ErroEntradaSaida &e) {
        // A missing file is an input/output error, ErroEntradaSaida, and not ErroModelo; its
        // message starts with the quoted path.
        QVERIFY2(e.mensagem().startsWith(QStringLiteral("Cannot open file \"%1\"").arg(caminho)), qPrintable(e.mensagem()));
    }
    // An empty path is also refused with ErroEntradaSaida.
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, CarregaModelo(QString()));
    // A folder or a pipe picked as a template is refused, not waited on.
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, CarregaModelo(pasta.path()));
    const QString fifo = pasta.filePath(QStringLiteral("fila.rtm"));
    // mkfifo makes a named pipe, readable and writable by the owner only. Opening it for reading
    // would block until some writer appeared, so the loader must refuse it instead.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, CarregaModelo(fifo));
}

void TestTemplateFile::layoutIlegivelNaoEGravado()
{
    LayoutRelatorio layout;
    Elemento rotulo;
    // A name with a space breaks the "name of letters" rule that the reader enforces.
    rotulo.nome = QStringLiteral("nome com espaço");
    layout.Adiciona(TipoBanda::Cabecalho, rotulo);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ilegivel.rtm"));
    // SalvaModelo must refuse a layout it could not read back.
    QVERIFY_THROWS_EXCEPTION(ErroModelo, SalvaModelo(layout, caminho));
    // No file may be left at the path after a refused save.
    QVERIFY(!QFile::exists(caminho));
}

// The test runs with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTemplateFile)
#include "tst_template_file.moc"
