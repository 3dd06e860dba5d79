#pragma once

#include <QByteArray>
#include <QString>

// The spreadsheet text "Planilha Excell (*.txt)": twelve labelled header
// lines in the interface language, then one line per row of sg1 of nine
// 10-character fields joined by TAB, the row just past the last one
// included. Windows-1252, CR LF.
namespace niv {

class TCaderneta;

// The bytes of the file for the book as it stands, `caminho` being the name
// it is written under (line 1 shows it). In cross-section mode sg1 is
// written as it holds the stations. Throws ErroConversao when a numeric cell
// does not hold a number.
QByteArray BytesPlanilha(const TCaderneta &caderneta, const QString &caminho);

// Exportar > Planilha Excell: sd2, then the file. In cross-section mode the
// section being edited is stored with the others first (in memory, the book
// is not written) and loaded back afterwards.
void planilhaexcell1click(TCaderneta &caderneta);

} // namespace niv
