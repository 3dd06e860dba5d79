#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The state of the main window's controls as the field book keeps it. The
// widgets show this state; the rules read and write it.
namespace niv {

struct Controle
{
    bool enabled = true;
    bool visible = true;
};

// Setting `checked` from code runs no click handler: only the window's
// reaction to a user's click does.
struct CheckBox : Controle
{
    bool checked = false;
};

struct Edit : Controle
{
    QString text;
};

struct Label : Controle
{
    QString caption;
};

struct ItemMenu : Controle
{
};

struct GroupBox : Controle
{
    int height = 0;
};

struct StatusBar
{
    std::array<QString, 4> panels;
};

// A combo box whose items stay in ascending text order, ignoring letter
// case, as a sorted list control keeps them ("10" before "2").
struct ComboBox : Controle
{
    QStringList items;
    QString text;

    int Add(const QString &item);
    // The same as Add for each of `novos` in ascending order (in any order,
    // while the items are sorted), in time n log n: a book of many stations
    // lists them all at once.
    void AddStrings(QStringList novos);
    void Delete(int indice);
    void Clear();
    // The list control's exact search: the whole text, letter case ignored; -1 when none.
    int FindStringExact(const QString &texto) const;
    // Replaces an item in place; it is not sorted again.
    void Replace(int indice, const QString &item);
};

// A file dialog: what the window sets on it, and the file name it keeps
// between uses.
struct DialogoArquivo
{
    QString titulo;
    QString filtro;
    QString extensaoPadrao;
    QString fileName;
    // A save dialog asks before an existing file is chosen; one without the
    // question leaves it to the command that writes.
    bool perguntaSubstituir = true;

    // A name typed without an extension gets the dialog's own.
    QString ComExtensao(const QString &nome) const;
};

} // namespace niv
