#pragma once

#include "fieldbook/field_book.h"

#include <QList>
#include <QString>

#include <initializer_list>

namespace niv {

// One levelling row as a test writes it: the row kind as its canonical
// keyword (translated when written) and the cells by column.
struct LinhaTeste
{
    QString tipo = {};
    QString nome = {};
    QString re = {};
    QString interm = {};
    QString vante = {};
    QString dist = {};
    QString progressiva = {};
    QString altitude = {};
};

// Replaces the rows of sg1 below the headers with these.
void EscreveLinhas(TCaderneta &c, std::initializer_list<LinhaTeste> linhas);

// The Ré-Vante worked example: start A at 500.00000, back 1.50000 and fore
// 1.20000 on B over 50.00 m each, back 1.30000 and fore 1.10000 on C over
// 75.00 m each. Not computed yet.
void EscreveExemploReVante(TCaderneta &c);

// A levelling run of `linhas` rows after the start, back and fore sights in
// turn, every fore sight with a note and every tenth one with a note long
// enough to wrap onto two or more lines; computed.
void PreencheLongo(TCaderneta &c, int linhas);

// The same for the cross-section grid sg2 (kind, point, back, section, fore,
// distance, altitude).
void EscreveSecao(TCaderneta &c, std::initializer_list<LinhaTeste> linhas);

} // namespace niv
