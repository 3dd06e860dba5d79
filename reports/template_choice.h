#pragma once

#include "base/modal_window.h"
#include "fieldbook/controls.h"

#include <QString>

#include <functional>

namespace niv {

class TCaderneta;

// The dialog "Identificação dos Modelos de Relatórios" as state and
// handlers: the template paths of the two reports, each replaced through
// "Localizar"; "OK" writes them to the program settings file, and however
// the dialog is left its paths become the book's for the rest of the run.
class TForm3 : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "TForm3";
    const char *Classe() const override { return NomeClasse; }

    // Writes the program settings file whole: company name, levelling
    // template, cross-sections template; throws ErroEntradaSaida on failure.
    using GravaConfiguracao =
        std::function<void(const QString &empresa, const QString &nivelamento, const QString &secoes)>;

    // Made with its paths taken from the book (FormCreate).
    TForm3(TCaderneta &caderneta, GravaConfiguracao grava);
    // The paths go back to the book (FormDestroy).
    ~TForm3() override;
    TForm3(const TForm3 &) = delete;
    TForm3 &operator=(const TForm3 &) = delete;

    // ---- Components -------------------------------------------------------
    QString Caption = QStringLiteral("Identificação dos Modelos de Relatórios");
    Label Label1, Label2, Label3;
    Edit Edit1, Edit2;
    Controle BitBtn1, BitBtn2, Button1, Button2;
    DialogoArquivo od1;

    // ---- Handlers ---------------------------------------------------------
    void FormCreate();
    void FormDestroy();
    // "Localizar": the picked template's full path into Edit1 / Edit2; a
    // cancelled dialog changes nothing, and a path the settings file cannot
    // hold (a character outside its code page, a control character such
    // as a line break or a tab) is refused with a message.
    void BitBtn1Click();
    void BitBtn2Click();
    // "OK": rewrites the settings file, then closes. A failed write throws
    // and leaves the dialog open.
    void Button1Click();
    // "Cancelar" and the close box: closes.
    void Button2Click();

    // True once a button has closed the dialog; `Aceito` for "OK".
    bool Fechado() const { return m_fechado; }
    bool Aceito() const { return m_aceito; }

private:
    TCaderneta &m_caderneta;
    GravaConfiguracao m_grava;
    bool m_fechado = false;
    bool m_aceito = false;

    void localiza(Edit &edit);
};

// True when the settings file, Windows-1252 text of one entry a line, keeps
// the path as it is.
bool CaminhoGravavelNaConfiguracao(const QString &caminho);

} // namespace niv
