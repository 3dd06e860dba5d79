#include "app/qt_translations.h"
#include "base/dictionary.h"

#include <QCoreApplication>
#include <QtTest>

using namespace niv;

// Qt's own texts follow the interface language: the catalogue of the
// language chosen last is the one in use.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void textosDoQtNoIdioma_data();
    void textosDoQtNoIdioma();
};

void TestQtTranslations::cleanupTestCase()
{
    InstalaTraducoesQt(Dicionario::Ingles);
}

void TestQtTranslations::textosDoQtNoIdioma_data()
{
    QTest::addColumn<QList<int>>("idiomas");
    QTest::addColumn<QString>("sim");
    QTest::addColumn<QString>("salvarComo");
    QTest::newRow("Portuguese") << QList<int>{Dicionario::Nativo} << "&Sim" << "Salvar como";
    QTest::newRow("Spanish") << QList<int>{Dicionario::Espanhol} << "&Sí" << "Guardar como";
    QTest::newRow("English is Qt's own") << QList<int>{Dicionario::Ingles} << "&Yes" << "Save As";
    // The start-up installs Portuguese first, then the language chosen.
    QTest::newRow("Portuguese, then Spanish")
        << QList<int>{Dicionario::Nativo, Dicionario::Espanhol} << "&Sí" << "Guardar como";
    QTest::newRow("Spanish, then Portuguese")
        << QList<int>{Dicionario::Espanhol, Dicionario::Nativo} << "&Sim" << "Salvar como";
    QTest::newRow("Portuguese, then English")
        << QList<int>{Dicionario::Nativo, Dicionario::Ingles} << "&Yes" << "Save As";
}

void TestQtTranslations::textosDoQtNoIdioma()
{
    QFETCH(QList<int>, idiomas);
    QFETCH(QString, sim);
    QFETCH(QString, salvarComo);
    for (const int idioma : idiomas)
        QVERIFY2(InstalaTraducoesQt(idioma), qPrintable(CatalogoQt(idioma)));
    // The standard button of the boxes and the title of the save dialog.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), sim);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), salvarComo);
}

QTEST_GUILESS_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
