#include "ui/support/window_fixture.h"

#include <QAction>
#include <QFile>
#include <QtTest>

using namespace niv;

// The Importar menu's download programs, really started: a script of the
// suite folder stands for the program and leaves a mark when it runs.
class TestDownloadLaunch : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programaDaSuiteRoda_data();
    void programaDaSuiteRoda();
    void programaQueNaoRodaEDito();
};

void TestDownloadLaunch::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma());
    mostraJanela();
}

void TestDownloadLaunch::cleanup()
{
    fechaJanela();
}

void TestDownloadLaunch::programaDaSuiteRoda_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("programa");
    QTest::newRow("GIF12") << "gif121" << "gif12";
    QTest::newRow("Sprinter") << "ComunicaoSprinter1" << "Data_Loader";
}

void TestDownloadLaunch::programaDaSuiteRoda()
{
    QFETCH(QString, item);
    QFETCH(QString, programa);
    const QString marca = ambiente->arquivo(QStringLiteral("rodou"));
    QFile script(ambiente->arquivo(programa));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The mark holds the arguments it was given, a "-" for each.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf -- '-' >> \"$(dirname \"$0\")/rodou\"; done\n"
                 "printf 'ok' >> \"$(dirname \"$0\")/rodou\"\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

    janela->findChild<QAction *>(item)->trigger();
    const auto lida = [&marca] {
        QFile arquivo(marca);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    };
    // Run, and with no arguments.
    QTRY_COMPARE(lida(), QByteArray("ok"));
    QVERIFY(mensagens.isEmpty());
}

void TestDownloadLaunch::programaQueNaoRodaEDito()
{
    // There, but not a program that can be run.
    const QString programa = ambiente->arquivo(QStringLiteral("gif12"));
    QFile arquivo(programa);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("not a program\n");
    arquivo.close();
    QVERIFY(arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    w<QAction>("gif121")->trigger();
    QCOMPARE(mensagens.size(), 1);
    QVERIFY2(mensagens[0].startsWith(QStringLiteral("Não foi possível iniciar o programa %1.\n").arg(programa)),
             qPrintable(mensagens[0]));
}

QTEST_MAIN(TestDownloadLaunch)
#include "tst_download_launch.moc"
