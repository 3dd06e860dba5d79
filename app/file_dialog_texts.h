#pragma once

namespace niv {

class TCaderneta;

// The main window's file dialogs keep their filter, title and default
// extension in the field book; they take the interface language with the
// window's other designed texts.
void TraduzDialogosArquivo(TCaderneta &caderneta);

} // namespace niv
