#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// What the program's text files keep of a text: characters of Windows-1252,
// no control characters, and in the fixed-width fields of a book row no more
// characters than the field holds nor a leading blank (such a field is
// written blank). Every editor of such a text refuses what its file would not
// keep as it stands; a text that comes from elsewhere (the clipboard, a
// download, a book or settings file written by another program) is brought
// to the same rules as it arrives, and the user is told what changed.
namespace niv {

// Where a text is kept.
enum class CampoTexto {
    Linha,        // a line of its own: Cliente, Obra, Trecho, the closing altitude, an S8 surface name
    Configuracao, // a line of a settings file: the company name
    Intervalo,    // the station interval of the book's options line
    NomeEstaca,   // a station name, kept in the name field of its block's header row
    Visada,       // the row kind of a book row
    NomePonto,    // the point name of a book row
    Observacoes,  // the observations of a book row
    Numero,       // a number of a book row; its width is that of the grids' formatting
};

// How many characters the file keeps of the field; 0 when the whole text is
// kept.
int LimiteCaracteres(CampoTexto campo);

// Whether the text files keep the character as it stands: a character of
// Windows-1252 that is not a control character.
bool CaractereGuardado(QChar caractere);

// Whether Windows-1252 text holds only characters the files keep, its line
// ends aside: a book whose bytes pass has nothing to bring to the rules.
bool BytesGuardados(QByteArrayView bytes);

// What keeps a text from standing in a field as it is.
struct Recusa
{
    enum Motivo { Nenhum, Caractere, Controle, BrancoInicial, Comprimento };
    Motivo motivo = Nenhum;
    // The first character the file does not keep (a surrogate pair is one).
    QString caractere;
    // The characters the field keeps, when the text is longer.
    int limite = 0;
};

// The first reason, if any, why the field's file would not keep the text as
// it is.
Recusa ConfereTexto(QStringView texto, CampoTexto campo);

// What the user reads when an editor refuses a key for this reason.
QString MotivoRecusa(const Recusa &recusa);

// The text brought to the field's rules: a control character becomes a
// blank, a character outside Windows-1252 its base letter ("ź" gives "z")
// or "?", the leading blanks of a book row's field go, and the text is cut
// to the field's width.
QString AjustaTexto(QStringView texto, CampoTexto campo);

// The texts one command brought to the rules, for one message to the user.
class AjustesTexto
{
public:
    // Brings `texto` to the field's rules; when that changes it, notes the
    // change under `onde()`, which is asked only then. True when it changed.
    template <typename Onde>
    bool Ajusta(QString &texto, CampoTexto campo, Onde &&onde)
    {
        if (ConfereTexto(texto, campo).motivo == Recusa::Nenhum)
            return false;
        QString ajustado = AjustaTexto(texto, campo);
        anota(onde(), texto, ajustado);
        texto = std::move(ajustado);
        return true;
    }

    qsizetype Quantos() const { return m_total; }
    bool Vazio() const { return m_total == 0; }
    // One text listing the changes, the first ones in full.
    QString Mensagem() const;

    // How many changes the message lists one by one.
    static constexpr qsizetype Listados = 20;

private:
    struct Ajuste
    {
        QString onde;
        QString antes;
        QString depois;
    };
    void anota(const QString &onde, const QString &antes, const QString &depois);

    QList<Ajuste> m_listados;
    qsizetype m_total = 0;
};

} // namespace niv
