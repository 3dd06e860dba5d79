#include "app/settings_files.h"
#include "app/startup.h"
#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_file.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace niv;

// Start-up: the settings files, the company prompt, the language line and
// the screen scale.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void configuracaoLida_data();
    void configuracaoLida();
    void semConfiguracaoPerguntaEmpresa_data();
    void semConfiguracaoPerguntaEmpresa();
    void arquivoIlegivelNaoInterrompeFormcreate_data();
    void arquivoIlegivelNaoInterrompeFormcreate();
    void linhasLongasDaConfiguracao_data();
    void linhasLongasDaConfiguracao();
    void empresaPeloMenu_data();
    void empresaPeloMenu();
    void empresaComControleNoArquivo();
    void linhaDoIdioma_data();
    void linhaDoIdioma();
    void idiomaEspanholNoLivroNovo();
    void ajustaEscala_data();
    void ajustaEscala();
    void argumentoDeLinhaDeComando();
};

void TestStartup::configuracaoLida_data()
{
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("empresa");
    QTest::addColumn<QString>("modeloNivelamento");
    QTest::addColumn<QString>("modeloSecoes");
    QTest::newRow("three lines") << QStringList{"Topografia Ltda", "/m/n.rtm", "/m/s.rtm"}
                                 << "Topografia Ltda" << "/m/n.rtm" << "/m/s.rtm";
    QTest::newRow("one line") << QStringList{"Só Empresa"} << "Só Empresa" << "" << "";
    QTest::newRow("two lines") << QStringList{"E", "/m/n.rtm"} << "E" << "/m/n.rtm" << "";
    QTest::newRow("empty template lines") << QStringList{"E", "", ""} << "E" << "" << "";
    QTest::newRow("empty file") << QStringList{} << "" << "" << "";
}

void TestStartup::configuracaoLida()
{
    QFETCH(QStringList, linhas);
    QFETCH(QString, empresa);
    QFETCH(QString, modeloNivelamento);
    QFETCH(QString, modeloSecoes);
    AmbienteTeste ambiente;
    ambiente.escreve(QStringLiteral("rm4718.ini"), linhas);
    PlataformaRoteirizada p;
    TCaderneta c(p);
    formcreate(c, {});
    QCOMPARE(c.Empresa, empresa);
    QCOMPARE(c.ModeloNivelamento, modeloNivelamento);
    QCOMPARE(c.ModeloSecoes, modeloSecoes);
    // The header joins two fixed lines and the company with "\r", so an empty company leaves the
    // caption ending in "\r".
    QCOMPARE(c.label1.caption, QStringLiteral("CÁLCULO DE NIVELAMENTO GEOMÉTRICO\r"
                                              "PARA NÍVEIS DIGITAIS WILD NA2002/RM4718\r")
                                   + empresa);
    QVERIFY(p.textos(QStringLiteral("inputBox")).isEmpty());
    QVERIFY(c.Salvo);
}

void TestStartup::semConfiguracaoPerguntaEmpresa_data()
{
    QTest::addColumn<bool>("responde");
    QTest::newRow("answered") << true;
    QTest::newRow("empty answer") << false;
}

void TestStartup::semConfiguracaoPerguntaEmpresa()
{
    QFETCH(bool, responde);
    AmbienteTeste ambiente;
    PlataformaRoteirizada p;
    // A single scripted answer: either a name, or an empty string as if the user confirmed a blank
    // field.
    p.entradas = {responde ? std::optional<QString>(QStringLiteral("Medições Ltda"))
                           : std::optional<QString>(QString())};
    TCaderneta c(p);
    formcreate(c, {});
    QCOMPARE(p.registros.size(), 1);
    QCOMPARE(p.registros[0].titulo, QStringLiteral("Nome da Empresa"));
    QCOMPARE(p.registros[0].texto, QStringLiteral("Entre com o nome que aparecerá nos Relatórios"));
    const QString arquivo = ambiente.arquivo(QStringLiteral("rm4718.ini"));
    if (responde) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The name in Windows-1252, then two empty template lines.
        QCOMPARE(f.readAll(), QByteArray("Medi\xE7\xF5" "es Ltda\r\n\r\n\r\n"));
        QVERIFY(c.label1.caption.endsWith(QStringLiteral("\rMedições Ltda")));
    } else {
        // Nothing written, so the prompt comes back at the next start.
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(c.label1.caption.endsWith(u'\r'));
    }
}

void TestStartup::arquivoIlegivelNaoInterrompeFormcreate_data()
{
    QTest::addColumn<QString>("ilegivel");
    QTest::newRow("last folder") << "quelvar.dir";
    QTest::newRow("program settings") << "rm4718.ini";
}

void TestStartup::arquivoIlegivelNaoInterrompeFormcreate()
{
    QFETCH(QString, ilegivel);
    AmbienteTeste ambiente;
    ambiente.escreve(QStringLiteral("rm4718.ini"), {"Topografia Ltda"});
    // A folder where the file should be cannot be read as a file.
    QFile::remove(ambiente.arquivo(ilegivel));
    // The file is removed and a folder made in its place. For rm4718.ini, this also drops the
    // company written just above.
    QVERIFY(QDir().mkpath(ambiente.arquivo(ilegivel)));
    PlataformaRoteirizada p;
    TCaderneta c(p);
    formcreate(c, {QStringLiteral("/x/livro.niv")});
    // Reported once, and the steps after it ran all the same.
    QCOMPARE(p.errosAplicacao().size(), 1);
    QVERIFY2(p.errosAplicacao().first().contains(ilegivel), qPrintable(p.errosAplicacao().first()));
    // With rm4718.ini unreadable no company is read. With quelvar.dir unreadable the company still
    // loads, and so does the command-line book.
    QCOMPARE(c.Empresa, ilegivel == u"rm4718.ini" ? QString() : QStringLiteral("Topografia Ltda"));
    QVERIFY(c.label1.caption.startsWith(QStringLiteral("CÁLCULO DE NIVELAMENTO GEOMÉTRICO")));
    QVERIFY(c.LivroNotado);
    QCOMPARE(c.od1.fileName, QStringLiteral("/x/livro.niv"));
}

void TestStartup::linhasLongasDaConfiguracao_data()
{
    QTest::addColumn<int>("linhaLonga");
    QTest::newRow("company name") << 1;
    QTest::newRow("levelling template") << 2;
    QTest::newRow("a line of dorvik.ini before the language") << 5;
}

void TestStartup::linhasLongasDaConfiguracao()
{
    QFETCH(int, linhaLonga);
    AmbienteTeste ambiente;
    const QString longa(LinhaMaximaConfiguracao + 5000, u'x');
    QStringList programa{"Topografia", "/m/n.rtm", "/m/s.rtm"};
    QStringList suite;
    for (int i = 1; i <= 17; ++i)
        suite << (i == 17 ? QStringLiteral("1") : QString());
    if (linhaLonga <= 3)
        programa[linhaLonga - 1] = longa;
    else
        suite[linhaLonga - 1] = longa;
    ambiente.escreve(QStringLiteral("rm4718.ini"), programa);
    ambiente.escreve(QStringLiteral("dorvik.ini"), suite);
    PlataformaRoteirizada p;
    TCaderneta c(p);
    formcreate(c, {});
    QString aviso;
    // LeLinhaIdioma reports trouble through its output argument rather than a box, which is why
    // registros stays empty in the dorvik.ini case.
    const int idioma = IdiomaDaLinha(LeLinhaIdioma(&aviso));

    const QString cortada = longa.left(LinhaMaximaConfiguracao);
    if (linhaLonga <= 3) {
        // The long line is taken cut, what follows it is not read, and the
        // user is told.
        QCOMPARE(p.textos(QStringLiteral("erro")),
                 QStringList{AvisoLinhaLonga(ambiente.arquivo(QStringLiteral("rm4718.ini")), linhaLonga)});
        QCOMPARE(c.Empresa, linhaLonga == 1 ? cortada : QStringLiteral("Topografia"));
        QCOMPARE(c.ModeloNivelamento, linhaLonga == 2 ? cortada : QString());
        QCOMPARE(c.ModeloSecoes, QString());
        QCOMPARE(idioma, 1);
        QVERIFY(aviso.isEmpty());
    } else {
        QVERIFY(p.registros.isEmpty());
        QCOMPARE(c.ModeloSecoes, QStringLiteral("/m/s.rtm"));
        QCOMPARE(idioma, 0);
        QCOMPARE(aviso, AvisoLinhaLonga(ambiente.arquivo(QStringLiteral("dorvik.ini")), linhaLonga));
    }
}

void TestStartup::empresaPeloMenu_data()
{
    QTest::addColumn<std::optional<QString>>("resposta");
    QTest::addColumn<QString>("empresa");
    QTest::addColumn<QString>("gravada");
    QTest::newRow("new name") << std::optional<QString>(QStringLiteral("Nova")) << "Nova" << "Nova";
    QTest::newRow("cancelled keeps name") << std::optional<QString>() << "Antiga" << "Antiga";
    // Cancelling keeps the old name. An empty answer clears the name in memory, but the file keeps
    // "Antiga".
    QTest::newRow("empty keeps file") << std::optional<QString>(QString()) << "" << "Antiga";
    // The box takes nothing the settings file does not keep; an answer
    // that still holds such characters is brought to it, and the user told.
    QTest::newRow("characters the file does not keep")
        << std::optional<QString>(QString::fromUtf8("óźdź")) << QString::fromUtf8("ózdz")
        << QString::fromUtf8("ózdz");
}

void TestStartup::empresaPeloMenu()
{
    QFETCH(std::optional<QString>, resposta);
    QFETCH(QString, empresa);
    QFETCH(QString, gravada);
    AmbienteTeste ambiente;
    ambiente.escreve(QStringLiteral("rm4718.ini"), {"Antiga", "/m/n.rtm", ""});
    PlataformaRoteirizada p;
    TCaderneta c(p);
    formcreate(c, {});
    formshow(c);
    // The header after formshow holds the mode line, and an empty answer must leave it unchanged.
    const QString cabecalhoModo = c.label1.caption;
    p.entradas = {resposta};
    cabealho1click(c);
    QCOMPARE(c.Empresa, empresa);
    const QStringList linhas = LeArquivoTexto(ambiente.arquivo(QStringLiteral("rm4718.ini")));
    QCOMPARE(linhas, (QStringList{gravada, "/m/n.rtm", ""}));
    // One information box is expected exactly when an answer came back different from the name
    // kept. Here that is only the "characters the file does not keep" row.
    QCOMPARE(p.textos(QStringLiteral("informacao")).size(), resposta && *resposta != empresa ? 1 : 0);
    if (empresa.isEmpty()) {
        QCOMPARE(c.label1.caption, cabecalhoModo);
    } else {
        // The prompt shows the fixed second line, not the mode line.
        QCOMPARE(c.label1.caption.section(u'\r', 1, 1),
                 QStringLiteral("PARA NÍVEIS DIGITAIS WILD NA2002/RM4718"));
        QCOMPARE(c.label1.caption.section(u'\r', 2, 2), empresa);
    }
}

void TestStartup::empresaComControleNoArquivo()
{
    // A settings file written by another program: its tab would become a
    // blank at the next save, so it is one now, and the user told.
    AmbienteTeste ambiente;
    // Raw bytes with a tab in the company line and no third line, so the sections template reads
    // as empty.
    GravaBytesArquivo(ambiente.arquivo(QStringLiteral("rm4718.ini")), "Topo\tgrafia\r\n/m/n.rtm\r\n");
    PlataformaRoteirizada p;
    TCaderneta c(p);
    formcreate(c, {});
    QCOMPARE(c.Empresa, QStringLiteral("Topo grafia"));
    QCOMPARE(c.label1.caption.section(u'\r', 2, 2), QStringLiteral("Topo grafia"));
    QCOMPARE(c.ModeloNivelamento, QStringLiteral("/m/n.rtm"));
    const QStringList informacoes = p.textos(QStringLiteral("informacao"));
    QCOMPARE(informacoes.size(), 1);
    // The box's first two lines are skipped, and its third gives the change. The tab shows as
    // U+FFFD in the "before" part.
    QCOMPARE(informacoes.first().split(u'\n').mid(2),
             QStringList{QString::fromUtf8("Nome da Empresa: \"Topo\uFFFDgrafia\" → \"Topo grafia\"")});
}

void TestStartup::linhaDoIdioma_data()
{
    QTest::addColumn<int>("numeroLinhas");
    QTest::addColumn<QString>("linha17");
    QTest::addColumn<int>("idioma");
    QTest::newRow("spanish") << 17 << "1" << 1;
    QTest::newRow("only the first character") << 20 << "12" << 1;
    QTest::newRow("english") << 17 << "2" << 2;
    QTest::newRow("zero") << 17 << "0" << 0;
    QTest::newRow("empty line") << 17 << "" << 0;
    QTest::newRow("sixteen lines") << 16 << "1" << 0;
    QTest::newRow("other character") << 17 << "x" << 0;
    QTest::newRow("no file") << 0 << "" << 0;
}

void TestStartup::linhaDoIdioma()
{
    QFETCH(int, numeroLinhas);
    QFETCH(QString, linha17);
    QFETCH(int, idioma);
    AmbienteTeste ambiente;
    if (numeroLinhas > 0) {
        QStringList linhas;
        for (int i = 1; i <= numeroLinhas; ++i)
            linhas.append(i == 17 || (numeroLinhas < 17 && i == numeroLinhas) ? linha17
                                                                               : QStringLiteral("x%1").arg(i));
        ambiente.escreve(QStringLiteral("dorvik.ini"), linhas);
    }
    QCOMPARE(IdiomaDaLinha(LeLinhaIdioma()), idioma);
}

void TestStartup::idiomaEspanholNoLivroNovo()
{
    AmbienteTeste ambiente;
    ambiente.escreve(QStringLiteral("rm4718.ini"), {"Empresa"});
    PlataformaRoteirizada p;
    TCaderneta c(p);
    formcreate(c, {});
    // The language changes between formcreate and formshow. The grid headers, the new book's name
    // and the header line must follow it.
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    formshow(c);
    QCOMPARE(c.sg1.Cells(0, 0), QStringLiteral("PUNTERIA"));
    QCOMPARE(c.sg1.Cells(0, 2), QStringLiteral("ATRÁS"));
    QCOMPARE(c.NomeArquivo, QStringLiteral("SinNombre.niv"));
    QCOMPARE(c.Caption, QStringLiteral("Nivelamento Geométrico - SinNombre.niv"));
    QCOMPARE(c.label1.caption.section(u'\r', 1, 1), QStringLiteral("NIVELACIÓN DE ATRÁS-ADELANTE"));
}

void TestStartup::ajustaEscala_data()
{
    QTest::addColumn<int>("alturaTela");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<int>("esperado");
    // The rows fit size × height / 600. For example, 180 × 768 / 600 = 230.4 gives 230, and 203 ×
    // 900 / 600 = 304.5 goes to the even 304.
    QTest::newRow("768, levelling panel") << 768 << 180 << 230;
    QTest::newRow("768, sections panel") << 768 << 203 << 260;
    QTest::newRow("900, half to even") << 900 << 203 << 304;
    QTest::newRow("600 unscaled") << 600 << 180 << 180;
}

void TestStartup::ajustaEscala()
{
    QFETCH(int, alturaTela);
    QFETCH(int, tamanho);
    QFETCH(int, esperado);
    AmbienteTeste ambiente;
    ambiente.escreve(QStringLiteral("rm4718.ini"), {"E"});
    PlataformaRoteirizada p;
    p.alturaTela = alturaTela;
    TCaderneta c(p);
    formcreate(c, {});
    QCOMPARE(AjustaEscala(c, tamanho), esperado);
}

void TestStartup::argumentoDeLinhaDeComando()
{
    AmbienteTeste ambiente;
    ambiente.escreve(QStringLiteral("rm4718.ini"), {"E"});
    PlataformaRoteirizada p;
    TCaderneta c(p);
    // Only the first argument is taken as the book. LivroNotado is set and od1 holds that path,
    // while the second argument is ignored.
    formcreate(c, {QStringLiteral("/obras/linha.niv"), QStringLiteral("ignored")});
    QVERIFY(c.LivroNotado);
    QCOMPARE(c.od1.fileName, QStringLiteral("/obras/linha.niv"));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
