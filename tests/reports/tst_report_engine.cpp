#include "base/errors.h"
#include "reports/paginated_report.h"
#include "reports/report.h"
#include "reports/support/fixed_pitch_measurer.h"
#include "reports/support/report_books.h"

#include <QtTest>

using namespace niv;

// The engine on a small page whose numbers are easy to follow: 100 x 100 mm,
// margins of 5, a header and a footer of 10, so 70 mm for the details; a
// detail band of 10 mm with a wrapping text box 20 mm wide (11 characters of
// 10 pt in the fixed-pitch measure) whose lines are 4.0569 mm apart.
class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void paginasComCabecalhoERodape();
    void bandaCresceComOTextoQuebrado();
    void bandaQueNaoCabeVaiInteiraParaAProxima();
    void bandaMaiorQueUmaPaginaContinuaSemPerderLinhas();
    void valoresNadaTextoENumero();
    void manipuladorMudaElementosDoProprioRegistro();
    void paginaMontadaForaDeOrdem();
    void semRegistros();
    void bandasSemLugarParaDetalhes();
    void textoLargoCortadoOuAjustado();
    void textoEnormeMedeSoOQueAparece_data();
    void textoEnormeMedeSoOQueAparece();
    void convencoesDoSistema_data();
    void convencoesDoSistema();
    void umaPassagemNaoContaPaginas();
    void bandaDeMuitasPaginasMontadaUmaVez();
    void andamentoParaDentroDeUmaPagina_data();
    void andamentoParaDentroDeUmaPagina();

private:
    MedidorFixo medidor;
    std::unique_ptr<Relatorio> r;
    std::unique_ptr<PipelineDados> cab;
    std::unique_ptr<PipelineDados> dados;
    QStringList textos;
    QList<ValorCampo> numeros;
    int pedidosNaoDeclarados = 0;

    static constexpr double Margem = 5;
    static constexpr double Corpo = 70;
    double linha() const { return MedidorFixo::Em(Fonte{}) * 1.15; }
    std::vector<PaginaMontada> paginas() { return MontaPaginas(*r, medidor); }
    Elemento elemento(TipoElemento tipo, const QString &nome, double esquerda, double topo, double largura,
                      double altura) const;
};

Elemento TestReportEngine::elemento(TipoElemento tipo, const QString &nome, double esquerda, double topo,
                                    double largura, double altura) const
{
    Elemento e;
    e.tipo = tipo;
    e.nome = nome;
    e.esquerda = esquerda;
    e.topo = topo;
    e.largura = largura;
    e.altura = altura;
    return e;
}

void TestReportEngine::init()
{
    textos.clear();
    numeros.clear();
    pedidosNaoDeclarados = 0;
    r = std::make_unique<Relatorio>();
    cab = std::make_unique<PipelineDados>(QStringLiteral("Cab"), QList<CampoPipeline>{{QStringLiteral("$Nome")}});
    dados = std::make_unique<PipelineDados>(
        QStringLiteral("Dados"),
        QList<CampoPipeline>{{QStringLiteral("$Texto")}, {QStringLiteral("$Num"), TipoCampo::Flutuante}});
    cab->SetRecordCount(1);
    cab->OnGetFieldValue = [](const QString &campo) -> ValorCampo {
        return campo == u"$Nome" ? ValorCampo(QStringLiteral("Empresa X")) : ValorCampo();
    };
    dados->OnGetFieldValue = [this](const QString &campo) -> ValorCampo {
        const int i = dados->RecordIndex();
        if (campo == u"$Texto")
            return i < textos.size() ? textos[i] : QString();
        if (campo == u"$Num")
            return i < numeros.size() ? numeros[i] : ValorCampo(QString());
        ++pedidosNaoDeclarados;
        return QString();
    };
    r->AdicionaPipeline(*cab);
    r->AdicionaPipeline(*dados);
    r->Localidade = QLocale(QLocale::English, QLocale::UnitedStates);

    LayoutRelatorio &l = r->Layout();
    l.pagina.largura = l.pagina.altura = 100;
    l.pagina.margemEsquerda = l.pagina.margemTopo = l.pagina.margemDireita = l.pagina.margemBase = Margem;
    l.pipelineDados = QStringLiteral("Dados");
    l.DefineBanda(TipoBanda::Cabecalho, 10);
    l.DefineBanda(TipoBanda::Detalhe, 10);
    l.DefineBanda(TipoBanda::Rodape, 10);
    Elemento titulo = elemento(TipoElemento::Rotulo, QStringLiteral("titulo"), 0, 1, 40, 5);
    titulo.texto = QStringLiteral("Título");
    l.Adiciona(TipoBanda::Cabecalho, titulo);
    Elemento empresa = elemento(TipoElemento::Campo, QStringLiteral("empresa"), 40, 1, 20, 5);
    empresa.pipeline = QStringLiteral("Cab");
    empresa.campo = QStringLiteral("$Nome");
    l.Adiciona(TipoBanda::Cabecalho, empresa);
    l.Adiciona(TipoBanda::Cabecalho, elemento(TipoElemento::NumeroPagina, QStringLiteral("pagina"), 60, 1, 30, 5));

    Elemento fundo = elemento(TipoElemento::Retangulo, QStringLiteral("fundo"), 0, 0, 90, 10);
    fundo.alturaDaBanda = true;
    l.Adiciona(TipoBanda::Detalhe, fundo);
    Elemento texto = elemento(TipoElemento::Campo, QStringLiteral("texto"), 0, 1, 20, 8);
    texto.pipeline = QStringLiteral("Dados");
    texto.campo = QStringLiteral("$Texto");
    texto.quebraLinhas = true;
    l.Adiciona(TipoBanda::Detalhe, texto);
    Elemento numero = elemento(TipoElemento::Campo, QStringLiteral("numero"), 30, 1, 20, 5);
    numero.pipeline = QStringLiteral("Dados");
    numero.campo = QStringLiteral("$Num");
    numero.formato = QStringLiteral("#,0.00;-#,0.00");
    numero.brancoQuandoZero = true;
    l.Adiciona(TipoBanda::Detalhe, numero);

    Elemento rodape = elemento(TipoElemento::Rotulo, QStringLiteral("rodape"), 0, 2, 40, 5);
    rodape.texto = QStringLiteral("fim");
    l.Adiciona(TipoBanda::Rodape, rodape);
}

void TestReportEngine::paginasComCabecalhoERodape()
{
    dados->SetRecordCount(20);
    const auto ps = paginas();
    QCOMPARE(ps.size(), size_t(3));
    int proximo = 0;
    for (const PaginaMontada &p : ps) {
        QCOMPARE(p.largura, 100.0);
        const ItemPagina *titulo = p.Item(QStringLiteral("titulo"));
        QVERIFY(titulo);
        QCOMPARE(titulo->area, QRectF(5, 6, 40, 5));
        QCOMPARE(p.Item(QStringLiteral("empresa"))->texto, QStringLiteral("Empresa X"));
        QCOMPARE(p.Item(QStringLiteral("pagina"))->texto, QStringLiteral("Página %1 de 3").arg(p.numero));
        QCOMPARE(p.Item(QStringLiteral("rodape"))->area, QRectF(5, 87, 40, 5));
        // Seven bands of 10 mm fill the 70 mm between header and footer.
        const std::vector<int> registros = p.Registros();
        QCOMPARE(registros.size(), size_t(p.numero < 3 ? 7 : 6));
        for (int registro : registros) {
            QCOMPARE(registro, proximo);
            const ItemPagina *fundo = p.Item(QStringLiteral("fundo"), registro);
            QCOMPARE(fundo->area, QRectF(5, 15 + 10 * (registro % 7), 90, 10));
            ++proximo;
        }
    }
    QCOMPARE(proximo, 20);
}

void TestReportEngine::bandaCresceComOTextoQuebrado()
{
    textos = {QStringLiteral("curto"), QStringLiteral("palavras que ocupam tres linhas"), QStringLiteral("depois")};
    dados->SetRecordCount(3);
    const PaginaMontada p = paginas().at(0);
    const ItemPagina *longo = p.Item(QStringLiteral("texto"), 1);
    QCOMPARE(longo->linhas, (QStringList{QStringLiteral("palavras"), QStringLiteral("que ocupam"), QStringLiteral("tres linhas")}));
    QCOMPARE(longo->area, QRectF(5, 15 + 10 + 1, 20, 3 * linha()));
    // The band grows by what the box grew and keeps the 1 mm below it.
    const double altura = 1 + 3 * linha() + 1;
    QCOMPARE(p.Item(QStringLiteral("fundo"), 1)->area, QRectF(5, 25, 90, altura));
    QCOMPARE(p.Item(QStringLiteral("fundo"), 2)->area.top(), 25 + altura);
    // A text that fits keeps the band at its height.
    QCOMPARE(p.Item(QStringLiteral("fundo"), 0)->area.height(), 10.0);
    QCOMPARE(p.Item(QStringLiteral("texto"), 0)->linhas, QStringList{QStringLiteral("curto")});
}

void TestReportEngine::bandaQueNaoCabeVaiInteiraParaAProxima()
{
    // Six plain bands leave 10 mm; the seventh needs 14.17 and moves on.
    for (int i = 0; i < 8; ++i)
        textos.append(i == 6 ? QStringLiteral("palavras que ocupam tres linhas") : QStringLiteral("x"));
    dados->SetRecordCount(8);
    const auto ps = paginas();
    QCOMPARE(ps.size(), size_t(2));
    QCOMPARE(ps[0].Registros(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(ps[1].Registros(), (std::vector<int>{6, 7}));
    const ItemPagina *texto = ps[1].Item(QStringLiteral("texto"), 6);
    QCOMPARE(texto->linhas.size(), 3);
    QCOMPARE(texto->area.top(), 16.0);
    for (const PaginaMontada &p : ps)
        for (const ItemPagina &item : p.itens)
            if (item.registro >= 0)
                QVERIFY(item.area.top() >= 15 - 1e-9 && item.area.bottom() <= 85 + 1e-9);
}

void TestReportEngine::bandaMaiorQueUmaPaginaContinuaSemPerderLinhas()
{
    QStringList palavras;
    for (int i = 0; i < 40; ++i)
        palavras.append(QStringLiteral("linha%1").arg(i, 2, 10, QLatin1Char('0')));
    textos = {QStringLiteral("antes"), palavras.join(u' '), QStringLiteral("depois")};
    numeros = {ValorCampo(QString()), ValorCampo(7.0L), ValorCampo(QString())};
    dados->SetRecordCount(3);
    const auto ps = paginas();
    // 40 lines of 4.06 mm are 162 mm: the band starts on a page of its own
    // after the first record and goes on over two more.
    QCOMPARE(ps.size(), size_t(4));
    QStringList impressas;
    int numerosImpressos = 0;
    for (const PaginaMontada &p : ps) {
        for (const ItemPagina *item : p.Itens(QStringLiteral("texto"))) {
            if (item->registro != 1)
                continue;
            impressas += item->linhas;
            // No line is cut by the page's end.
            QVERIFY(item->area.top() >= 15 - 1e-9);
            QVERIFY(item->area.top() + item->linhas.size() * linha() <= 85 + 1e-9);
        }
        if (const ItemPagina *numero = p.Item(QStringLiteral("numero"), 1))
            numerosImpressos += numero->texto == u"7.00";
        // The shading follows the piece of the band on each page.
        if (const ItemPagina *fundo = p.Item(QStringLiteral("fundo"), 1))
            QVERIFY(fundo->area.bottom() <= 85 + 1e-9);
    }
    QCOMPARE(impressas, palavras);
    QCOMPARE(numerosImpressos, 1);
    QCOMPARE(ps[0].Registros(), std::vector<int>{0});
    QCOMPARE(ps[3].Registros(), (std::vector<int>{1, 2}));
}

void TestReportEngine::valoresNadaTextoENumero()
{
    textos = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
    numeros = {ValorCampo(), ValorCampo(QStringLiteral("n/d")), ValorCampo(1234.5L), ValorCampo(0.0L), ValorCampo(0.001L)};
    dados->SetRecordCount(5);
    Elemento estranho = elemento(TipoElemento::Campo, QStringLiteral("estranho"), 60, 1, 20, 5);
    estranho.pipeline = QStringLiteral("Dados");
    estranho.campo = QStringLiteral("$Outro");
    r->Layout().Adiciona(TipoBanda::Detalhe, estranho);
    Elemento semPipeline = estranho;
    semPipeline.nome = QStringLiteral("semPipeline");
    semPipeline.pipeline = QStringLiteral("Nenhum");
    r->Layout().Adiciona(TipoBanda::Detalhe, semPipeline);

    const PaginaMontada p = paginas().at(0);
    const auto numero = [&](int registro) { return p.Item(QStringLiteral("numero"), registro)->texto; };
    QCOMPARE(numero(0), QString());                 // nothing
    QCOMPARE(numero(1), QStringLiteral("n/d"));     // a text prints as it is, format or not
    QCOMPARE(numero(2), QStringLiteral("1,234.50"));
    QCOMPARE(numero(3), QString());                 // blank when zero
    QCOMPARE(numero(4), QStringLiteral("0.00"));    // not zero, though it prints so
    // A field the pipeline does not declare is never asked for.
    QCOMPARE(pedidosNaoDeclarados, 0);
    QCOMPARE(p.Item(QStringLiteral("estranho"), 0)->texto, QString());
    QCOMPARE(p.Item(QStringLiteral("semPipeline"), 0)->texto, QString());
}

void TestReportEngine::manipuladorMudaElementosDoProprioRegistro()
{
    Elemento legenda = elemento(TipoElemento::Rotulo, QStringLiteral("legenda"), 60, 1, 20, 5);
    r->Layout().Adiciona(TipoBanda::Detalhe, legenda);
    // The legend is placed after the text field, the shading before: both
    // print as the field's handler left them for the same record.
    dados->OnGetFieldValue = [this](const QString &campo) -> ValorCampo {
        const int i = dados->RecordIndex();
        if (campo == u"$Texto") {
            r->Layout().Procura(QStringLiteral("legenda"))->texto = QStringLiteral("L%1").arg(i);
            r->Layout().Procura(QStringLiteral("fundo"))->corPincel = i % 2 ? Cor::Prata() : Cor::Branca();
        }
        return QString();
    };
    dados->SetRecordCount(4);
    const PaginaMontada p = paginas().at(0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(p.Item(QStringLiteral("legenda"), i)->texto, QStringLiteral("L%1").arg(i));
        QCOMPARE(p.Item(QStringLiteral("fundo"), i)->corPincel, i % 2 ? Cor::Prata() : Cor::Branca());
    }
}

void TestReportEngine::paginaMontadaForaDeOrdem()
{
    // A handler whose change lasts: the shading turns silver at record 3 and
    // stays so, being set only there.
    dados->OnGetFieldValue = [this](const QString &campo) -> ValorCampo {
        if (campo == u"$Texto" && dados->RecordIndex() == 3)
            r->Layout().Procura(QStringLiteral("fundo"))->corPincel = Cor::Prata();
        return QString();
    };
    dados->SetRecordCount(20);
    const MedidorFixo m;
    const RelatorioPaginado paginado(*r, m);
    r->Layout().Procura(QStringLiteral("fundo"))->corPincel = Cor::Branca();
    const PaginaMontada segunda = paginado.Pagina(1);
    QCOMPARE(segunda.Item(QStringLiteral("fundo"), 7)->corPincel, Cor::Prata());
    QCOMPARE(paginado.Pagina(5).itens.size(), size_t(0));
}

void TestReportEngine::semRegistros()
{
    const auto ps = paginas();
    QCOMPARE(ps.size(), size_t(1));
    QVERIFY(ps[0].Registros().empty());
    QCOMPARE(ps[0].Item(QStringLiteral("pagina"))->texto, QStringLiteral("Página 1 de 1"));
    QVERIFY(ps[0].Item(QStringLiteral("rodape")));
}

void TestReportEngine::bandasSemLugarParaDetalhes()
{
    r->Layout().DefineBanda(TipoBanda::Cabecalho, 50);
    r->Layout().DefineBanda(TipoBanda::Rodape, 40);
    dados->SetRecordCount(3);
    QVERIFY_THROWS_EXCEPTION(Erro, paginas());
}

void TestReportEngine::textoLargoCortadoOuAjustado()
{
    textos = {QStringLiteral("x")};
    numeros = {ValorCampo(123456789.0L)}; // "123,456,789.00": 14 characters, 24.7 mm in a 20 mm box
    dados->SetRecordCount(1);
    QVERIFY(paginas().at(0).Item(QStringLiteral("numero"), 0)->recorta);

    Elemento *numero = r->Layout().Procura(QStringLiteral("numero"));
    numero->ajustaLargura = true;
    numero->alinhamento = Alinhamento::Direita;
    const PaginaMontada pagina = paginas().at(0);
    const ItemPagina *ajustado = pagina.Item(QStringLiteral("numero"), 0);
    QVERIFY(!ajustado->recorta);
    const double largura = 14 * MedidorFixo::Em(Fonte{}) / 2;
    QCOMPARE(ajustado->area.right(), 5.0 + 30 + 20);
    QCOMPARE(ajustado->area.width(), largura);
}

Q_DECLARE_METATYPE(Alinhamento)

void TestReportEngine::textoEnormeMedeSoOQueAparece_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<Alinhamento>("alinhamento");
    QTest::addColumn<bool>("ajusta");
    QTest::addColumn<bool>("quebra");
    const auto Esquerda = Alinhamento::Esquerda, Centro = Alinhamento::Centro, Direita = Alinhamento::Direita;
    // The company's field in the header, 20 mm from 45 mm on a page 100 mm
    // wide, and the number's field in the detail band.
    for (const int tamanho : {1'000'000, 40}) {
        const QByteArray n = QByteArray::number(tamanho);
        QTest::newRow(n + " header left, cut") << "empresa" << tamanho << Esquerda << false << false;
        QTest::newRow(n + " header right, cut") << "empresa" << tamanho << Direita << false << false;
        QTest::newRow(n + " header centred, cut") << "empresa" << tamanho << Centro << false << false;
        QTest::newRow(n + " header left, widening") << "empresa" << tamanho << Esquerda << true << false;
        QTest::newRow(n + " header right, widening") << "empresa" << tamanho << Direita << true << false;
        QTest::newRow(n + " header centred, widening") << "empresa" << tamanho << Centro << true << false;
        QTest::newRow(n + " header wrapped") << "empresa" << tamanho << Esquerda << false << true;
        QTest::newRow(n + " detail right, cut") << "numero" << tamanho << Direita << false << false;
        QTest::newRow(n + " detail wrapped, fixed band") << "numero" << tamanho << Esquerda << false << true;
    }
}

// A field far wider than what can show of it (a Cliente of millions of
// characters) is measured and kept only as far as it can show: its start,
// its end or its middle by its alignment, on the paper when its box
// widens, in the lines of a box that cannot grow. A text of a few box
// widths prints whole, as it always has.
void TestReportEngine::textoEnormeMedeSoOQueAparece()
{
    QFETCH(QString, nome);
    QFETCH(int, tamanho);
    QFETCH(Alinhamento, alinhamento);
    QFETCH(bool, ajusta);
    QFETCH(bool, quebra);
    // Numbered words, so that any piece of the text tells where it stands.
    QString texto;
    for (int i = 0; texto.size() < tamanho; ++i)
        texto += QStringLiteral("%1 ").arg(i, 7, 10, QLatin1Char('0'));
    texto.truncate(tamanho);
    cab->OnGetFieldValue = [&](const QString &) -> ValorCampo { return texto; };
    numeros = {ValorCampo(texto)};
    dados->SetRecordCount(1);
    LayoutRelatorio &l = r->Layout();
    l.DefineBanda(TipoBanda::Detalhe, 10, true);
    Elemento *e = l.Procura(nome);
    e->alinhamento = alinhamento;
    e->ajustaLargura = ajusta;
    e->quebraLinhas = quebra;
    const Elemento campo = *e;

    const MedidorContado contado;
    const std::vector<PaginaMontada> ps = MontaPaginas(*r, contado);
    QCOMPARE(ps.size(), size_t(1));
    QVERIFY2(contado.medidos < 20'000, qPrintable(QString::number(contado.medidos)));
    const ItemPagina *item = ps[0].Item(nome, nome == u"empresa" ? -1 : 0);
    QVERIFY(item);
    QCOMPARE(item->texto.size(), texto.size());
    if (quebra) {
        // One line of 4.06 mm fits the 5 mm box: the first word.
        QCOMPARE(item->linhas, QStringList{QStringLiteral("0000000")});
        QVERIFY(item->recorta);
        return;
    }
    QCOMPARE(item->linhas.size(), 1);
    const QString &linha = item->linhas[0];
    QVERIFY(linha.size() < 20'000);
    const double caractere = MedidorFixo::Em(campo.fonte) / 2;
    const double esquerda = Margem + campo.esquerda;
    const double direita = esquerda + campo.largura;
    const double centro = (esquerda + direita) / 2;
    // What can show: the box, or the paper on the side away from the alignment.
    double visivel = campo.largura;
    if (ajusta)
        visivel = alinhamento == Alinhamento::Esquerda ? 100 - esquerda
                  : alinhamento == Alinhamento::Direita ? direita
                                                          : 2 * std::max(centro, 100 - centro);
    if (texto.size() * caractere <= 4 * visivel) {
        QCOMPARE(linha, texto);
    } else {
        QVERIFY2(linha.size() * caractere >= visivel, qPrintable(QString::number(linha.size())));
        QVERIFY(linha.size() < texto.size());
    }
    const qsizetype onde = texto.indexOf(linha);
    switch (alinhamento) {
    case Alinhamento::Esquerda:
        QCOMPARE(onde, 0);
        break;
    case Alinhamento::Direita:
        QCOMPARE(onde + linha.size(), texto.size());
        break;
    case Alinhamento::Centro:
        QCOMPARE(onde + linha.size() / 2, texto.size() / 2);
        break;
    }
    QCOMPARE(item->recorta, !ajusta && texto.size() * caractere > campo.largura);
    if (ajusta) {
        // The box widens over the whole paper on its free side.
        QCOMPARE(item->area.width(), linha.size() * caractere);
        if (alinhamento == Alinhamento::Esquerda)
            QCOMPARE(item->area.left(), esquerda);
        else if (alinhamento == Alinhamento::Direita)
            QCOMPARE(item->area.right(), direita);
        else
            QCOMPARE(item->area.center().x(), centro);
        if (linha.size() < texto.size()) {
            if (alinhamento != Alinhamento::Direita)
                QVERIFY(item->area.right() >= 100);
            if (alinhamento != Alinhamento::Esquerda)
                QVERIFY(item->area.left() <= 0);
        }
    }
}

void TestReportEngine::convencoesDoSistema_data()
{
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("data");
    QTest::newRow("ingles") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,234.50" << "3/5/24";
    // Where the thousands separator is ".", nothing groups: "1.234.50" would
    // read as another number.
    QTest::newRow("portugues") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "1234.50" << "05/03/2024";
    QTest::newRow("alemao") << QLocale(QLocale::German, QLocale::Germany) << "1234.50" << "05.03.24";
}

void TestReportEngine::convencoesDoSistema()
{
    QFETCH(QLocale, local);
    QFETCH(QString, numero);
    QFETCH(QString, data);
    r->Localidade = local;
    r->DataImpressao = QDate(2024, 3, 5);
    r->Layout().Adiciona(TipoBanda::Rodape, elemento(TipoElemento::DataImpressao, QStringLiteral("data"), 50, 2, 30, 5));
    numeros = {ValorCampo(1234.5L)};
    dados->SetRecordCount(1);
    const PaginaMontada p = paginas().at(0);
    QCOMPARE(p.Item(QStringLiteral("numero"), 0)->texto, numero);
    QCOMPARE(p.Item(QStringLiteral("data"))->texto, data);
}

void TestReportEngine::umaPassagemNaoContaPaginas()
{
    r->Layout().duasPassagens = false;
    dados->SetRecordCount(10);
    QCOMPARE(paginas().at(1).Item(QStringLiteral("pagina"))->texto, QStringLiteral("Página 2"));
}

// A band of many pages is laid out once as its pages are drawn in turn, not
// once for each of its pages; each page is still what it is when laid out
// on its own.
void TestReportEngine::bandaDeMuitasPaginasMontadaUmaVez()
{
    QStringList palavras;
    for (int i = 0; i < 400; ++i)
        palavras.append(QStringLiteral("linha%1").arg(i, 3, 10, QLatin1Char('0')));
    textos = {QStringLiteral("antes"), palavras.join(u' '), QStringLiteral("depois")};
    int pedidos = 0;
    const auto responde = dados->OnGetFieldValue;
    dados->OnGetFieldValue = [&](const QString &campo) -> ValorCampo {
        if (campo == u"$Texto" && dados->RecordIndex() == 1) {
            ++pedidos;
            // The shading this record's handler sets prints on all its pages.
            r->Layout().Procura(QStringLiteral("fundo"))->corPincel = Cor::Prata();
        } else if (campo == u"$Texto") {
            r->Layout().Procura(QStringLiteral("fundo"))->corPincel = Cor::Branca();
        }
        return responde(campo);
    };
    dados->SetRecordCount(3);
    const MedidorFixo m;
    const RelatorioPaginado paginado(*r, m);
    QVERIFY(paginado.NumeroPaginas() > 20);
    pedidos = 0;
    std::vector<PaginaMontada> emSequencia;
    for (int i = 0; i < paginado.NumeroPaginas(); ++i)
        emSequencia.push_back(paginado.Pagina(i));
    QCOMPARE(pedidos, 1);

    const auto descreve = [](const PaginaMontada &p) {
        QStringList itens;
        for (const ItemPagina &item : p.itens)
            itens.append(QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8")
                             .arg(item.nome)
                             .arg(item.registro)
                             .arg(item.area.x())
                             .arg(item.area.y())
                             .arg(item.area.width())
                             .arg(item.area.height())
                             .arg(item.linhas.join(u'|'))
                             .arg(item.corPincel == Cor::Prata() ? QStringLiteral("prata") : QStringLiteral("-")));
        return itens;
    };
    for (int i : {5, 2, 12, paginado.NumeroPaginas() - 1}) {
        const RelatorioPaginado sozinho(*r, m);
        QCOMPARE(descreve(sozinho.Pagina(i)), descreve(emSequencia[size_t(i)]));
    }
    QCOMPARE(emSequencia[7].Item(QStringLiteral("fundo"), 1)->corPincel, Cor::Prata());
}

namespace {

// Records how far the work said it had got, and stops it at the first word
// once `parar` says so.
struct AndamentoTeste : AndamentoRelatorio
{
    struct Passo
    {
        Etapa etapa;
        int feitos, total, paginas;
    };
    std::vector<Passo> passos;
    std::function<bool(const Passo &)> parar = [](const Passo &) { return false; };
    bool Continua(Etapa etapa, int feitos, int total, int paginas) override
    {
        passos.push_back({etapa, feitos, total, paginas});
        return !parar(passos.back());
    }
};

} // namespace

void TestReportEngine::andamentoParaDentroDeUmaPagina_data()
{
    QTest::addColumn<int>("ultimaPagina");
    // Stopped while the first pass goes through a band of many pages, or in
    // its plain records after it; -1 lets it end.
    QTest::newRow("in a band taller than many pages") << 6;
    QTest::newRow("among plain records") << 26;
    QTest::newRow("not stopped") << -1;
}

void TestReportEngine::andamentoParaDentroDeUmaPagina()
{
    QFETCH(int, ultimaPagina);
    // Record 1 is a band of 400 lines, some 23 pages; 60 plain records follow.
    QStringList palavras;
    for (int i = 0; i < 400; ++i)
        palavras.append(QStringLiteral("linha%1").arg(i, 3, 10, QLatin1Char('0')));
    textos = {QStringLiteral("antes"), palavras.join(u' ')};
    dados->SetRecordCount(62);
    AndamentoTeste andamento;
    andamento.parar = [&](const AndamentoTeste::Passo &p) { return ultimaPagina > 0 && p.paginas >= ultimaPagina; };
    const MedidorFixo m;
    if (ultimaPagina > 0) {
        QVERIFY_THROWS_EXCEPTION(RelatorioCancelado, RelatorioPaginado(*r, m, &andamento));
        // Stopped within the page where it was asked to stop.
        QCOMPARE(andamento.passos.back().paginas, ultimaPagina);
        QCOMPARE(andamento.passos.back().total, 62);
        QVERIFY(andamento.passos.back().feitos < 62);
        return;
    }
    const RelatorioPaginado paginado(*r, m, &andamento);
    const int paginas = paginado.NumeroPaginas();
    QVERIFY(paginas > 30);
    // Told at every record and at every page, never more than a page apart.
    int feitos = 0;
    for (size_t i = 1; i < andamento.passos.size(); ++i) {
        const AndamentoTeste::Passo &antes = andamento.passos[i - 1], &agora = andamento.passos[i];
        QCOMPARE(int(agora.etapa), int(AndamentoRelatorio::Etapa::Paginacao));
        QVERIFY(agora.paginas - antes.paginas <= 1);
        QVERIFY(agora.feitos >= feitos);
        feitos = agora.feitos;
    }
    QCOMPARE(feitos, 62);
    QCOMPARE(andamento.passos.back().paginas, paginas);

    // Laying out a page is told as the page it is, and can be stopped too.
    andamento.passos.clear();
    paginado.Pagina(3);
    QVERIFY(!andamento.passos.empty());
    for (const AndamentoTeste::Passo &p : andamento.passos) {
        QCOMPARE(int(p.etapa), int(AndamentoRelatorio::Etapa::Desenho));
        QCOMPARE(p.feitos, 3);
        QCOMPARE(p.total, paginas);
    }
    andamento.parar = [](const AndamentoTeste::Passo &) { return true; };
    QVERIFY_THROWS_EXCEPTION(RelatorioCancelado, paginado.Pagina(4));
}

QTEST_GUILESS_MAIN(TestReportEngine)
#include "tst_report_engine.moc"
