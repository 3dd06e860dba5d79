/*
 * Checks that TraduzDialogosArquivo rewrites the titles, filters and default extension of the main
 * window's open and save dialogs in the language set in the global Dicionario. The dialogs are
 * od1, sd1, od2 and sd2.
 */
#include "app/file_dialog_texts.h"
#include "base/dictionary.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// The file dialogs take the interface language with the main window.
class TestFileDialogTexts : public QObject
{
    Q_OBJECT

private slots:
    void dialogosEmEspanhol();
    void dialogosEmPortugues();
};

void TestFileDialogTexts::dialogosEmEspanhol()
{
    AmbienteTeste ambiente;
    PlataformaRoteirizada p;
    TCaderneta c(p);
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    TraduzDialogosArquivo(c);
    // Filters are "description|pattern" pairs, so only the description changes with the language.
    QCOMPARE(c.od1.filtro, QStringLiteral("Archivos de Nivelación|*.niv"));
    QCOMPARE(c.sd1.filtro, QStringLiteral("Archivos de Nivelación|*.niv"));
    QCOMPARE(c.sd1.extensaoPadrao, QStringLiteral("niv"));
    QCOMPARE(c.od2.titulo, QStringLiteral("Abrir Archivo del Nivel Digital NA2002/RM4718/Sprinter"));
    QVERIFY(c.od2.filtro.contains(QStringLiteral("(*.gsi2)|*.gsi2")));
    QCOMPARE(c.sd2.filtro, QStringLiteral("Archivos Texto Excel|*.txt"));
}

void TestFileDialogTexts::dialogosEmPortugues()
{
    AmbienteTeste ambiente;
    PlataformaRoteirizada p;
    TCaderneta c(p);
    // In the native language, od2's filter is the same before and after the call, while od1 gets
    // its Portuguese filter.
    const QString filtro = c.od2.filtro;
    TraduzDialogosArquivo(c);
    QCOMPARE(c.od2.filtro, filtro);
    QCOMPARE(c.od1.filtro, QStringLiteral("Arquivos de Nivelamento|*.niv"));
}

QTEST_GUILESS_MAIN(TestFileDialogTexts)
#include "tst_file_dialog_texts.moc"
