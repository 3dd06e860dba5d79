/*
 * Exercises the book's reset, NovoNivelamento, and its mode switch on objects rebuilt for every
 * slot: init creates a test environment, a scripted platform and the book on that platform, and
 * cleanup destroys them. Tests reset first, set the mode directly with SetItemIndex, and then
 * inspect captions, visibility, enabled flags and grid cells. The last test goes through
 * EscolheModo, which changes the mode only while ModoLivre holds. It checks which actions end that
 * free choice, that a refused switch leaves both grids untouched, and that a new book restores the
 * choice.
 */
#include "base/dictionary.h"
#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

#include <functional>

using namespace niv;

// What brings rows into the grids, run on a new book.
using Caminho = std::function<void(TCaderneta &, PlataformaRoteirizada &)>;

// The new-book reset and the layout of each mode.
class TestFieldBook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void primeiroResetSelecionaModo0();
    void resetLimpaTodasAsColunas();
    void resetMantemModoEOpcoes();
    void layoutPorModo_data();
    void layoutPorModo();
    void trocarModoNaoTocaNasCelulas();
    void modo1DesmarcaEDesabilitaCb2Cb3();
    void mesmoModoNaoFazNada();
    void resetEmModoSecoesSemEstacaAtual();
    void empresaVaziaDeixaTerceiraLinhaVazia();
    void modoFicaComAsLinhas_data();
    void modoFicaComAsLinhas();

private:
    // Rebuilt for each test so nothing set by one slot carries over into the next.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> p;
    std::unique_ptr<TCaderneta> c;
};

void TestFieldBook::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    p = std::make_unique<PlataformaRoteirizada>();
    // The book is constructed on the scripted platform, so values such as the clipboard set on p
    // reach its paste handlers.
    c = std::make_unique<TCaderneta>(*p);
}

void TestFieldBook::cleanup()
{
    // Destroyed in reverse of creation, so the book goes before the platform it was built on.
    c.reset();
    p.reset();
    ambiente.reset();
}

void TestFieldBook::primeiroResetSelecionaModo0()
{
    // Before the first reset no mode is selected, shown as index -1.
    QCOMPARE(c->ItemIndex(), -1);
    c->Empresa = QStringLiteral("Empresa X");
    // The first reset both clears the grids and selects mode 0, which builds the header from the
    // mode and Empresa.
    c->NovoNivelamento();
    QCOMPARE(c->ItemIndex(), int(ReVante));
    // The header is three lines joined by carriage returns: the title, the mode line and Empresa.
    QCOMPARE(c->label1.caption, QStringLiteral("CÁLCULO DE NIVELAMENTO GEOMÉTRICO\r"
                                               "NIVELAMENTO DE RÉ-VANTE\rEmpresa X"));
    // A new book has three rows: the header, the INÍCIO row with progressive 0.00 and altitude
    // 500.00000, and the RÉ row, where the cursor starts.
    QCOMPARE(c->sg1.RowCount(), 3);
    QCOMPARE(c->sg1.Cells(col::Visada, 1), QStringLiteral("INÍCIO"));
    QCOMPARE(c->sg1.Cells(col::Progressiva, 1), QStringLiteral("0.00"));
    QCOMPARE(c->sg1.Cells(col::Altitude, 1), QStringLiteral("500.00000"));
    QCOMPARE(c->sg1.Cells(col::Visada, 2), QStringLiteral("RÉ"));
    QCOMPARE(c->sg1.Cells(col::Observacoes, 0), QStringLiteral("Observações"));
    // The section grid has its own header, with Altitude in its altitude column, and the same
    // INÍCIO and RÉ rows.
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 0), QStringLiteral("Altitude"));
    QCOMPARE(c->sg2.Cells(col::Visada, 1), QStringLiteral("INÍCIO"));
    QCOMPARE(c->sg2.Cells(col::Visada, 2), QStringLiteral("RÉ"));
    QCOMPARE(c->sg1.Row(), 2);
    // The file name defaults to semnome.niv and the window caption shows it. The book counts as
    // saved, with import type -1 and the closing edit disabled.
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    QCOMPARE(c->Caption, QStringLiteral("Nivelamento Geométrico - semnome.niv"));
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:"));
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:"));
    QCOMPARE(c->label8.caption, QStringLiteral("Precisão:"));
    QVERIFY(!c->edit4.enabled);
    QCOMPARE(c->TipoImportacao, -1);
    QVERIFY(c->Salvo);
}

void TestFieldBook::resetLimpaTodasAsColunas()
{
    c->NovoNivelamento();
    // Every column of rows 1 to 5 is filled, hidden ones included, so the reset has to clear more
    // than the visible cells.
    c->sg1.SetRowCount(6);
    for (int r = 1; r < 6; ++r)
        for (int k = 0; k < Grade::Colunas; ++k)
            c->sg1.SetCells(k, r, QStringLiteral("x"));
    c->sg2.SetCells(col::FioSuperior, 2, QStringLiteral("1.5"));
    // The second reset must shrink the grid back to three rows and empty what it keeps.
    c->NovoNivelamento();
    QCOMPARE(c->sg1.RowCount(), 3);
    // Rows added later start empty, the hidden threads included.
    c->sg1.SetRowCount(6);
    for (int r = 3; r < 6; ++r)
        for (int k = 0; k < Grade::Colunas; ++k)
            QCOMPARE(c->sg1.Cells(k, r), QString());
    // Row 1 keeps only its defaults, progressive and altitude. The loop starts at column 1, so
    // column 0 is not checked here.
    for (int k = 1; k < Grade::Colunas; ++k)
        if (k != col::Progressiva && k != col::Altitude)
            QCOMPARE(c->sg1.Cells(k, 1), QString());
    QCOMPARE(c->sg2.Cells(col::FioSuperior, 2), QString());
}

void TestFieldBook::resetMantemModoEOpcoes()
{
    c->NovoNivelamento();
    // Mode 1 is set, then the options and Empresa are changed, to see which of them a second reset
    // keeps.
    c->SetItemIndex(ReVanteVanteRe);
    c->cbest.checked = true;
    c->edit10.text = QStringLiteral("25.00");
    c->Empresa = QStringLiteral("Mudou");
    const QString cabecalho = c->label1.caption;
    c->NovoNivelamento();
    QCOMPARE(c->ItemIndex(), int(ReVanteVanteRe));
    // A reset that keeps the mode does not rebuild the header, so the changed Empresa does not
    // show yet.
    QCOMPARE(c->label1.caption, cabecalho);
    QVERIFY(c->cbest.checked);
    QCOMPARE(c->edit10.text, QStringLiteral("25.00"));
    // cb2 stays disabled because mode 1 is still selected.
    QVERIFY(!c->cb2.enabled);
}

void TestFieldBook::layoutPorModo_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("Ré-Vante") << 0;
    QTest::newRow("Ré-Vante-Vante-Ré") << 1;
    QTest::newRow("Seções Transversais") << 2;
}

void TestFieldBook::layoutPorModo()
{
    QFETCH(int, modo);
    // The layout is computed for a 768-pixel screen at scale 768/600, and the expected group-box
    // heights are the ones for those values.
    p->alturaTela = 768;
    c->Escala = 768.0L / 600;
    c->NovoNivelamento();
    // Another mode is selected first because selecting the current one changes nothing, as
    // mesmoModoNaoFazNada shows. This way every row's layout comes from an actual switch.
    c->SetItemIndex(modo == 0 ? 1 : 0);
    c->SetItemIndex(modo);
    const bool secoes = modo == 2;
    // Section mode shows the section grid, the station list and its edit, label and buttons, and
    // hides the levelling grid, edit3 and gb4. The two export menu items switch the opposite way.
    QCOMPARE(c->exportarseesautodesks81.enabled, secoes);
    QCOMPARE(c->perfilautodesks81.enabled, !secoes);
    QCOMPARE(c->sg2.visible, secoes);
    QCOMPARE(c->sg1.visible, !secoes);
    QCOMPARE(c->edit3.visible, !secoes);
    QCOMPARE(c->label4.caption, secoes ? QStringLiteral("Estaca:") : QStringLiteral("Trecho:"));
    QCOMPARE(c->lista.visible, secoes);
    QCOMPARE(c->edit6.visible, secoes);
    QCOMPARE(c->label5.visible, secoes);
    QCOMPARE(c->bt1.visible, secoes);
    QCOMPARE(c->bt2.visible, secoes);
    QCOMPARE(c->gb4.visible, !secoes);
    QCOMPARE(c->groupbox1.height, secoes ? 260 : 230);
    // Only mode 0 enables cb2 and cb3.
    QCOMPARE(c->cb2.enabled, modo == 0);
    QCOMPARE(c->cb3.enabled, modo == 0);
    static const char *const linhas[] = {"NIVELAMENTO DE RÉ-VANTE", "NIVELAMENTO DE RÉ-VANTE-VANTE-RÉ",
                                         "NIVELAMENTO DE SEÇÕES TRANSVERSAIS"};
    // The mode's line is the second line of the header, so it is compared alone, whatever Empresa
    // holds.
    QCOMPARE(c->label1.caption.section(u'\r', 1, 1), QString::fromUtf8(linhas[modo]));
}

void TestFieldBook::trocarModoNaoTocaNasCelulas()
{
    c->NovoNivelamento();
    // Both grids hold data before the switch, so any change to them would show.
    EscreveLinhas(*c, {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                       {"RÉ", "A", "1.00000", "", "", "10.00"},
                       {"VANTE", "B", "", "", "2.00000", "10.00", "20.00", "499.00000"}});
    EscreveSecao(*c, {{"INÍCIO", "E", "", "", "", "", "", "100.00000"}});
    QList<Grade::Linha> antes;
    for (int r = 0; r < c->sg1.RowCount(); ++r)
        antes.append(c->sg1.LinhaInteira(r));
    const Grade::Linha secao = c->sg2.LinhaInteira(1);
    // Switching to section mode and back must leave every cell of both grids as it was, hidden
    // columns included.
    c->SetItemIndex(SecoesTransversais);
    c->SetItemIndex(ReVante);
    for (int r = 0; r < c->sg1.RowCount(); ++r)
        QVERIFY(c->sg1.LinhaInteira(r) == antes[r]);
    QVERIFY(c->sg2.LinhaInteira(1) == secao);
}

void TestFieldBook::modo1DesmarcaEDesabilitaCb2Cb3()
{
    c->NovoNivelamento();
    c->cb2.checked = true;
    c->cb3.checked = true;
    c->edit10.enabled = true;
    c->SetItemIndex(ReVanteVanteRe);
    QVERIFY(!c->cb2.checked && !c->cb2.enabled);
    QVERIFY(!c->cb3.checked && !c->cb3.enabled);
    // Unchecking from code runs no click handler: the interval keeps its state.
    QVERIFY(c->edit10.enabled);
    // Back in mode 0 the boxes are enabled again but not rechecked.
    c->SetItemIndex(ReVante);
    QVERIFY(!c->cb2.checked && c->cb2.enabled);
    QVERIFY(!c->cb3.checked && c->cb3.enabled);
}

void TestFieldBook::mesmoModoNaoFazNada()
{
    c->NovoNivelamento();
    c->cb2.checked = true;
    c->label1.caption = QStringLiteral("marca");
    // Selecting the mode already set returns early: cb2 and the marked caption are left as they
    // are.
    c->SetItemIndex(ReVante);
    QVERIFY(c->cb2.checked);
    QCOMPARE(c->label1.caption, QStringLiteral("marca"));
    // Index -1 is stored but rebuilds no header.
    c->SetItemIndex(-1);
    QCOMPARE(c->ItemIndex(), -1);
    QCOMPARE(c->label1.caption, QStringLiteral("marca"));
}

void TestFieldBook::resetEmModoSecoesSemEstacaAtual()
{
    c->NovoNivelamento();
    c->SetItemIndex(SecoesTransversais);
    // A station is listed, chosen and given a start altitude, so the reset has section state to
    // clear.
    c->lista.Add(QStringLiteral("10"));
    c->lista.text = QStringLiteral("10");
    c->EstacaAtual = QStringLiteral("10");
    c->edit6.text = QStringLiteral("100.00000");
    c->NovoNivelamento();
    // The reset empties the station list, its text, the current station and the station altitude,
    // but keeps section mode.
    QVERIFY(c->lista.items.isEmpty());
    QCOMPARE(c->lista.text, QString());
    QCOMPARE(c->EstacaAtual, QString());
    QCOMPARE(c->edit6.text, QString());
    QCOMPARE(c->ItemIndex(), int(SecoesTransversais));
}

void TestFieldBook::empresaVaziaDeixaTerceiraLinhaVazia()
{
    c->NovoNivelamento();
    // With Empresa empty the header's third line is empty, so the caption ends in the carriage
    // return after the mode line.
    QVERIFY(c->label1.caption.endsWith(QStringLiteral("NIVELAMENTO DE RÉ-VANTE\r")));
}

void TestFieldBook::modoFicaComAsLinhas_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<Caminho>("caminho");
    QTest::addColumn<bool>("livre");

    // One back-sight row in clipboard form: tab-separated cells ending in carriage return and line
    // feed.
    const QString linhaColada = QStringLiteral("RÉ\tA\t1.50000\t\t\t30.00\t\r\n");
    // A text typed in a cell, which is then left for another column.
    auto digitado = [](Grade TCaderneta::*grade, int coluna, int linha, const char *texto, int proxima) {
        return Caminho([=](TCaderneta &c, PlataformaRoteirizada &) {
            Grade &g = c.*grade;
            g.SetCursor(coluna, linha);
            g.SetCells(coluna, linha, QString::fromUtf8(texto));
            c.SetCol(g, proxima);
        });
    };
    // The first four paths leave the mode free: an untouched book, a computation on it, naming a
    // station with nothing typed, and a new book after a paste.
    QTest::newRow("new book") << int(ReVante) << Caminho([](TCaderneta &, PlataformaRoteirizada &) {})
                              << true;
    QTest::newRow("new book computed")
        << int(ReVante) << Caminho([](TCaderneta &c, PlataformaRoteirizada &) { c.Calcula(); }) << true;
    QTest::newRow("station named, nothing typed")
        << int(SecoesTransversais) << Caminho([](TCaderneta &c, PlataformaRoteirizada &) {
               c.lista.text = QStringLiteral("10");
               c.listaexit();
           })
        << true;
    QTest::newRow("new book after a levelling row pasted in the section grid")
        << int(SecoesTransversais) << Caminho([](TCaderneta &c, PlataformaRoteirizada &p) {
               p.clipboard = QStringLiteral("INÍCIO\tA\t\t\t\t\t0.00\t500.00000\t1\t2\tobs\t\t\t\r\n");
               c.colar1click();
               // The paste alone would end the free choice. The reset after it gives it back.
               c.NovoNivelamento();
           })
        << true;

    QTest::newRow("Colar of two rows") << int(ReVante)
                                       << Caminho([linhaColada](TCaderneta &c, PlataformaRoteirizada &p) {
                                              // Two pasted rows grow the grid past a new book's
                                              // three rows.
                                              p.clipboard = linhaColada + linhaColada;
                                              c.colar2click();
                                          })
                                       << false;
    QTest::newRow("Colar over the new book's back sight")
        << int(ReVante) << Caminho([linhaColada](TCaderneta &c, PlataformaRoteirizada &p) {
               p.clipboard = linhaColada;
               c.colar2click();
               // A single pasted row lands on the new book's RÉ row instead of adding one, so the
               // count stays three, yet the choice is still lost.
               QCOMPARE(c.sg1.RowCount(), 3);
           })
        << false;
    QTest::newRow("Inserir Linha") << int(ReVanteVanteRe)
                                   << Caminho([](TCaderneta &c, PlataformaRoteirizada &) { c.il1click(); })
                                   << false;
    QTest::newRow("reading left in the new book's back sight")
        << int(ReVante) << digitado(&TCaderneta::sg1, col::MiraRe, 2, "1.5", col::MiraInterm) << false;
    // The altitude is written directly with no cell-leaving step, and that change alone ends the
    // free choice.
    QTest::newRow("start altitude changed")
        << int(ReVante) << Caminho([](TCaderneta &c, PlataformaRoteirizada &) {
               c.sg1.SetCells(col::Altitude, 1, QStringLiteral("100.00000"));
           })
        << false;
    QTest::newRow("Colar in the section grid")
        << int(SecoesTransversais) << Caminho([linhaColada](TCaderneta &c, PlataformaRoteirizada &p) {
               p.clipboard = linhaColada;
               c.colar1click();
           })
        << false;
    QTest::newRow("Inserir Linha in the section grid")
        << int(SecoesTransversais)
        << Caminho([](TCaderneta &c, PlataformaRoteirizada &) { c.menuitem2click(); }) << false;
    QTest::newRow("section's start altitude typed")
        << int(SecoesTransversais) << digitado(&TCaderneta::sg2, col::AltitudeSecao, 1, "100", col::PontoDesc)
        << false;
    QTest::newRow("station loaded")
        << int(SecoesTransversais) << Caminho([](TCaderneta &c, PlataformaRoteirizada &) {
               // A levelling book holding an ESTACA row for station 10, followed by that station's
               // section block.
               EscreveLinhas(c, {{"INÍCIO", "", "", "", "", "", "0.00", "500.00000"},
                                 {"RÉ"},
                                 {"ESTACA", "10", "100.00000", "2"},
                                 {"INÍCIO", "EIXO", "", "", "", "", "", "100.00000"},
                                 {"RÉ", "EIXO", "1.50000"}});
               // The station list is filled from the grid before station 10 is chosen and left,
               // which moves the block into the section grid.
               c.ListaEstacas();
               c.lista.text = QStringLiteral("10");
               c.listaexit();
               // The block went into the section grid: the levelling grid
               // is back to a new book's rows.
               QCOMPARE(c.sg1.RowCount(), 3);
               QCOMPARE(c.sg2.Cells(col::MiraRe, 2), QStringLiteral("1.50000"));
           })
        << false;
}

void TestFieldBook::modoFicaComAsLinhas()
{
    QFETCH(int, modo);
    QFETCH(Caminho, caminho);
    QFETCH(bool, livre);

    // Each case starts from a new book already in its mode, then runs its path.
    c->NovoNivelamento();
    c->SetItemIndex(modo);
    caminho(*c, *p);
    QCOMPARE(c->ModoLivre(), livre);

    // A click on another mode changes it only while the grids hold nothing
    // it could lose; otherwise the book, rows and all, stays as it was.
    auto linhas = [](const Grade &g) {
        QList<Grade::Linha> todas;
        for (int r = 0; r < g.RowCount(); ++r)
            todas.append(g.LinhaInteira(r));
        return todas;
    };
    // Full rows, hidden columns included, are kept so that a refused switch can be shown to change
    // nothing.
    const auto sg1 = linhas(c->sg1);
    const auto sg2 = linhas(c->sg2);
    // The target is always another mode: section mode for the two levelling modes, Ré-Vante for
    // section mode.
    const int outro = modo == SecoesTransversais ? ReVante : SecoesTransversais;
    // EscolheModo is the path of a user's click, unlike SetItemIndex used for the set-up above.
    c->EscolheModo(outro);
    // When free the index moves to outro, otherwise it stays at modo.
    QCOMPARE(c->ItemIndex(), livre ? outro : modo);
    QVERIFY(linhas(c->sg1) == sg1);
    QVERIFY(linhas(c->sg2) == sg2);

    // A new book gives the choice back.
    c->NovoNivelamento();
    QVERIFY(c->ModoLivre());
}

QTEST_GUILESS_MAIN(TestFieldBook)
#include "tst_field_book.moc"
