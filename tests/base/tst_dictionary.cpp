/*
 * Checks how Dicionario reads its tab-separated table and answers lookups, first on a small table
 * loaded from memory, then on the program's global dictionary. Traduz matches a code text against
 * whole native texts. TraduzComponente matches the window class and component name in any case and
 * the text exactly. Both return the input when the chosen language's column is empty or the
 * language is Nativo. The global-dictionary tests check that listed code texts have Spanish, no
 * entry has English, equal native texts agree in Spanish, and each window's entries name exactly
 * its known components. cleanup restores the global language to Nativo after each test.
 */
#include "base/dictionary.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <QtTest>

using namespace niv;

namespace {

// A small dictionary of the program's format, read through the same loader.
Dicionario dicionarioDe(const QByteArray &texto)
{
    // Loads through a read-only QBuffer so the test exercises Carrega's own parser; a table that
    // fails to load stops the whole run instead of letting lookups return their input unnoticed.
    Dicionario d;
    QBuffer origem;
    origem.setData(texto);
    origem.open(QIODevice::ReadOnly);
    if (!d.Carrega(origem))
        qFatal("test dictionary did not load");
    return d;
}

// Holds the five-column header, a comment line, code texts with empty class and component, and an
// entry whose Spanish is empty. It also holds escapes written with backslashes, and designed texts
// keyed by window class and component, with one native text appearing under two components.
const QByteArray exemplo = "native\tclass\tcomponent\tspanish\tenglish\n"
                           "# a comment line\n"
                           "Comprimento:\t\t\tLongitud:\t\n"
                           "Erro:\t\t\tError:\tError:\n"
                           "Sem tradução\t\t\t\t\n"
                           "Linha\\tdupla\\\\\t\t\tL\\ninea\t\n"
                           "Novo\tTnivelquelvar\tNovo1\tNuevo\t\n"
                           "Apagar Linha\tTnivelquelvar\tAp1\tBorrar Línea\t\n"
                           "Apagar Linha\tTnivelquelvar\tMenuItem1\tBorrar Línea\t\n";

// Every text the program's code hands to Traduz and expects translated.
const QStringList textosDoCodigo = {
    "Alt. Corrigida", "Alterar Nome da Estaca", "Altitude", "ALTITUDE INICIAL", "ALTITUDE NO EIXO:",
    "Arquivo", "BF", "BFFB", "Calculando ...", "CÁLCULO DE NIVELAMENTO GEOMÉTRICO", "Cliente",
    "Compensado", "Comprimento:", "Comprimento:   %s m.", "Correção", "Cota de Fechamento",
    "Deseja Apagar os Dados da Estaca %s ?", "Deseja Salvar as Alterações?", "Dist. ao Eixo",
    "Dist. Parcial", "Entre com o nome que aparecerá nos Relatórios", "Erro:", "Erro:   %s mm.",
    "ESTACA", "Estaca:", "F12 - Novo Início", "Fio Interm.", "Fio Ré", "Fio Vante", "INÍCIO",
    "INTERM", "Linha: %s", "Mira Interm.", "Mira Ré", "Mira Seção", "Mira Vante", "Não Compensado",
    "Não pode existir Visada Auxiliar após a visada de Vante", "Nivelamento",
    "NIVELAMENTO DE RÉ-VANTE", "NIVELAMENTO DE RÉ-VANTE-VANTE-RÉ",
    "NIVELAMENTO DE SEÇÕES TRANSVERSAIS", "Nivelamento Geométrico", "Nome da Empresa", "Nome Mira",
    "Novo nome da estaca %s", "Obra", "Observações", "PARA NÍVEIS DIGITAIS WILD NA2002/RM4718",
    "Ponto Visado", "Ponto/Desc", "Precisão:", "Precisão:   %s mm raiz de k", "Progressiva", "RÉ",
    "RÉ2", "SEÇÃO", "semnome.niv", "Trecho", "Trecho %s", "Trecho:", "VANTE", "VANTE2", "VISADA",
    // The report preview and the reports' work out of memory.
    "Primeira página", "Página anterior", "Próxima página", "Última página", "de %1", "Largura da página",
    "Página inteira", "Diminuir", "Aumentar", "Imprimir",
    "Não há memória para gerar o relatório: ele foi interrompido, e o livro continua como estava.",
    "Não há memória para concluir o comando: ele foi interrompido.",
    "Não há memória para gravar o relatório no arquivo %s: nada foi gravado nele, e o livro continua como estava."};

// Texts that reach Traduz without an entry of their own and stay Portuguese.
const QStringList textosSemEntrada = {
    "Erro no Fio Médio", "Fio médio não confere!!!",
    "Não pode existir Visada de Vante  após outra visada de Vante"};

} // namespace

class TestDictionary : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void regrasDeTraduz_data();
    void regrasDeTraduz();
    void traduzComponente();
    void linhaIncompletaRecusada();

    void linhasReveladoras_data();
    void linhasReveladoras();
    void modosTraduzidosPeloGrupo();
    void textosDoCodigoTemEspanhol();
    void textosSemEntradaFicamEmPortugues();
    void mesmoNativoMesmoEspanhol();
    void janelasTemSeusComponentes();
};

// Several tests switch the global dictionary's language, and the free Traduz reads that same
// dictionary, so the default is put back before the next test.
void TestDictionary::cleanup()
{
    Dicionario::global().DefineIdioma(Dicionario::Nativo);
}

void TestDictionary::regrasDeTraduz_data()
{
    // Rows give the language, the text passed to Traduz and its result; any text without a whole,
    // exact match comes back unchanged.
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");

    // Empty text has no entry and stays empty.
    QTest::newRow("empty") << int(Dicionario::Espanhol) << "" << "";
    QTest::newRow("whole match") << int(Dicionario::Espanhol) << "Comprimento:" << "Longitud:";
    // Matching is exact, so a different case, an added blank, or a text that is only part of an
    // entry, or holds one inside it, finds nothing.
    QTest::newRow("lower case") << int(Dicionario::Espanhol) << "comprimento:" << "comprimento:";
    QTest::newRow("leading blank") << int(Dicionario::Espanhol) << " Comprimento:" << " Comprimento:";
    QTest::newRow("trailing blank") << int(Dicionario::Espanhol) << "Comprimento: " << "Comprimento: ";
    QTest::newRow("part of an entry") << int(Dicionario::Espanhol) << "Comprimento" << "Comprimento";
    QTest::newRow("entry inside a text") << int(Dicionario::Espanhol) << "Erro: 3" << "Erro: 3";
    QTest::newRow("no entry") << int(Dicionario::Espanhol) << "Qualquer" << "Qualquer";
    // An entry with an empty column for the language gives back the native text, not an empty
    // string.
    QTest::newRow("empty spanish") << int(Dicionario::Espanhol) << "Sem tradução" << "Sem tradução";
    QTest::newRow("english empty") << int(Dicionario::Ingles) << "Comprimento:" << "Comprimento:";
    QTest::newRow("english given") << int(Dicionario::Ingles) << "Erro:" << "Error:";
    QTest::newRow("native") << int(Dicionario::Nativo) << "Comprimento:" << "Comprimento:";
    QTest::newRow("escapes") << int(Dicionario::Espanhol) << "Linha\tdupla\\" << "L\ninea";
    // Novo has only a component entry, under Tnivelquelvar and Novo1, yet Traduz still finds it,
    // so code lookups also reach designed texts.
    QTest::newRow("designed texts too") << int(Dicionario::Espanhol) << "Novo" << "Nuevo";
    // Lines starting with # and the header line are not loaded as entries.
    QTest::newRow("comment is no entry") << int(Dicionario::Espanhol) << "# a comment line"
                                         << "# a comment line";
    QTest::newRow("header is no entry") << int(Dicionario::Espanhol) << "native" << "native";
}

void TestDictionary::regrasDeTraduz()
{
    QFETCH(int, idioma);
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    // Each row builds its own dictionary, so its language setting never touches the global one.
    Dicionario d = dicionarioDe(exemplo);
    d.DefineIdioma(idioma);
    QCOMPARE(d.Traduz(texto), esperado);
}

void TestDictionary::traduzComponente()
{
    Dicionario d = dicionarioDe(exemplo);
    d.DefineIdioma(Dicionario::Espanhol);
    // Window class and component are matched regardless of case, the text exactly.
    QCOMPARE(d.TraduzComponente("tnivelquelvar", "novo1", "Novo"), QStringLiteral("Nuevo"));
    QCOMPARE(d.TraduzComponente("TNIVELQUELVAR", "MENUITEM1", "Apagar Linha"),
             QStringLiteral("Borrar Línea"));
    // The text must match exactly, so lower-case novo finds nothing.
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "Novo1", "novo"), QStringLiteral("novo"));
    // Another component, another window, or a code-looked-up text: no entry.
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "Abrir1", "Novo"), QStringLiteral("Novo"));
    QCOMPARE(d.TraduzComponente("TForm2", "Novo1", "Novo"), QStringLiteral("Novo"));
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "label6", "Comprimento:"),
             QStringLiteral("Comprimento:"));
    // An empty text stays empty.
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "Novo1", QString()), QString());
    d.DefineIdioma(Dicionario::Ingles);
    // The English column of that entry is empty, so the designed text comes back.
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "Novo1", "Novo"), QStringLiteral("Novo"));
}

void TestDictionary::linhaIncompletaRecusada()
{
    // Loading fails on a row with three fields when the header has five.
    Dicionario d;
    QBuffer origem;
    origem.setData("native\tclass\tcomponent\tspanish\tenglish\nCurta\t\tEspanhol\n");
    origem.open(QIODevice::ReadOnly);
    QVERIFY(!d.Carrega(origem));
}

void TestDictionary::linhasReveladoras_data()
{
    QTest::addColumn<QString>("nativo");
    QTest::addColumn<QString>("espanhol");

    // Native texts paired with the Spanish the global dictionary must give; in some pairs the
    // Spanish equals the Portuguese.
    const char *const tabela[][2] = {
        {"ESTACA", "ESTACA"},
        {"RÉ", "ATRÁS"},
        {"RÉ2", "ATRÁS2"},
        {"VANTE", "DELANTE"},
        {"VANTE2", "DELANTE2"},
        {"INÍCIO", "INÍCIO"},
        {"INTERM", "INTERM"},
        {"SEÇÃO", "SECCIÓN"},
        {"BF", "BF"},
        {"BFFB", "BFFB"},
        {"semnome.niv", "SinNombre.niv"},
        {"Comprimento:", "Longitud:"},
        {"Erro:", "Error:"},
        {"Precisão:", "Precisión"},
        {"Comprimento:   %s m.", "Longitud: %s m."},
        {"Erro:   %s mm.", "Error: %s mm."},
        {"Precisão:   %s mm raiz de k", "Precisión: %s mm raiz de k"},
        {"VISADA", "PUNTERIA"},
        {"NIVELAMENTO DE RÉ-VANTE", "NIVELACIÓN DE ATRÁS-ADELANTE"},
    };
    // Each row is named by its native text.
    for (const auto &linha : tabela)
        QTest::newRow(linha[0]) << QString::fromUtf8(linha[0]) << QString::fromUtf8(linha[1]);
}

void TestDictionary::linhasReveladoras()
{
    QFETCH(QString, nativo);
    QFETCH(QString, espanhol);
    // Traduz without a dictionary argument uses this global dictionary, whose language the steps
    // below switch.
    Dicionario &d = Dicionario::global();
    d.DefineIdioma(Dicionario::Espanhol);
    QCOMPARE(Traduz(nativo), espanhol);
    d.DefineIdioma(Dicionario::Nativo);
    QCOMPARE(Traduz(nativo), nativo);
    // English has no texts: the Portuguese shows.
    d.DefineIdioma(Dicionario::Ingles);
    QCOMPARE(Traduz(nativo), nativo);
}

void TestDictionary::modosTraduzidosPeloGrupo()
{
    // The mode names have no entry of their own: Traduz finds them through the
    // items of the radio group, and the header's mode lines agree with them.
    Dicionario &d = Dicionario::global();
    d.DefineIdioma(Dicionario::Espanhol);
    // The two mode names, as Traduz gives them, are the reference for the radio-group lookup and
    // the report headings below.
    const QString re = Traduz("Ré-Vante");
    const QString reVante = Traduz("Ré-Vante-Vante-Ré");
    QCOMPARE(re, QStringLiteral("Atrás-Adelante"));
    QCOMPARE(reVante, QStringLiteral("Atrás-Adelante-Adelante-Atrás"));
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "rg1", "Ré-Vante"), re);
    // Each heading is NIVELACIÓN DE followed by the upper-cased Spanish mode name, so heading and
    // mode cannot drift apart.
    QCOMPARE(Traduz("NIVELAMENTO DE RÉ-VANTE-VANTE-RÉ"),
             QStringLiteral("NIVELACIÓN DE ") + reVante.toUpper());
    QCOMPARE(Traduz("NIVELAMENTO DE SEÇÕES TRANSVERSAIS"),
             QStringLiteral("NIVELACIÓN DE ") + Traduz("Seções Transversais").toUpper());
}

void TestDictionary::textosDoCodigoTemEspanhol()
{
    const Dicionario &d = Dicionario::global();
    // Code texts are the entries with neither class nor component; when several share a native
    // text, insert keeps the last one read.
    QHash<QString, const Dicionario::Entrada *> doCodigo;
    for (const Dicionario::Entrada &e : d.Entradas()) {
        if (e.classe.isEmpty() && e.componente.isEmpty())
            doCodigo.insert(e.nativo, &e);
    }
    for (const QString &texto : textosDoCodigo) {
        const Dicionario::Entrada *e = doCodigo.value(texto);
        QVERIFY2(e, qPrintable("no entry for " + texto));
        QVERIFY2(!e->espanhol.isEmpty(), qPrintable("no Spanish for " + texto));
    }
    // No entry, code text or designed text, may carry English.
    for (const Dicionario::Entrada &e : d.Entradas())
        QVERIFY2(e.ingles.isEmpty(), qPrintable("English text for " + e.nativo));
}

void TestDictionary::textosSemEntradaFicamEmPortugues()
{
    Dicionario &d = Dicionario::global();
    // These texts must have no entry at all, under any window or component, so Spanish leaves them
    // in Portuguese.
    for (const Dicionario::Entrada &e : d.Entradas())
        QVERIFY2(!textosSemEntrada.contains(e.nativo), qPrintable("entry for " + e.nativo));
    d.DefineIdioma(Dicionario::Espanhol);
    for (const QString &texto : textosSemEntrada)
        QCOMPARE(Traduz(texto), texto);
}

void TestDictionary::mesmoNativoMesmoEspanhol()
{
    const Dicionario &d = Dicionario::global();
    // The first Spanish met for each native text is the one every later entry with that native
    // text must repeat.
    QHash<QString, QString> espanholDe;
    QSet<QString> chaves;
    for (const Dicionario::Entrada &e : d.Entradas()) {
        const auto it = espanholDe.constFind(e.nativo);
        if (it != espanholDe.constEnd())
            QVERIFY2(*it == e.espanhol, qPrintable(e.nativo + ": " + *it + " / " + e.espanhol));
        else
            espanholDe.insert(e.nativo, e.espanhol);
        // One entry per window, component and designed text.
        const QString chave = e.classe.toLower() + u'|' + e.componente.toLower() + u'|' + e.nativo;
        // The key lowercases class and component but not the text, as TraduzComponente compares
        // them, so two entries differing only in the case of a component name count as repeated.
        QVERIFY2(!chaves.contains(chave), qPrintable("repeated entry " + chave));
        chaves.insert(chave);
    }
}

void TestDictionary::janelasTemSeusComponentes()
{
    // Each component whose designed text the windows' translators look up
    // has its entries, and each entry names a component the window has.
    const QHash<QString, QStringList> componentes = {
        {"Tnivelquelvar",
         {"Abrir1", "Ap1", "Arquivo1", "ArquivoRaw1", "Cabealho1", "ConfigurarImpressora1",
          "EditarPadrodeRelatrio1", "Exportar1", "ExportarSeesAutodeskS81", "Fechar1", "GIF121",
          "IdentificarRelatrios1", "Importar1", "Imprimir1", "Imprimir2", "Info1", "Label1", "Label2",
          "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "MenuItem1",
          "MenuItem2", "Nivelamento1", "Novo1", "PerfilAutodeskS81", "PlanilhaExcell1", "Sair1",
          "SalvarComo1", "Sees1", "Sobre1", "bt1", "bt2", "cb1", "cb2", "cb3", "il1", "od1", "od2",
          "rg1", "sd1", "sd2", "re1"}},
        {"TForm2",
         {"", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Label1", "Label2"}},
        {"TForm3",
         {"", "BitBtn1", "BitBtn2", "Button1", "Button2", "Edit1", "Edit2", "Label1", "Label2",
          "Label3", "od1"}},
        {"TForm4", {"", "Button1", "Label1", "Label3", "versao", "LMDSimpleLabel2"}},
    };
    // Per window class, the lower-cased component names that have entries; the empty name in a
    // window's list covers its entries with no component.
    QHash<QString, QSet<QString>> presentes;
    // Entry counts per class and lower-cased component, keyed as class|component.
    QHash<QString, int> porComponente;
    for (const Dicionario::Entrada &e : Dicionario::global().Entradas()) {
        presentes[e.classe].insert(e.componente.toLower());
        ++porComponente[e.classe + u'|' + e.componente.toLower()];
    }
    // Checks both directions: each listed component must have entries, and the set comparison also
    // fails on an entry naming a component not listed. Code texts, under the empty class, are not
    // checked here.
    for (auto it = componentes.cbegin(); it != componentes.cend(); ++it) {
        QSet<QString> esperados;
        for (const QString &c : it.value()) {
            esperados.insert(c.toLower());
            QVERIFY2(presentes.value(it.key()).contains(c.toLower()),
                     qPrintable(it.key() + " lacks " + c));
        }
        QCOMPARE(presentes.value(it.key()), esperados);
    }
    // The radio group's caption and its three items; the open dialogs'
    // filter, title and extension; the designed lines of re1.
    QCOMPARE(porComponente.value("Tnivelquelvar|rg1"), 4);
    QCOMPARE(porComponente.value("Tnivelquelvar|od2"), 3);
    QCOMPARE(porComponente.value("Tnivelquelvar|re1"), 12);
    Dicionario &d = Dicionario::global();
    d.DefineIdioma(Dicionario::Espanhol);
    // Component names match in any case, so lower-case novo1 finds the Novo1 entry.
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "novo1", "Novo"), QStringLiteral("Nuevo"));
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "cb1", "Distribuir Erro"),
             QStringLiteral("Distribuir el Error"));
    QCOMPARE(d.TraduzComponente("Tnivelquelvar", "rg1", "Seções Transversais"),
             QStringLiteral("Secciones Transversales"));
}

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
