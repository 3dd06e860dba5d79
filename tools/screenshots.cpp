// Renders the main window in each mode with a short levelling run typed in,
// as PNG files, to look at the layout without a display:
//   QT_QPA_PLATFORM=offscreen ./niv_screenshots <folder>
#include "app/about_box.h"
#include "app/ui/about_box_widget.h"
#include "app/ui/history_window.h"
#include "app/ui/main_window.h"
#include "base/dictionary.h"
#include "base/ui/window_translator.h"
#include "fieldbook/field_book.h"
#include "fieldbook/ui/grid_view.h"
#include "fieldbook/ui/stadia_dialog_widget.h"
#include "fieldbook/virtual_keys.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

using namespace niv;

namespace {

// Writes each (column, text) pair into row r; only column 0, the row kind, goes through Traduz, so
// kinds such as "RÉ" follow the language in use while station names, readings and notes stay as
// typed.
void linha(Grade &g, int r, std::initializer_list<std::pair<int, const char *>> celulas)
{
    // The row kinds as the grid shows them, in the language in use.
    for (const auto &[c, texto] : celulas)
        g.SetCells(c, r, c == 0 ? Traduz(QString::fromUtf8(texto)) : QString::fromUtf8(texto));
}

// Fills sg1 with a levelling run from RN-01 to RN-02. The single layout has one intermediate
// sight, and the double layout pairs each VANTE with a VANTE2 and each RÉ with a RÉ2.
void nivelamento(TCaderneta &c, bool duplo)
{
    Grade &g = c.sg1;
    // Both layouts leave one empty row after the last reading. Single fills rows 1 to 8 of 10, and
    // double fills rows 1 to 9 of 11. The stadia case later moves to that empty row 9 for its next
    // reading.
    g.SetRowCount(duplo ? 11 : 10);
    linha(g, 1, {{1, "RN-01"}});
    // Back readings go in column 2, intermediate readings in 3 and forward readings in 4, with
    // distances in 5 and notes in 10.
    linha(g, 2, {{0, "RÉ"}, {1, "RN-01"}, {2, "1.52300"}, {5, "35.20"}});
    int r = 3;
    if (!duplo) {
        linha(g, r++, {{0, "INTERM"}, {1, "0+10"}, {3, "1.84500"}, {5, "12.40"}, {10, "bordo da pista"}});
        linha(g, r++, {{0, "VANTE"}, {1, "1"}, {4, "2.10400"}, {5, "34.80"}});
        linha(g, r++, {{0, "RÉ"}, {1, "1"}, {2, "1.35600"}, {5, "40.10"}});
        linha(g, r++, {{0, "VANTE"}, {1, "2"}, {4, "0.98700"}, {5, "39.70"}});
        linha(g, r++, {{0, "RÉ"}, {1, "2"}, {2, "1.74100"}, {5, "28.30"}});
        linha(g, r++, {{0, "VANTE"}, {1, "RN-02"}, {4, "1.60200"}, {5, "28.90"}, {10, "marco de concreto"}});
    } else {
        linha(g, r++, {{0, "VANTE"}, {1, "1"}, {4, "2.10400"}, {5, "34.80"}});
        linha(g, r++, {{0, "VANTE2"}, {1, "1"}, {4, "2.10500"}, {5, "34.80"}});
        linha(g, r++, {{0, "RÉ2"}, {1, "RN-01"}, {2, "1.52200"}, {5, "35.20"}});
        linha(g, r++, {{0, "RÉ"}, {1, "1"}, {2, "1.35600"}, {5, "40.10"}});
        linha(g, r++, {{0, "VANTE"}, {1, "2"}, {4, "0.98700"}, {5, "39.70"}});
        linha(g, r++, {{0, "VANTE2"}, {1, "2"}, {4, "0.98800"}, {5, "39.70"}});
        linha(g, r++, {{0, "RÉ2"}, {1, "1"}, {2, "1.35500"}, {5, "40.10"}});
    }
    c.cb1.checked = true;
    c.edit1.text = QStringLiteral("Prefeitura Municipal");
    c.edit2.text = QStringLiteral("Pavimentação da Rua das Flores");
    c.edit3.text = QStringLiteral("RN-01 a RN-02");
    c.edit4.text = duplo ? QStringLiteral("499.78400") : QStringLiteral("499.92500");
    // Calcula runs only after every cell and header field is set, so the totals cover the whole
    // run; the cursor is then placed at column 2, row 4.
    c.Calcula();
    c.SetCol(g, 2);
    c.SetRow(g, 4);
}

// Fills sg2 with one cross-section: a back reading on EIXO, four SEÇÃO sights with negative
// offsets on the LE side and positive on the LD side, and a closing VANTE on PM-1.
void secao(TCaderneta &c)
{
    Grade &g = c.sg2;
    g.SetRowCount(8);
    linha(g, 1, {{1, "EIXO"}, {6, "100.00000"}});
    linha(g, 2, {{0, "RÉ"}, {1, "EIXO"}, {2, "1.50000"}});
    linha(g, 3, {{0, "SEÇÃO"}, {1, "LE"}, {3, "2.00000"}, {5, "-10.00"}});
    linha(g, 4, {{0, "SEÇÃO"}, {1, "bordo LE"}, {3, "1.62000"}, {5, "-3.50"}});
    linha(g, 5, {{0, "SEÇÃO"}, {1, "bordo LD"}, {3, "1.58000"}, {5, "3.50"}});
    linha(g, 6, {{0, "SEÇÃO"}, {1, "LD"}, {3, "0.75000"}, {5, "10.00"}});
    linha(g, 7, {{0, "VANTE"}, {1, "PM-1"}, {4, "1.20000"}});
    c.CalculaSecao();
    // The station list gets entries 0 to 2, and its text is set to "1" to match EstacaAtual.
    c.lista.Add(QStringLiteral("0"));
    c.lista.Add(QStringLiteral("1"));
    c.lista.Add(QStringLiteral("2"));
    c.lista.text = QStringLiteral("1");
    c.EstacaAtual = QStringLiteral("1");
    c.edit6.text = QStringLiteral("100.00000");
    c.SetCol(g, 3);
    c.SetRow(g, 4);
}

} // namespace

// The output folder comes from argv[1], defaulting to "screenshots". The program returns 1 as soon
// as any PNG fails to save, and 0 once all seven are written.
int main(int argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    QTemporaryDir suite;
    // Points QUELVAR_DIR, with a trailing slash, at a temporary folder that is deleted when suite
    // is destroyed at the end of main.
    qputenv("QUELVAR_DIR", (suite.path() + u'/').toUtf8());
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(pasta);

    // Each mode, then the first mode in Spanish, then the stadia dialog open
    // over a reading.
    const char *nomes[] = {"re_vante", "re_vante_vante_re", "secoes", "re_vante_es", "estadia"};
    for (int caso = 0; caso < 5; ++caso) {
        // Cases 0 to 2 use modes 0 to 2, and cases 3 and 4 both reuse mode 0.
        const int modo = caso < 3 ? caso : 0;
        // The language setting is global and persists across iterations, so case 4 must switch
        // back to Nativo. Otherwise the stadia shot would stay in Spanish.
        if (caso == 3)
            Dicionario::global().DefineIdioma(Dicionario::Espanhol);
        if (caso == 4)
            Dicionario::global().DefineIdioma(Dicionario::Nativo);
        // A fresh window for each case keeps grid contents from carrying over; the language is the
        // only state shared between cases.
        Tnivelquelvar janela;
        TCaderneta &c = janela.caderneta();
        c.Empresa = QStringLiteral("Topografia Exemplo Ltda.");
        janela.resize(1100, 640);
        if (caso == 3) {
            TraduzJanela(&janela, QStringLiteral("Tnivelquelvar"));
            TraduzJanela(janela.Estadia(), QStringLiteral("Testadia"));
        }
        janela.show();
        c.SetItemIndex(modo);
        if (modo < 2)
            nivelamento(c, modo == 1);
        else
            secao(c);
        c.Salvo = false;
        janela.Sincroniza();
        janela.GradeVisual(modo < 2 ? QStringLiteral("sg1") : QStringLiteral("sg2"))->setFocus();
        // Lets the pending layout and paint events run, so the grab shows the filled grid.
        QApplication::processEvents();
        QImage imagem = janela.grab().toImage();
        // For the stadia case, the timer below replaces the plain window image with a composite.
        if (caso == 4) {
            // Three threads for the next reading, typed from the keypad.
            c.cbest.checked = true;
            c.cbestclick();
            c.SetRow(c.sg1, 9);
            c.SetCol(c.sg1, 4);
            janela.Sincroniza();
            // Armed before the keypress, so that 100 ms later it can capture the dialog the
            // keypress brings up, then close it.
            QTimer::singleShot(100, &janela, [&] {
                JanelaEstadia *d = janela.Estadia();
                imagem = janela.grab().toImage();
                QPainter pintor(&imagem);
                // The dialog is a separate window that the window's own grab does not include, so
                // it is painted at the offset between the two frame corners.
                pintor.drawPixmap(d->frameGeometry().topLeft() - janela.frameGeometry().topLeft(), d->grab());
                d->close();
            });
            // The key code one past Numpad0, which is keypad digit 1.
            int tecla = vk::Numpad0 + 1;
            janela.Executa([&] { c.sg1keydown(tecla); });
        }
        const QString arquivo = pasta + u'/' + QString::fromLatin1(nomes[caso]) + QStringLiteral(".png");
        if (!imagem.save(arquivo))
            return 1;
    }

    // The about box and the update-history window, as the Info menu shows
    // them.
    Tnivelquelvar janela;
    TForm4 form4(janela.plataforma());
    JanelaSobre sobre(form4, &janela);
    sobre.show();
    JanelaHistorico historico(&janela);
    historico.show();
    // Lets both windows lay out and paint before grab. If the first save fails, the second is not
    // attempted.
    QApplication::processEvents();
    if (!sobre.grab().save(pasta + QStringLiteral("/sobre.png"))
        || !historico.grab().save(pasta + QStringLiteral("/historico.png")))
        return 1;
    return 0;
}
