#pragma once

#include <QString>

// Where an export file goes and how it gets there: the same safe write as
// the book, a question before an existing file is replaced, and never over
// the book open in the window.
namespace niv {

class TCaderneta;
struct DialogoArquivo;

// Whether `caminho` leads to the file of the book open in the window (its
// current name, also when it was never written), however it is reached:
// MesmoArquivo says how.
bool EhArquivoDoLivro(TCaderneta &caderneta, const QString &caminho);

// Raises Erro, naming the file, when `caminho` leads to the open book's
// file: for a file the program writes of its own accord (a settings file),
// which must not take the place of a book the user keeps under its name.
void RecusaArquivoDoLivro(TCaderneta &caderneta, const QString &caminho);

// Checks the destination before anything is built or written: what the
// writer refuses (ConfereDestino) raises ErroEntradaSaida and the book's own
// file raises Erro, both before any question; an existing file is replaced
// only when the user says so, unless the save dialog that chose it has asked
// already. False when the user keeps the existing file.
bool ConfirmaDestino(TCaderneta &caderneta, const QString &caminho,
                     bool substituicaoConfirmada = false);

// The file an export dialog writes to: typed into its edit, or chosen in its
// save dialog, which itself asks before an existing file is replaced.
class DestinoExportacao
{
public:
    // Runs the save dialog; true when a file was chosen, its name (with the
    // dialog's extension when typed without one) left in dialogo.fileName.
    bool Escolhe(TCaderneta &caderneta, DialogoArquivo &dialogo);
    // ConfirmaDestino for the name in the edit; the file that the dialog
    // asked about is not asked about again.
    bool Confirma(TCaderneta &caderneta, const QString &nome) const;

private:
    // The name the dialog chose for a file that existed then.
    QString m_substituicaoConfirmada;
};

} // namespace niv
