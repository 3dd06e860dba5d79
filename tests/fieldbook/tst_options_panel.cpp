/*
 * Checks the options panel of the field book window. Each case sets a box's checked state or an
 * edit's text, calls that control's handler as the window would, and then checks which controls
 * are enabled, the captions, which grid columns can be edited and the book's Salvo flag. init
 * builds a fresh test environment, scripted platform and book for every case. cleanup tears them
 * down in the reverse order, so the book, which is built on the platform, goes first.
 */
#include "base/errors.h"
#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// The options panel: each handler runs after the user's click has changed its
// own box, as the window calls them.
class TestOptionsPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cb1EmLivroNovoNaoMudaNada();
    void cb1ComLinhasRecalcula();
    void edit4AoSairFormataERecalcula();
    void edit4InvalidoNaoRecalcula();
    void cb2Cb3Exclusivos();
    void cbestTornaDistanciaSomenteLeitura();
    void cbest2TornaDistanciaSomenteLeitura();
    void cliquesTiramSalvo();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> p;
    std::unique_ptr<TCaderneta> c;
    void livroCom5Linhas();
};

void TestOptionsPanel::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    p = std::make_unique<PlataformaRoteirizada>();
    // The book is constructed over the platform, so the platform has to outlive it.
    c = std::make_unique<TCaderneta>(*p);
    // Every case starts from a new levelling book. Cases that need rows add them through
    // livroCom5Linhas.
    c->NovoNivelamento();
}

void TestOptionsPanel::cleanup()
{
    c.reset();
    p.reset();
    ambiente.reset();
}

void TestOptionsPanel::livroCom5Linhas()
{
    // Writes the shared back and fore sight example without computing it. The expected values
    // below follow from it, with 500.00000 as the start altitude.
    EscreveExemploReVante(*c);
}

void TestOptionsPanel::cb1EmLivroNovoNaoMudaNada()
{
    c->cb1.checked = true;
    c->cb1click();
    // With no rows there is nothing to compute, so checking cb1 leaves edit4 disabled and label7
    // without a value.
    QVERIFY(!c->edit4.enabled);
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:"));
}

void TestOptionsPanel::cb1ComLinhasRecalcula()
{
    livroCom5Linhas();
    c->cb1.checked = true;
    c->cb1click();
    QVERIFY(c->edit4.enabled);
    // edit4 receives the start altitude with five decimals, and label7 shows the closing error in
    // millimetres.
    QCOMPARE(c->edit4.text, QStringLiteral("500.00000"));
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:   -500.00 mm."));
    // Unchecking cb1 empties edit4 and leaves only the caption in label7.
    c->cb1.checked = false;
    c->cb1click();
    QVERIFY(!c->edit4.enabled);
    QCOMPARE(c->edit4.text, QString());
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:"));
}

void TestOptionsPanel::edit4AoSairFormataERecalcula()
{
    livroCom5Linhas();
    c->cb1.checked = true;
    c->edit4.text = QStringLiteral("500.1");
    // On exit, edit4 is reformatted to five decimals and the error is recomputed. Raising the
    // value by 0.1 m, from 500.0 to 500.1, moves the error by 100 mm, from -500.00 to -400.00.
    c->edit4exit();
    QCOMPARE(c->edit4.text, QStringLiteral("500.10000"));
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:   -400.00 mm."));
    // Left empty, the computation refills it with the start altitude.
    c->edit4.text.clear();
    c->edit4exit();
    QCOMPARE(c->edit4.text, QStringLiteral("500.00000"));
}

void TestOptionsPanel::edit4InvalidoNaoRecalcula()
{
    livroCom5Linhas();
    c->cb1.checked = true;
    c->edit4.text = QStringLiteral("1,5");
    // A comma decimal fails conversion and throws. The text stays as typed, and row 3's altitude
    // is still empty, which shows that no computation ran.
    QVERIFY_THROWS_EXCEPTION(ErroConversao, c->edit4exit());
    QCOMPARE(c->edit4.text, QStringLiteral("1,5"));
    QCOMPARE(c->sg1.Cells(col::Altitude, 3), QString());
}

void TestOptionsPanel::cb2Cb3Exclusivos()
{
    livroCom5Linhas();
    c->cb3.checked = true;
    c->cb3click();
    // Checking cb3 enables both edit10 and label10.
    QVERIFY(c->edit10.enabled && c->label10.enabled);
    c->cb2.checked = true;
    c->cb2click();
    // cb2 and cb3 are kept exclusive by each other's handlers.
    QVERIFY(!c->cb3.checked);
    // cb2 unchecks cb3 from code, which runs none of cb3's handler.
    QVERIFY(c->edit10.enabled);
    c->cb3.checked = true;
    c->cb3click();
    QVERIFY(!c->cb2.checked);
    c->cb3.checked = false;
    c->cb3click();
    // Only cb3's own handler, run on unchecking, disables edit10 and label10 again.
    QVERIFY(!c->edit10.enabled && !c->label10.enabled);
}

void TestOptionsPanel::cbestTornaDistanciaSomenteLeitura()
{
    c->cbest.checked = true;
    c->cbestclick();
    // cbest and cbest2 are mirrored. While the option is on, the distance column of each grid is
    // read-only.
    QVERIFY(c->cbest2.checked);
    QVERIFY(!c->sg1.EditCol(col::DistParcial));
    QVERIFY(!c->sg2.EditCol(col::DistEixo));
    c->cbest.checked = false;
    c->cbestclick();
    QVERIFY(!c->cbest2.checked);
    QVERIFY(c->sg1.EditCol(col::DistParcial));
    QVERIFY(c->sg2.EditCol(col::DistEixo));
}

void TestOptionsPanel::cliquesTiramSalvo()
{
    // The options are stored with the book: a click is a change to save.
    using Handler = void (TCaderneta::*)();
    const Handler handlers[] = {&TCaderneta::cb1click, &TCaderneta::cb2click, &TCaderneta::cb3click,
                                &TCaderneta::cbestclick, &TCaderneta::cbest2click};
    livroCom5Linhas();
    for (Handler h : handlers) {
        // Salvo is set before each handler, so each handler is checked on its own for clearing it.
        c->Salvo = true;
        (c.get()->*h)();
        QVERIFY(!c->Salvo);
    }
}

void TestOptionsPanel::cbest2TornaDistanciaSomenteLeitura()
{
    // The cross-section layout's box is the same option: the distance
    // columns follow it as they follow the bottom panel's.
    c->cbest2.checked = true;
    c->cbest2click();
    QVERIFY(c->cbest.checked);
    QVERIFY(!c->sg1.EditCol(col::DistParcial));
    QVERIFY(!c->sg2.EditCol(col::DistEixo));
    c->cbest2.checked = false;
    c->cbest2click();
    QVERIFY(!c->cbest.checked);
    QVERIFY(c->sg1.EditCol(col::DistParcial));
    QVERIFY(c->sg2.EditCol(col::DistEixo));
    // Nothing else of the grids changes with it.
    QVERIFY(!c->sg1.EditCol(col::Visada));
    QVERIFY(c->sg2.EditCol(col::MiraVante));
}

// QTEST_GUILESS_MAIN runs the cases without a GUI application. The boxes, edits and grids are
// plain objects driven by direct calls.
QTEST_GUILESS_MAIN(TestOptionsPanel)
#include "tst_options_panel.moc"
