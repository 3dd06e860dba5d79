#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The kinds of row of the grids, held in column 0 of every row. Files, the
// sections report and the cross-section export use the canonical keyword;
// the grids show the keyword translated into the interface language.
namespace niv {

enum class TipoVisada {
    Nenhum, // an empty kind cell, or text that names no kind
    Estaca, // header row of a stored cross-section
    Re,
    Re2,
    Vante,
    Vante2,
    Inicio,
    Interm,
    Secao,
};

// The canonical keyword ("RÉ", "VANTE2", ...); empty for Nenhum.
QString PalavraVisada(TipoVisada tipo);

// The label the grids show: the keyword in the dictionary's current language.
// The header row of a stored section keeps its keyword in every language.
QString RotuloVisada(TipoVisada tipo);

// The kind whose grid label is exactly this text; Nenhum when none is.
TipoVisada TipoDoRotulo(QStringView rotulo);

// The labels of every kind in the current language, looked up once for a
// pass over a grid rather than once a row.
class RotulosVisada
{
public:
    RotulosVisada();
    const QString &operator[](TipoVisada tipo) const { return m_rotulos[size_t(tipo)]; }
    // As TipoDoRotulo.
    TipoVisada Tipo(QStringView rotulo) const;

private:
    std::array<QString, 9> m_rotulos;
};

// The kind whose canonical keyword is exactly this text; Nenhum when none is.
TipoVisada TipoDaPalavra(QStringView palavra);

// Maps a label shown in a grid back to its canonical keyword, blanks around
// it and the letter case of a to z aside; a label that matches none passes
// through unchanged.
QString VisadaCanonica(const QString &texto);

} // namespace niv
