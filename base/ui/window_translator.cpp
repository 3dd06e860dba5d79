/*
 * Translates the texts of a window and of its child widgets and actions through a Dicionario,
 * keyed by window class, component name and native text. PropriedadesDaJanela picks by class which
 * kinds of text are translated. TraduzJanela translates the window's own caption and tooltip, then
 * percorre walks the child tree. Each translated property keeps its native and translated texts as
 * dynamic properties. This way a later call translates from the native text again, and a text that
 * code has set since then counts as the new native text.
 */
#include "base/ui/window_translator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>
#include <QVariant>

namespace niv {

namespace {

// Holds references to the class name and dictionary of one TraduzJanela call, so it must not
// outlive that call.
struct Contexto
{
    const QString &classe;
    const Dicionario &dicionario;
    PropriedadesTraducao propriedades;

    bool traduz(PropriedadeTraducao p) const { return (propriedades & p) != 0; }
    QString texto(const QString &componente, const QString &nativo) const
    {
        return dicionario.TraduzComponente(classe, componente, nativo);
    }
};

// The native text of a property: the one kept from an earlier call, unless
// code has put another text there since, which then counts as native.
template<typename T>
T nativoDe(const QObject *objeto, const QByteArray &chave, const T &atual)
{
    // The keys are built per property, for example chave "dica" gives "niv_nativo_dica" and
    // "niv_traduzido_dica".
    const QVariant nativo = objeto->property(("niv_nativo_" + chave).constData());
    const QVariant traduzido = objeto->property(("niv_traduzido_" + chave).constData());
    // Trace: on the first call nothing is stored, so the current text is native. Later, if the
    // current text still equals the stored translation, the stored native text returns. If code
    // has set another text since, that text is native.
    if (nativo.isValid() && traduzido.isValid() && traduzido.value<T>() == atual)
        return nativo.value<T>();
    return atual;
}

template<typename T>
void guarda(QObject *objeto, const QByteArray &chave, const T &nativo, const T &traduzido)
{
    objeto->setProperty(("niv_nativo_" + chave).constData(), QVariant::fromValue(nativo));
    objeto->setProperty(("niv_traduzido_" + chave).constData(), QVariant::fromValue(traduzido));
}

template<typename Le, typename Escreve>
void traduzTexto(QObject *objeto, const QByteArray &chave, const QString &componente,
                 const Contexto &c, Le le, Escreve escreve)
{
    const QString atual = le();
    const QString nativo = nativoDe(objeto, chave, atual);
    const QString novo = c.texto(componente, nativo);
    // Stored even when nothing changes, so the next call can recognise the text as its own
    // translation.
    guarda(objeto, chave, nativo, novo);
    // Only a real change calls the setter.
    if (novo != atual)
        escreve(novo);
}

void traduzItensCombo(QComboBox *combo, const Contexto &c)
{
    QStringList atuais;
    for (int i = 0; i < combo->count(); ++i)
        atuais << combo->itemText(i);
    // The whole list is compared at once: if any item or the count changed, the current items all
    // become native.
    const QStringList nativos = nativoDe(combo, "itens", atuais);
    QStringList novos;
    for (const QString &item : nativos)
        novos << c.texto(combo->objectName(), item);
    guarda(combo, "itens", nativos, novos);
    for (int i = 0; i < novos.size() && i < combo->count(); ++i) {
        if (combo->itemText(i) != novos[i])
            combo->setItemText(i, novos[i]);
    }
}

// A multi-line edit: its whole text when that has an entry, else each line.
QString traduzLinhasOuTexto(const QString &componente, const QString &nativo, const Contexto &c)
{
    // The whole text is tried first. The method falls back to each line only when the whole text
    // had no different translation and TraduzLinhas is set; for example "A\nB" with no entry is
    // translated as "A" and "B".
    if (c.traduz(TraduzTextoEditor)) {
        const QString inteiro = c.texto(componente, nativo);
        if (inteiro != nativo || !c.traduz(TraduzLinhas))
            return inteiro;
    }
    // split keeps empty lines, so join restores the same line count.
    QStringList linhas = nativo.split(u'\n');
    for (QString &linha : linhas)
        linha = c.texto(componente, linha);
    return linhas.join(u'\n');
}

template<typename Editor>
void traduzLinhas(Editor *editor, const Contexto &c)
{
    const QString atual = editor->toPlainText();
    const QString nativo = nativoDe(editor, QByteArrayLiteral("linhas"), atual);
    const QString novo = traduzLinhasOuTexto(editor->objectName(), nativo, c);
    guarda(editor, QByteArrayLiteral("linhas"), nativo, novo);
    if (novo != atual)
        editor->setPlainText(novo);
}

// The group box whose items a radio button is, if it is one: a named group.
QGroupBox *grupoDeItens(const QObject *objeto)
{
    auto *botao = qobject_cast<const QRadioButton *>(objeto);
    auto *grupo = botao ? qobject_cast<QGroupBox *>(botao->parentWidget()) : nullptr;
    // Radio buttons of an unnamed group count as ordinary buttons, with a title under their own
    // name.
    return grupo && !grupo->objectName().isEmpty() ? grupo : nullptr;
}

void traduzWidget(QWidget *w, const QString &nome, const Contexto &c)
{
    // An empty tooltip is never looked up.
    if (c.traduz(TraduzDica) && !w->toolTip().isEmpty())
        traduzTexto(w, "dica", nome, c, [w] { return w->toolTip(); },
                    [w](const QString &novo) { w->setToolTip(novo); });

    if (c.traduz(TraduzTitulo)) {
        if (auto *rotulo = qobject_cast<QLabel *>(w)) {
            traduzTexto(w, "titulo", nome, c, [rotulo] { return rotulo->text(); },
                        [rotulo](const QString &novo) { rotulo->setText(novo); });
        } else if (auto *grupo = qobject_cast<QGroupBox *>(w)) {
            traduzTexto(w, "titulo", nome, c, [grupo] { return grupo->title(); },
                        [grupo](const QString &novo) { grupo->setTitle(novo); });
        } else if (auto *menu = qobject_cast<QMenu *>(w)) {
            traduzTexto(w, "titulo", nome, c, [menu] { return menu->title(); },
                        [menu](const QString &novo) { menu->setTitle(novo); });
        } else if (auto *botao = qobject_cast<QAbstractButton *>(w); botao && !grupoDeItens(w)) {
            traduzTexto(w, "titulo", nome, c, [botao] { return botao->text(); },
                        [botao](const QString &novo) { botao->setText(novo); });
        }
    }

    // This chain is separate from the title chain, so one widget can have both a title and its
    // content translated.
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (c.traduz(TraduzItens))
            traduzItensCombo(combo, c);
    } else if (auto *linha = qobject_cast<QLineEdit *>(w)) {
        if (c.traduz(TraduzTextoLinha))
            traduzTexto(w, "texto", nome, c, [linha] { return linha->text(); },
                        [linha](const QString &novo) { linha->setText(novo); });
    } else if (auto *plano = qobject_cast<QPlainTextEdit *>(w)) {
        // QPlainTextEdit does not derive from QTextEdit, so each needs its own branch.
        if (c.traduz(TraduzLinhas) || c.traduz(TraduzTextoEditor))
            traduzLinhas(plano, c);
    } else if (auto *rico = qobject_cast<QTextEdit *>(w)) {
        if (c.traduz(TraduzLinhas) || c.traduz(TraduzTextoEditor))
            traduzLinhas(rico, c);
    }
}

// The items of a radio group are its radio buttons, keyed under the group.
void traduzItemGrupo(QRadioButton *botao, const QString &grupo, const Contexto &c)
{
    // The component is the group's name, not the button's, so every item of one group shares a
    // key.
    traduzTexto(botao, "item", grupo, c, [botao] { return botao->text(); },
                [botao](const QString &novo) { botao->setText(novo); });
}

void traduzAcao(QAction *acao, const QString &nome, const Contexto &c)
{
    if (c.traduz(TraduzTitulo))
        traduzTexto(acao, "titulo", nome, c, [acao] { return acao->text(); },
                    [acao](const QString &novo) { acao->setText(novo); });
    if (c.traduz(TraduzDica)) {
        // An action without a tool tip of its own shows its text there; that
        // one follows the text and is not translated apart.
        if (acao->toolTip() != acao->iconText())
            traduzTexto(acao, "dica", nome, c, [acao] { return acao->toolTip(); },
                        [acao](const QString &novo) { acao->setToolTip(novo); });
        // An empty status tip is skipped, like an empty widget tooltip.
        if (!acao->statusTip().isEmpty())
            traduzTexto(acao, "dicastatus", nome, c, [acao] { return acao->statusTip(); },
                        [acao](const QString &novo) { acao->setStatusTip(novo); });
    }
}

void traduzObjeto(QObject *objeto, const Contexto &c)
{
    // This runs before the name check, so even an unnamed radio button of a named group gets its
    // item translated.
    if (QGroupBox *grupo = grupoDeItens(objeto); grupo && c.traduz(TraduzItens))
        traduzItemGrupo(static_cast<QRadioButton *>(objeto), grupo->objectName(), c);
    const QString nome = objeto->objectName();
    if (nome.isEmpty())
        return;
    if (auto *w = qobject_cast<QWidget *>(objeto))
        traduzWidget(w, nome, c);
    else if (auto *acao = qobject_cast<QAction *>(objeto))
        traduzAcao(acao, nome, c);
}

void percorre(QObject *pai, const Contexto &c)
{
    for (QObject *filho : pai->children()) {
        auto *w = qobject_cast<QWidget *>(filho);
        // Child top-level windows are skipped with their whole subtree; menus are also windows but
        // are walked as part of this one.
        if (w && w->isWindow() && !qobject_cast<QMenu *>(w))
            continue;
        traduzObjeto(filho, c);
        // Recursion covers the whole object tree, including actions held by widgets.
        percorre(filho, c);
    }
}

} // namespace

PropriedadesTraducao PropriedadesDaJanela(const QString &classe)
{
    // Class names match without regard to case.
    const auto e = [&classe](QLatin1StringView nome) {
        return classe.compare(nome, Qt::CaseInsensitive) == 0;
    };
    if (e(QLatin1StringView("Tnivelquelvar")) || e(QLatin1StringView("Testadia")))
        return TraduzDica | TraduzTitulo | TraduzItens | TraduzLinhas | TraduzTextoEditor
               | TraduzTextoLinha;
    if (e(QLatin1StringView("TForm2")))
        return TraduzDica | TraduzTitulo | TraduzLinhas | TraduzTextoEditor;
    if (e(QLatin1StringView("TForm3")) || e(QLatin1StringView("TForm4")))
        return TraduzDica | TraduzTitulo;
    if (e(QLatin1StringView("DesignerRelatorio")))
        return TraduzDica | TraduzTitulo | TraduzItens;
    // Unknown classes get no kinds of text, which makes TraduzJanela return at once.
    return 0;
}

void TraduzJanela(QWidget *janela, const QString &classe)
{
    TraduzJanela(janela, classe, PropriedadesDaJanela(classe), Dicionario::global());
}

void TraduzJanela(QWidget *janela, const QString &classe, PropriedadesTraducao propriedades,
                  const Dicionario &dicionario)
{
    // A null window or an empty set of kinds leaves everything untouched.
    if (!janela || propriedades == 0)
        return;
    const Contexto c{classe, dicionario, propriedades};
    // The window's own caption and hint are keyed by an empty component name.
    if (c.traduz(TraduzTitulo))
        traduzTexto(janela, "titulo", QString(), c, [janela] { return janela->windowTitle(); },
                    [janela](const QString &novo) { janela->setWindowTitle(novo); });
    if (c.traduz(TraduzDica) && !janela->toolTip().isEmpty())
        traduzTexto(janela, "dica", QString(), c, [janela] { return janela->toolTip(); },
                    [janela](const QString &novo) { janela->setToolTip(novo); });
    // The window's own texts come first, then every descendant in tree order.
    percorre(janela, c);
}

} // namespace niv
