/*
 * Checks stadia entry, where a reading is typed as upper, middle and lower thread values in the
 * Testadia dialog, from the levelling grid sg1 and the section grid sg2. Key handlers decide
 * whether a key opens the dialog and what it shows first. The platform's AoMostrar replaces the
 * modal run with a callback whose return value becomes the dialog's result, and digitaFios scripts
 * a user typing the threads. Afterwards the tests read back the grid: the reading, the outer
 * threads, the distance, the row kind and the cursor.
 */
#include "base/dictionary.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/stadia_dialog.h"
#include "fieldbook/virtual_keys.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

#include <functional>

using namespace niv;

// Readings entered as three stadia threads from either grid: which keys open
// the dialog, what it shows, where it stands and what each result does.
class TestStadiaEntry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void teclasQueAbrem_data();
    void teclasQueAbrem();
    void preenchimento_data();
    void preenchimento();
    void posicao();
    void fechado_data();
    void fechado();
    void confirmado_data();
    void confirmado();
    void confirmadoRecusadoPelaOrdem();
    void erroNoResultadoConsomeATecla();
    void secaoComFios();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Reads only the levelling grid sg1; secaoComFios reads sg2 through a Grade reference instead.
    QString cel(int coluna, int linha) const { return c->sg1.Cells(coluna, linha); }
    bool evento(const std::function<void()> &f) { return ExecutaEvento(*plataforma, f); }
    void livroComFios();
};

namespace {

// Text for the upper, middle and lower threads, in the order of the dialog fields fs, fm and fi.
struct Fios
{
    QString fs, fm, fi;
};

// Plays the user in the dialog: shows it, types the three threads with
// Enter after each, and answers with what the dialog decided.
std::function<int(Testadia &)> digitaFios(const Fios &fios)
{
    // Captures the threads by value, so the callback still holds them when the dialog is shown
    // later.
    return [fios](Testadia &d) {
        d.FormShow();
        for (const QString &texto : {fios.fs, fios.fm, fios.fi}) {
            // Fills whichever field has focus, so the typing follows the dialog's own Enter
            // movement from fs to fm to fi. The last Enter runs the middle-thread test.
            Edit &campo = d.foco == u"fs" ? d.fs : d.foco == u"fm" ? d.fm : d.fi;
            campo.text = texto;
            QChar enter(vk::Return);
            d.FormKeyPress(enter);
        }
        // reConfirmado when the threads agreed, otherwise 0 with focus back on fs.
        return d.ModalResult;
    };
}

} // namespace

void TestStadiaEntry::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    // Three-thread mode is on for every test unless a test turns it off.
    c->cbest.checked = true;
}

void TestStadiaEntry::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

// Row 2 is a back sight whose reading of 1.4 already has threads 1.5 and 1.3 and a distance of 20.
// Row 3 has no reading and no threads.
void TestStadiaEntry::livroComFios()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.40000", "", "", "20.00"},
                          {"RÉ", "B", "", "", ""},
                      });
    c->sg1.SetCells(col::FioSuperior, 2, QStringLiteral("1.50000"));
    c->sg1.SetCells(col::FioInferior, 2, QStringLiteral("1.30000"));
}

void TestStadiaEntry::teclasQueAbrem_data()
{
    // A null fsMostrado means the dialog must not open, while an empty non-null one means it opens
    // with fs empty. A keyDepois of 0 means the key was consumed.
    QTest::addColumn<bool>("tresFios");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("keyDepois");
    QTest::addColumn<QString>("fsMostrado"); // null: the dialog does not open

    const int kp = vk::Numpad0;
    // In reading columns with three threads on, keypad digits, minus and point open the dialog
    // with that character already in fs. Main-row 2 to 9, minus, point and F9 open it empty.
    // Main-row 0 and 1 and letters pass through unchanged.
    QTest::newRow("teclado numérico 7") << true << 3 << kp + 7 << 0 << "7";
    QTest::newRow("teclado numérico 0") << true << 3 << kp + 0 << 0 << "0";
    QTest::newRow("teclado numérico 9") << true << 2 << kp + 9 << 0 << "9";
    QTest::newRow("menos do teclado numérico") << true << 4 << int(vk::Subtract) << 0 << "-";
    QTest::newRow("ponto do teclado numérico") << true << 4 << int(vk::Decimal) << 0 << ".";
    QTest::newRow("7 principal") << true << 3 << vk::Key0 + 7 << 0 << "";
    QTest::newRow("2 principal") << true << 3 << vk::Key0 + 2 << 0 << "";
    QTest::newRow("menos principal") << true << 3 << int(vk::OemMinus) << 0 << "";
    QTest::newRow("ponto principal") << true << 3 << int(vk::OemPeriod) << 0 << "";
    QTest::newRow("F9") << true << 3 << int(vk::F9) << 0 << "";
    QTest::newRow("0 principal") << true << 3 << vk::Key0 << vk::Key0 << QString();
    QTest::newRow("1 principal") << true << 3 << vk::Key0 + 1 << vk::Key0 + 1 << QString();
    QTest::newRow("letra") << true << 3 << int('A') << int('A') << QString();
    // Outside the reading columns the keypad is only remapped.
    QTest::newRow("teclado numérico no nome") << true << 1 << kp + 7 << vk::Key0 + 9 << QString();
    QTest::newRow("F9 na distância") << true << 5 << int(vk::F9) << int(vk::F9) << QString();
    // With three threads off nothing opens, and every key is left as it came.
    QTest::newRow("sem três fios, teclado numérico") << false << 3 << kp + 7 << kp + 7 << QString();
    QTest::newRow("sem três fios, 7 principal") << false << 3 << vk::Key0 + 7 << vk::Key0 + 7 << QString();
    QTest::newRow("sem três fios, F9") << false << 3 << int(vk::F9) << int(vk::F9) << QString();
}

void TestStadiaEntry::teclasQueAbrem()
{
    QFETCH(bool, tresFios);
    QFETCH(int, coluna);
    QFETCH(int, key);
    QFETCH(int, keyDepois);
    QFETCH(QString, fsMostrado);

    c->cbest.checked = tresFios;
    c->sg1.SetCursor(coluna, 2);
    Fios mostrado;
    // Stands for the user: it records what the fields held when shown and then closes.
    plataforma->AoMostrar<Testadia>([&](Testadia &d) {
        mostrado = {d.fs.text, d.fm.text, d.fi.text};
        return int(reFechado);
    });
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    QCOMPARE(key, keyDepois);
    QCOMPARE(plataforma->Mostradas("Testadia"), fsMostrado.isNull() ? 0 : 1);
    if (!fsMostrado.isNull()) {
        QCOMPARE(mostrado.fs, fsMostrado);
        QCOMPARE(mostrado.fm, QString());
        QCOMPARE(mostrado.fi, QString());
    }
}

void TestStadiaEntry::preenchimento_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("leitura");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("fs");
    QTest::addColumn<QString>("fm");
    QTest::addColumn<QString>("fi");

    // Threads stored on the row show only together with its reading, whatever key opened the
    // dialog. On a row without threads, F9 shows empty fields and a keypad digit shows just that
    // digit, even though the row holds 1.2.
    QTest::newRow("F9 numa leitura com fios") << 2 << "1.40000" << int(vk::F9) << "1.50000"
                                              << "1.40000" << "1.30000";
    QTest::newRow("dígito numa leitura com fios") << 2 << "1.40000" << vk::Numpad0 + 7 << "1.50000"
                                                  << "1.40000" << "1.30000";
    QTest::newRow("fios sem leitura") << 2 << "" << vk::Numpad0 + 7 << "" << "" << "";
    QTest::newRow("F9 sem fios") << 3 << "" << int(vk::F9) << "" << "" << "";
    QTest::newRow("dígito sem fios") << 3 << "1.2" << vk::Numpad0 + 7 << "7" << "" << "";
}

void TestStadiaEntry::preenchimento()
{
    QFETCH(int, linha);
    QFETCH(QString, leitura);
    QFETCH(int, key);
    QFETCH(QString, fs);
    QFETCH(QString, fm);
    QFETCH(QString, fi);

    livroComFios();
    c->sg1.SetCells(col::MiraRe, linha, leitura);
    c->sg1.SetCursor(col::MiraRe, linha);
    // What an earlier use left in the fields never shows.
    c->estadia->fs.text = c->estadia->fm.text = c->estadia->fi.text = QStringLiteral("9.99999");
    Fios mostrado;
    plataforma->AoMostrar<Testadia>([&](Testadia &d) {
        mostrado = {d.fs.text, d.fm.text, d.fi.text};
        // A result of 0 is neither closed nor confirmed, so the grid must leave the reading alone.
        return 0;
    });
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    QCOMPARE(mostrado.fs, fs);
    QCOMPARE(mostrado.fm, fm);
    QCOMPARE(mostrado.fi, fi);
    // A result that is neither closed nor confirmed changes nothing.
    QCOMPARE(cel(col::MiraRe, linha), leitura);
}

void TestStadiaEntry::posicao()
{
    c->Escala = 1.28L; // a screen 768 high
    c->sg1.SetCursor(col::MiraVante, 2);
    int resultadoAntes = -1;
    plataforma->AoMostrar<Testadia>([&](Testadia &d) {
        resultadoAntes = d.ModalResult;
        return int(reFechado);
    });
    // Set to confirmed beforehand, so resultadoAntes proves the result is reset to 0 before the
    // dialog runs.
    c->estadia->ModalResult = reConfirmado;
    int key = vk::F9;
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    // The rectangle asked for is grid sg1, column 4, row 2, the cell under the cursor.
    QCOMPARE(plataforma->retangulosPedidos, QStringList{QStringLiteral("sg1:4:2")});
    // The script's cell is 60 x 20 at (240, 40); below it by 160 scaled.
    QCOMPARE(c->estadia->Left, 240);
    // 160 scaled by 1.28 is 204.8, and the dialog lands 205 below the cell's bottom edge at 40 +
    // 20.
    QCOMPARE(c->estadia->Top, 40 + 20 + 205);
    QCOMPARE(resultadoAntes, 0);
}

void TestStadiaEntry::fechado_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("leituraDepois");

    // After Esc, F9 keeps the reading, while a digit key, from the keypad or the main row, empties
    // it and leaves the book unsaved.
    QTest::newRow("F9 só mostra") << int(vk::F9) << "1.40000";
    QTest::newRow("dígito do teclado numérico esvazia") << vk::Numpad0 + 7 << "";
    QTest::newRow("dígito principal esvazia") << vk::Key0 + 4 << "";
}

void TestStadiaEntry::fechado()
{
    QFETCH(int, key);
    QFETCH(QString, leituraDepois);

    livroComFios();
    c->sg1.SetCursor(col::MiraRe, 2);
    c->Salvo = true;
    // The user presses Esc in the dialog.
    plataforma->AoMostrar<Testadia>([](Testadia &d) {
        d.FormShow();
        QChar esc(vk::Escape);
        d.FormKeyPress(esc);
        return d.ModalResult;
    });
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    // The key is consumed in each case.
    QCOMPARE(key, 0);
    QCOMPARE(cel(col::MiraRe, 2), leituraDepois);
    QCOMPARE(c->Salvo, !leituraDepois.isEmpty());
    QCOMPARE(c->sg1.Col(), int(col::MiraRe));
    // The threads and the distance stay with the row.
    QCOMPARE(cel(col::FioSuperior, 2), QStringLiteral("1.50000"));
    QCOMPARE(cel(col::FioInferior, 2), QStringLiteral("1.30000"));
    QCOMPARE(cel(col::DistParcial, 2), QStringLiteral("20.00"));
    QCOMPARE(cel(col::Visada, 2), Traduz(QStringLiteral("RÉ")));
}

void TestStadiaEntry::confirmado_data()
{
    QTest::addColumn<QString>("fs");
    QTest::addColumn<QString>("fm");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<QString>("leitura");
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("inferior");
    QTest::addColumn<QString>("distancia");

    // The reading is the middle thread with five decimals, and the distance is the thread spread
    // times 100 with two decimals. For example (1.5 - 1.3) x 100 = 20.00, (1.5 - 1.0) x 100 =
    // 50.00 and (0.412 - 0.291) x 100 = 12.10.
    QTest::newRow("1.5 1.4 1.3") << "1.5" << "1.4" << "1.3" << "1.40000" << "1.50000"
                                 << "1.30000" << "20.00";
    QTest::newRow("1.5 1.25 1.0") << "1.5" << "1.25" << "1.0" << "1.25000" << "1.50000"
                                  << "1.00000" << "50.00";
    QTest::newRow("mira baixa") << "0.412" << "0.3515" << "0.291" << "0.35150" << "0.41200"
                                << "0.29100" << "12.10";
}

void TestStadiaEntry::confirmado()
{
    QFETCH(QString, fs);
    QFETCH(QString, fm);
    QFETCH(QString, fi);
    QFETCH(QString, leitura);
    QFETCH(QString, superior);
    QFETCH(QString, inferior);
    QFETCH(QString, distancia);

    livroComFios();
    c->sg1.SetCursor(col::MiraVante, 3);
    plataforma->AoMostrar<Testadia>(digitaFios({fs, fm, fi}));
    // A keypad 1 opens the dialog with that digit in fs, which digitaFios then overwrites.
    int key = vk::Numpad0 + 1;
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    QCOMPARE(key, 0);
    QCOMPARE(plataforma->Mostradas("Testadia"), 1);
    // No message was raised, because the threads passed the middle-thread test.
    QVERIFY(plataforma->registros.isEmpty());

    QCOMPARE(cel(col::MiraVante, 3), leitura);
    QCOMPARE(cel(col::FioSuperior, 3), superior);
    QCOMPARE(cel(col::FioInferior, 3), inferior);
    QCOMPARE(cel(col::DistParcial, 3), distancia);
    // Moving right left the reading: the row became a fore sight and the
    // book was recomputed with the new distance.
    QCOMPARE(c->sg1.Col(), int(col::DistParcial));
    QCOMPARE(cel(col::Visada, 3), Traduz(QStringLiteral("VANTE")));
    QVERIFY(!cel(col::Altitude, 3).isEmpty());
    QVERIFY(!c->Salvo);
}

void TestStadiaEntry::confirmadoRecusadoPelaOrdem()
{
    // A fore reading after a fore sight in Ré-Vante: the dialog agrees, the
    // cell-leave rule then refuses the reading.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"VANTE", "B", "", "", "1.40000"},
                          {"RÉ", "C", "1.10000"},
                      });
    c->sg1.SetCursor(col::MiraVante, 3);
    plataforma->AoMostrar<Testadia>(digitaFios({"1.5", "1.4", "1.3"}));
    int key = vk::OemPeriod;
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    QCOMPARE(plataforma->textos(QStringLiteral("erro")),
             QStringList{QStringLiteral("Não pode existir Visada de Vante  após outra visada de Vante")});
    // The refused reading is emptied while the row keeps its back reading and kind, and the cursor
    // has still moved on to the distance.
    QCOMPARE(cel(col::MiraVante, 3), QString());
    QCOMPARE(cel(col::Visada, 3), Traduz(QStringLiteral("RÉ")));
    QCOMPARE(cel(col::MiraRe, 3), QStringLiteral("1.10000"));
    QCOMPARE(c->sg1.Col(), int(col::DistParcial));
}

void TestStadiaEntry::erroNoResultadoConsomeATecla()
{
    c->sg1.SetCursor(col::MiraRe, 2);
    // Confirms with an upper thread that is not a number, so taking the result back into the grid
    // fails on conversion.
    plataforma->AoMostrar<Testadia>([](Testadia &d) {
        d.fs.text = QStringLiteral("x");
        d.fm.text = QStringLiteral("1.4");
        d.fi.text = QStringLiteral("1.3");
        return int(reConfirmado);
    });
    int key = vk::Numpad0 + 5;
    QVERIFY(!evento([&] { c->sg1keydown(key); }));
    // Even when taking the result back raised, the key is spent.
    QCOMPARE(key, 0);
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'x' is not a valid floating point value")});
    // The cursor stays on the back reading because nothing was taken.
    QCOMPARE(c->sg1.Col(), int(col::MiraRe));
}

void TestStadiaEntry::secaoComFios()
{
    c->SetItemIndex(SecoesTransversais);
    QVERIFY(c->cbest.checked);
    EscreveSecao(*c, {
                         {"INÍCIO", "E0", "", "", "", "", "", "100.00000"},
                         {"RÉ", "E0", "1.50000"},
                         {"", ""},
                     });
    c->sg2.SetCursor(col::MiraSecao, 3);
    plataforma->AoMostrar<Testadia>(digitaFios({"2.1", "2.0", "1.9"}));
    int key = vk::Numpad0 + 2;
    QVERIFY(evento([&] { c->sg2keydown(key); }));
    QCOMPARE(key, 0);
    // The dialog is placed under sg2's cell at column 3, row 3.
    QCOMPARE(plataforma->retangulosPedidos, QStringList{QStringLiteral("sg2:3:3")});
    const Grade &g = c->sg2;
    QCOMPARE(g.Cells(col::MiraSecao, 3), QStringLiteral("2.00000"));
    QCOMPARE(g.Cells(col::FioSuperior, 3), QStringLiteral("2.10000"));
    QCOMPARE(g.Cells(col::FioInferior, 3), QStringLiteral("1.90000"));
    QCOMPARE(g.Cells(col::DistEixo, 3), QStringLiteral("20.00"));
    QCOMPARE(g.Col(), int(col::MiraVante));
    QCOMPARE(g.Cells(col::Visada, 3), Traduz(QStringLiteral("SEÇÃO")));
    QCOMPARE(g.Cells(col::AltitudeSecao, 3), QStringLiteral("99.50000"));
    // The levelling grid is untouched.
    QCOMPARE(c->sg1.Cells(col::MiraSecao, 3), QString());
}

QTEST_GUILESS_MAIN(TestStadiaEntry)
#include "tst_stadia_entry.moc"
