#pragma once

#include "base/modal_window.h"
#include "fieldbook/controls.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace niv {

class TCaderneta;

// The stretch-selection dialog "Seleção de Trechos" of the digital-level
// import, as state and handlers; the widget is a view of it. The import
// loads the whole download file into re2's lines; the user steps through the
// stretches (each levelling line: from its start line up to the line before
// the next one) and presses an import button, which copies the shown stretch
// into re3, cleans it, rearranges it where asked and hands it back through
// re2.
class TForm2 : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "TForm2";
    const char *Classe() const override { return NomeClasse; }

    explicit TForm2(TCaderneta &caderneta);

    TCaderneta &caderneta() { return m_caderneta; }

    // ---- Components -------------------------------------------------------
    QString Caption;
    Label Label1, Label2;
    Controle Button1, Button2, Button3, Button4, Button5, Button6;
    // The viewer's lines: the whole file on entry, the chosen stretch when
    // an import button ends the dialog.
    QStringList re2;
    // The hidden work buffer that a stretch is copied into and cleaned in.
    QStringList re3;

    // re2's selection, in characters of its text with every line break
    // counted as two.
    qint64 SelStart() const { return m_selStart; }
    qint64 SelLength() const { return m_selLength; }
    void SetSelecao(qint64 inicio, qint64 comprimento);

    // ---- Stretch table ----------------------------------------------------
    // Entry k (from 1) is the offset of the k-th stretch-start line, and
    // entry NumTrechos + 1 the offset where a line after the last would
    // begin, so that stretch k ends two characters (a line break) before
    // entry k + 1. The table grows with the file, so any number of stretches
    // can be chosen.
    std::vector<qint64> InicioTrecho;
    int NumTrechos = 0;
    int TrechoAtual = 1;

    // ---- Handlers ---------------------------------------------------------
    void FormActivate();
    void Button1Click(); // "<- Anterior"
    void Button2Click(); // "Proximo ->"
    void Button3Click(); // "Importar BF"
    void Button4Click(); // "Importar BFFB"
    void Button5Click(); // "Importar BFFB -> BF"
    void Button6Click(); // "Cancelar"
    // The dialog closes. Closing it by its window button, when no button
    // ended it, counts as "Cancelar".
    void FormClose();

    void CopiaTrecho();
    void LimpaRepeticoes();

    // True once an import button, "Cancelar" or the close box ended it.
    bool Encerrado() const { return m_encerrado; }

    // ---- Helpers shared with the view and the import ----------------------
    // Format(Traduz("Trecho %s"), [TrechoAtual]).
    QString NomeTrecho() const;
    // The length of re2's text, line breaks counted as two.
    qint64 TamanhoTexto() const;
    // The line of re2 that holds the character at `posicao` (its line break
    // included); an offset past the end gives the last line, and -1 comes
    // back only when re2 has no lines.
    qsizetype LinhaDoCaractere(qint64 posicao) const;
    // The offset at which each line of re2 begins.
    std::vector<qint64> InicioLinhas() const;

private:
    void MostraTrecho();
    void RearranjaBruto();
    void RearranjaSprinter();
    void Importa(int tipo);

    TCaderneta &m_caderneta;
    qint64 m_selStart = 0;
    qint64 m_selLength = 0;
    bool m_encerrado = false;
};

// The reading code of a GSI line: characters 33-35.
QString CodigoLeitura(const QString &linha);

// True when some line has "332" (a fore sight of a GSI raw file) at
// characters 33-35.
bool TemVanteBruto(const QStringList &linhas);

} // namespace niv
