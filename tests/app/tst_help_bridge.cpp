/*
 * Tests TdmHTMLHelp, which takes WinHelp-style requests through HTMLHelpOnHelp and turns each into
 * an HTML Help command and data for a .chm file. Some tests replace its HtmlHelp member with a
 * lambda that records the file and the request. Others leave it as is, and the scripted platform
 * then records the .chm opened as a "documento" and any "erro" box. In each test that checks them,
 * HTMLHelpOnHelp returns true and clears chamaWinHelp, so the caller does not fall back to
 * WinHelp. The file name comes from ArquivoAjuda applied to HelpFile.
 */
#include "app/help_bridge.h"
#include "base/dictionary.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

using namespace niv;

// The help bridge: each help request mapped to the viewer's command and data
// on the right file, and what the user sees when the file or its viewer is
// missing.
class TestHelpBridge : public QObject
{
    Q_OBJECT

private slots:
    void pedidoChegaAoVisualizador_data();
    void pedidoChegaAoVisualizador();
    void nomeDoArquivo_data();
    void nomeDoArquivo();
    void abreArquivoNoDesktop();
    void faltasDitasNoIdioma_data();
    void faltasDitasNoIdioma();
    void fecharTudoNaoAbreNada();
};

void TestHelpBridge::pedidoChegaAoVisualizador_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<QVariant>("dados");
    QTest::addColumn<int>("comandoHtml");
    QTest::addColumn<QVariant>("dadosHtml");
    // Context requests, popup or not, keep their number, 0 included. Quit and contents send 0,
    // finder keeps its data, and a keyword goes to the index as text.
    QTest::newRow("context") << int(HELP_CONTEXT) << QVariant(112) << int(HH_HELP_CONTEXT) << QVariant(112);
    QTest::newRow("context 0 of a menu") << int(HELP_CONTEXT) << QVariant(0) << int(HH_HELP_CONTEXT)
                                         << QVariant(0);
    QTest::newRow("context popup") << int(HELP_CONTEXTPOPUP) << QVariant(7) << int(HH_HELP_CONTEXT)
                                   << QVariant(7);
    QTest::newRow("quit drops its data") << int(HELP_QUIT) << QVariant(9) << int(HH_CLOSE_ALL) << QVariant(0);
    QTest::newRow("index, also contents") << int(HELP_CONTENTS) << QVariant(5) << int(HH_DISPLAY_TOC)
                                          << QVariant(0);
    QTest::newRow("finder keeps its data") << int(HELP_FINDER) << QVariant(3) << int(HH_DISPLAY_TOPIC)
                                           << QVariant(3);
    QTest::newRow("key with a keyword") << int(HELP_KEY) << QVariant(QStringLiteral("nivelamento"))
                                        << int(HH_DISPLAY_INDEX) << QVariant(QStringLiteral("nivelamento"));
    // Help on help and an unknown command both fall to the topic display with 0.
    QTest::newRow("help on help is not listed") << int(HELP_HELPONHELP) << QVariant(4)
                                                << int(HH_DISPLAY_TOPIC) << QVariant(0);
    QTest::newRow("unknown command") << 0xFFFF << QVariant(8) << int(HH_DISPLAY_TOPIC) << QVariant(0);
}

void TestHelpBridge::pedidoChegaAoVisualizador()
{
    QFETCH(int, comando);
    QFETCH(QVariant, dados);
    QFETCH(int, comandoHtml);
    QFETCH(QVariant, dadosHtml);
    AmbienteTeste ambiente;
    PlataformaRoteirizada p;
    TdmHTMLHelp ajuda(p);
    QStringList arquivos;
    QList<PedidoHtmlHelp> pedidos;
    // Replacing HtmlHelp keeps the platform out of the call, so registros must stay empty and only
    // the captured requests are compared.
    ajuda.HtmlHelp = [&](const QString &arquivo, const PedidoHtmlHelp &pedido) {
        arquivos.append(arquivo);
        pedidos.append(pedido);
    };
    bool chamaWinHelp = true;
    QVERIFY(ajuda.HTMLHelpOnHelp(quint16(comando), dados, chamaWinHelp));
    QVERIFY(!chamaWinHelp);
    // The program never names a help file: every request goes to the suite's.
    QCOMPARE(arquivos, QStringList{ambiente.arquivo(QStringLiteral("quelvar.chm"))});
    QCOMPARE(pedidos[0].comando, comandoHtml);
    // Compared as strings, so the number rows and the keyword row share one check.
    QCOMPARE(pedidos[0].dados.toString(), dadosHtml.toString());
    QVERIFY(p.registros.isEmpty());
}

void TestHelpBridge::nomeDoArquivo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("arquivo");
    // Only a lowercase "hlp" ending is swapped for "chm", with or without a dot, and "hlp" alone
    // becomes "chm". Other cases stay as written, and an empty name falls back to quelvar.chm in
    // the suite folder.
    QTest::newRow("hlp becomes chm") << "C:\\ajuda\\nivel.hlp" << "C:\\ajuda\\nivel.chm";
    QTest::newRow("HLP in upper case stays") << "C:\\ajuda\\nivel.HLP" << "C:\\ajuda\\nivel.HLP";
    QTest::newRow("Hlp mixed case stays") << "/ajuda/nivel.Hlp" << "/ajuda/nivel.Hlp";
    QTest::newRow("chm stays") << "/ajuda/nivel.chm" << "/ajuda/nivel.chm";
    QTest::newRow("shorter than three") << "hl" << "hl";
    QTest::newRow("exactly hlp") << "hlp" << "chm";
    QTest::newRow("hlp without a dot") << "/ajuda/nivelhlp" << "/ajuda/nivelchm";
    QTest::newRow("empty is the suite's") << "" << "<suite>quelvar.chm";
}

void TestHelpBridge::nomeDoArquivo()
{
    QFETCH(QString, nome);
    QFETCH(QString, arquivo);
    AmbienteTeste ambiente;
    // "<suite>" stands for the test environment's folder, where the fallback file is expected.
    arquivo.replace(QStringLiteral("<suite>"), ambiente.pasta());
    QCOMPARE(ArquivoAjuda(nome), arquivo);

    // The name the application sets is the one the bridge reads.
    PlataformaRoteirizada p;
    TdmHTMLHelp ajuda(p);
    // The same name set through HelpFile must reach the HtmlHelp call in the same form that
    // ArquivoAjuda gives.
    ajuda.HelpFile = nome;
    QString recebido;
    ajuda.HtmlHelp = [&](const QString &a, const PedidoHtmlHelp &) { recebido = a; };
    bool chamaWinHelp = true;
    ajuda.HTMLHelpOnHelp(HELP_CONTEXT, 1, chamaWinHelp);
    QCOMPARE(recebido, arquivo);
}

void TestHelpBridge::abreArquivoNoDesktop()
{
    AmbienteTeste ambiente;
    const QString chm = ambiente.arquivo(QStringLiteral("quelvar.chm"));
    // An empty .chm is created so that the file exists. The HtmlHelp left in place then asks the
    // platform to open it as a document.
    QFile arquivo(chm);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    PlataformaRoteirizada p;
    TdmHTMLHelp ajuda(p);
    bool chamaWinHelp = true;
    QVERIFY(ajuda.HTMLHelpOnHelp(HELP_CONTEXT, 112, chamaWinHelp));
    QCOMPARE(p.registros.size(), 1);
    QCOMPARE(p.registros[0].tipo, QStringLiteral("documento"));
    QCOMPARE(p.registros[0].texto, chm);
}

void TestHelpBridge::faltasDitasNoIdioma_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("no file, Portuguese") << int(Dicionario::Nativo) << false
                                         << "Arquivo de ajuda não encontrado: <chm>";
    QTest::newRow("no file, Spanish") << int(Dicionario::Espanhol) << false
                                      << "Archivo de ayuda no encontrado: <chm>";
    QTest::newRow("no viewer, Portuguese")
        << int(Dicionario::Nativo) << true
        << "Nenhum programa para abrir o arquivo de ajuda <chm>. Instale um leitor de arquivos .chm.";
    QTest::newRow("no viewer, Spanish")
        << int(Dicionario::Espanhol) << true
        << "Ningún programa para abrir el archivo de ayuda <chm>. Instale un lector de archivos .chm.";
}

void TestHelpBridge::faltasDitasNoIdioma()
{
    QFETCH(int, idioma);
    QFETCH(bool, existe);
    QFETCH(QString, mensagem);
    AmbienteTeste ambiente;
    Dicionario::global().DefineIdioma(idioma);
    const QString chm = ambiente.arquivo(QStringLiteral("quelvar.chm"));
    if (existe) {
        QFile arquivo(chm);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    PlataformaRoteirizada p;
    // The platform's one document open is scripted to fail. With the file present this gives the
    // no-viewer message, and without the file no open is tried at all.
    p.documentosAbertos = {false};
    TdmHTMLHelp ajuda(p);
    bool chamaWinHelp = true;
    // Still handled: the user has been told, and no other help is tried.
    QVERIFY(ajuda.HTMLHelpOnHelp(HELP_CONTEXT, 112, chamaWinHelp));
    QVERIFY(!chamaWinHelp);
    QCOMPARE(p.textos(QStringLiteral("erro")), QStringList{mensagem.replace(QStringLiteral("<chm>"), chm)});
    QCOMPARE(p.textos(QStringLiteral("documento")).size(), existe ? 1 : 0);
}

void TestHelpBridge::fecharTudoNaoAbreNada()
{
    AmbienteTeste ambiente;
    PlataformaRoteirizada p;
    TdmHTMLHelp ajuda(p);
    bool chamaWinHelp = true;
    // The help file is missing, and closing the viewer says nothing of it.
    QVERIFY(ajuda.HTMLHelpOnHelp(HELP_QUIT, 0, chamaWinHelp));
    QVERIFY(p.registros.isEmpty());
}

QTEST_GUILESS_MAIN(TestHelpBridge)
#include "tst_help_bridge.moc"
