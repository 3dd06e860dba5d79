#include "base/row_kinds.h"
#include "fieldbook/field_book.h"
#include "fieldbook/view.h"
#include "fieldbook/virtual_keys.h"

// The keyboard of the main window: Enter in the header fields, and the keys
// of the grids (three-thread entry, new start, appending rows, Enter walking
// through a row). The cell-leave rules that the moves run live apart.
namespace niv {

namespace {

// The main keyboard's codes that the keypad's keys become in three-thread mode.
constexpr int Tecla2 = vk::Key0 + 2;

bool abreEstadia(int tecla)
{
    // The keypad digits land on 50..59; the main keyboard's 2..9 fall in the
    // same range, its 0 and 1 do not.
    return (tecla >= Tecla2 && tecla <= Tecla2 + 9) || tecla == vk::OemMinus
           || tecla == vk::OemPeriod || tecla == vk::F9;
}

} // namespace

void TCaderneta::formkeypress(const QString &focado, QChar &key)
{
    static const QStringList camposComEnter = {
        QStringLiteral("edit1"), QStringLiteral("edit2"), QStringLiteral("edit3"),
        QStringLiteral("edit6"), QStringLiteral("lista"), QStringLiteral("edit4"),
        QStringLiteral("edit10")};
    if (key == QChar(vk::Return) && camposComEnter.contains(focado)) {
        key = QChar(0);
        m_vista.ProximoControle();
    }
}

void TCaderneta::sg1keydown(int &key)
{
    TeclaAbaixoGrade(sg1, key);
}

void TCaderneta::TeclaAbaixoGrade(Grade &grade, int &key)
{
    // Three-thread mode: the keypad's keys take the main keyboard's codes and
    // carry their character into the dialog.
    QString pendente;
    if (cbest.checked) {
        if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9) {
            pendente = QString::number(key - vk::Numpad0);
            key = Tecla2 + (key - vk::Numpad0);
        } else if (key == vk::Subtract) {
            pendente = QStringLiteral("-");
            key = vk::OemMinus;
        } else if (key == vk::Decimal) {
            pendente = QStringLiteral(".");
            key = vk::OemPeriod;
        }
    }

    // In a reading column such a key opens the stadia-thread dialog; the key
    // is spent, so its character never reaches the cell.
    if (cbest.checked && grade.Col() >= col::MiraRe && grade.Col() <= col::MiraVante
        && abreEstadia(key)) {
        const int tecla = key;
        key = 0;
        AbreEstadia(grade, tecla, pendente);
    }

    if (key == vk::F12) {
        // A new start: the known progressive (or, in a section, the known
        // altitude) is typed next.
        grade.SetCells(col::Visada, grade.Row(), RotuloVisada(TipoVisada::Inicio));
        SetCol(grade, 6);
    } else if (key == vk::Down) {
        // The view's own Down then moves the cursor into the new row.
        if (grade.Row() == grade.RowCount() - 1) {
            grade.SetRowCount(grade.RowCount() + 1);
            SetCol(grade, col::NomeMira);
        }
    } else if (key == vk::Insert) {
        // Insert appends; inserting at the cursor is the popup menu's command.
        grade.SetRowCount(grade.RowCount() + 1);
        SetRow(grade, grade.RowCount() - 1);
        SetCol(grade, col::NomeMira);
    }
}

void TCaderneta::sg1keypress(QChar &key)
{
    Salvo = false;
    if (key != QChar(vk::Return))
        return;
    // On a start row the known altitude follows the known progressive.
    if (sg1.Col() == col::Progressiva
        && TipoDoRotulo(sg1.Cells(col::Visada, sg1.Row())) == TipoVisada::Inicio) {
        SetCol(sg1, col::Altitude);
        return;
    }
    AvancaComEnter(sg1);
}

void TCaderneta::AvancaComEnter(Grade &grade)
{
    if (grade.Col() < col::DistParcial) {
        SetCol(grade, grade.Col() + 1);
        return;
    }
    SetCol(grade, col::NomeMira);
    if (grade.Row() == grade.RowCount() - 1) {
        grade.SetRowCount(grade.RowCount() + 1);
        SetRow(grade, grade.RowCount() - 1);
    } else {
        SetRow(grade, grade.Row() + 1);
    }
}

void TCaderneta::edit1keypress(QChar)
{
    Salvo = false;
}

void TCaderneta::edit2keypress(QChar)
{
    Salvo = false;
}

void TCaderneta::edit3keypress(QChar)
{
    Salvo = false;
}

void TCaderneta::edit6keypress(QChar)
{
    Salvo = false;
}

void TCaderneta::cb1keypress(QChar)
{
    Salvo = false;
}

void TCaderneta::edit4keypress(QChar)
{
    Salvo = false;
}

void TCaderneta::edit10keypress(QChar)
{
    Salvo = false;
}

} // namespace niv
