#pragma once

#include <QString>
#include <QtGlobal>

// The Arquivo menu's Novo, Abrir, Salvar and Salvar Como, the question that
// guards every command discarding the book, closing the window and the
// request of another program to open a book.
namespace niv {

class TCaderneta;

// True while NomeArquivo is the name of a new book.
bool LivroNovo(const TCaderneta &caderneta);

// Whether the book has a file of its own that saving may write without
// asking: not a new book, nor a name an import proposed for a file that
// already exists (a book saved from an earlier import of the same stretch).
bool TemArquivoProprio(TCaderneta &caderneta);

// Asks to save unsaved changes; false when the user chose Cancel, or
// cancelled the save dialog that Yes opened for a new book. A failed write
// throws, which stops the command that asked as well.
bool PerguntaSalvar(TCaderneta &caderneta);

void novo1click(TCaderneta &caderneta);
void abrir1click(TCaderneta &caderneta);
// Salvar.
void fechar1click(TCaderneta &caderneta);
void salvarcomo1click(TCaderneta &caderneta);
// Whether the main window may close; when it throws (a failed save), the
// window stays open.
bool formclose(TCaderneta &caderneta);
// Arquivo > Sair: asks the window to close, which then asks formclose.
void sair1click(TCaderneta &caderneta);
// A request of another program to open a book: only wParam 0 is acted on.
void WMAbrirArquivo(TCaderneta &caderneta, quint32 wParam, const QString &caminho);

} // namespace niv
