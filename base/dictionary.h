#pragma once

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>

namespace niv {

// The translation dictionary: native Portuguese texts with their Spanish and
// English. Texts that code looks up have an empty window class; the designed
// texts of the windows are keyed by window class and component name.
class Dicionario
{
public:
    enum Idioma { Nativo = 0, Espanhol = 1, Ingles = 2 };

    struct Entrada
    {
        QString nativo;
        QString classe;
        QString componente;
        QString espanhol;
        QString ingles;
        QString textoEm(int idioma) const;
    };

    // The one dictionary of the program, loaded from the built-in resource.
    static Dicionario &global();

    // Tab-separated lines: native, window class, component, Spanish, English.
    // "\t", "\r", "\n" and "\\" stand for themselves inside a field; the
    // first line names the columns; lines starting with "#" are comments.
    bool Carrega(QIODevice &origem);

    int Idioma() const { return m_idioma; }
    void DefineIdioma(int idioma);

    // The lookup of Traduz: whole and exact on the native text.
    QString Traduz(const QString &texto) const;

    // The translator's lookup: the entry of that window and component whose
    // native text is the designed text; the text itself when there is none.
    QString TraduzComponente(const QString &classe, const QString &componente,
                             const QString &texto) const;

    const QList<Entrada> &Entradas() const { return m_entradas; }

private:
    QList<Entrada> m_entradas;
    QHash<QString, qsizetype> m_porNativo;
    QHash<QString, qsizetype> m_porComponente;
    int m_idioma = Nativo;
};

// Translates a text through the program's dictionary in its current language.
QString Traduz(const QString &texto);

} // namespace niv
