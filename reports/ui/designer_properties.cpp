/*
 * A form panel that shows one named element's properties and the heights of the three bands, and
 * turns edits into undo commands. Mostra fills every editor with m_mostrando set, so the change
 * signals that filling fires are ignored by altera and alteraAltura; it also shows only the rows
 * that apply to the element's type. Each editor's signal gives altera a lambda that changes a copy
 * of the element. The copy is fitted into its band by EnquadraElemento and, if it differs, pushed
 * to the stack as one ComandoAlteraElementos. Band heights are capped and pushed as
 * ComandoAlturaBanda.
 */
#include "reports/ui/designer_properties.h"

#include "base/dictionary.h"
#include "reports/output/qt_fonts.h"
#include "reports/report_designer.h"
#include "reports/template_file.h"
#include "reports/ui/layout_commands.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>

namespace niv {

namespace {

// Index i of m_alturaBanda belongs to Bandas[i], in this order.
constexpr TipoBanda Bandas[] = {TipoBanda::Cabecalho, TipoBanda::Detalhe, TipoBanda::Rodape};

// The pipeline and field of a field element, as the field list shows them.
QString rotuloCampo(const QString &pipeline, const QString &campo)
{
    return pipeline + QStringLiteral(": ") + campo;
}

// The button shows the colour as uppercase hex. Its text is white on a colour with lightness under
// 128 and black otherwise, so it stays readable.
void mostraCor(QPushButton *botao, const Cor &cor)
{
    const QColor qcor = CorQt(cor);
    botao->setText(qcor.name(QColor::HexRgb).toUpper());
    QPalette paleta = botao->palette();
    paleta.setColor(QPalette::Button, qcor);
    paleta.setColor(QPalette::ButtonText, qcor.lightness() < 128 ? Qt::white : Qt::black);
    botao->setPalette(paleta);
    botao->setAutoFillBackground(true);
}

} // namespace

// Every editor is created, labelled and wired to altera before the closing Mostra(QString()),
// which hides all the element rows until an element is shown.
PainelPropriedades::PainelPropriedades(DesignerRelatorio &designer, QUndoStack &pilha, QWidget *parent)
    : QWidget(parent), m_designer(designer), m_pilha(pilha)
{
    setObjectName(QStringLiteral("propriedades"));
    m_formulario = new QFormLayout(this);
    m_formulario->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Each field under its label, so that the panel fits beside the page.
    m_formulario->setRowWrapPolicy(QFormLayout::WrapAllRows);

    m_nomeElemento = new QLabel(this);
    m_nomeElemento->setObjectName(QStringLiteral("nomeElemento"));
    linha("rotuloElemento", QStringLiteral("Elemento"), m_nomeElemento);

    m_texto = new QLineEdit(this);
    m_texto->setObjectName(QStringLiteral("texto"));
    m_texto->setMaxLength(limites_modelo::Texto);
    linha("rotuloTexto", QStringLiteral("Texto"), m_texto);
    // Text is saved once editing finishes, after passing through TextoGravavel, not on each
    // keystroke.
    connect(m_texto, &QLineEdit::editingFinished, this, [this] {
        const QString texto = TextoGravavel(m_texto->text(), false);
        altera([&texto](Elemento &e) { e.texto = texto; });
    });

    m_campo = new QComboBox(this);
    m_campo->setObjectName(QStringLiteral("campo"));
    for (const auto &campo : m_designer.Campos())
        m_campo->addItem(rotuloCampo(campo.pipeline, campo.campo), QStringList{campo.pipeline, campo.campo});
    linha("rotuloCampo", QStringLiteral("Campo"), m_campo);
    // activated fires only on a user's choice, not on setCurrentIndex. Data without exactly two
    // entries changes nothing.
    connect(m_campo, &QComboBox::activated, this, [this](int indice) {
        const QStringList escolhido = m_campo->itemData(indice).toStringList();
        if (escolhido.size() == 2)
            altera([&escolhido](Elemento &e) {
                e.pipeline = escolhido[0];
                e.campo = escolhido[1];
            });
    });

    // Positions and sizes accept 0 to 2000 mm with three decimals. valueChanged also fires on
    // setValue in Mostra, which m_mostrando covers.
    m_esquerda = medida("esquerda", 0, 2000, 3);
    linha("rotuloEsquerda", QStringLiteral("Esquerda (mm)"), m_esquerda);
    connect(m_esquerda, &QDoubleSpinBox::valueChanged, this, [this](double v) { altera([v](Elemento &e) { e.esquerda = v; }); });
    m_topo = medida("topo", 0, 2000, 3);
    linha("rotuloTopo", QStringLiteral("Topo (mm)"), m_topo);
    connect(m_topo, &QDoubleSpinBox::valueChanged, this, [this](double v) { altera([v](Elemento &e) { e.topo = v; }); });
    m_largura = medida("largura", 0, 2000, 3);
    linha("rotuloLargura", QStringLiteral("Largura (mm)"), m_largura);
    connect(m_largura, &QDoubleSpinBox::valueChanged, this, [this](double v) { altera([v](Elemento &e) { e.largura = v; }); });
    m_altura = medida("altura", 0, 2000, 3);
    linha("rotuloAltura", QStringLiteral("Altura (mm)"), m_altura);
    connect(m_altura, &QDoubleSpinBox::valueChanged, this, [this](double v) { altera([v](Elemento &e) { e.altura = v; }); });

    // Font size accepts 1 to 72 with one decimal, stepping by 1.
    m_tamanhoFonte = medida("tamanhoFonte", 1, 72, 1);
    linha("rotuloTamanhoFonte", QStringLiteral("Tamanho da fonte"), m_tamanhoFonte);
    connect(m_tamanhoFonte, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { altera([v](Elemento &e) { e.fonte.tamanho = v; }); });

    m_negrito = new QCheckBox(QStringLiteral("Negrito"), this);
    m_negrito->setObjectName(QStringLiteral("negrito"));
    m_formulario->addRow(m_negrito);
    // clicked comes only from the user, so setChecked in mostraElemento never reaches altera.
    connect(m_negrito, &QCheckBox::clicked, this, [this](bool v) { altera([v](Elemento &e) { e.fonte.negrito = v; }); });

    m_alinhamento = new QComboBox(this);
    m_alinhamento->setObjectName(QStringLiteral("alinhamento"));
    m_alinhamento->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita")});
    linha("rotuloAlinhamento", QStringLiteral("Alinhamento"), m_alinhamento);
    // The combo's index is cast straight to Alinhamento, and mostraElemento casts it back, so the
    // item order must follow the enum's order.
    connect(m_alinhamento, &QComboBox::activated, this,
            [this](int i) { altera([i](Elemento &e) { e.alinhamento = Alinhamento(i); }); });

    m_formato = new QComboBox(this);
    m_formato->setObjectName(QStringLiteral("formato"));
    // Editable so that any format can be typed; NoInsert keeps typed formats out of the list. The
    // first item, empty, clears the format.
    m_formato->setEditable(true);
    m_formato->setInsertPolicy(QComboBox::NoInsert);
    m_formato->addItems({QString(), QStringLiteral("#,0.00000;-#,0.00000"), QStringLiteral("#,0.00;-#,0.00"),
                         QStringLiteral("0.000")});
    m_formato->lineEdit()->setMaxLength(limites_modelo::Nome);
    linha("rotuloFormato", QStringLiteral("Formato de exibição"), m_formato);
    const auto alteraFormato = [this] {
        const QString formato = TextoGravavel(m_formato->currentText(), true);
        altera([&formato](Elemento &e) { e.formato = formato; });
    };
    // Both the typed and the chosen paths save the format. Saving the same value twice pushes
    // nothing, since altera compares the fitted copy with the element.
    connect(m_formato->lineEdit(), &QLineEdit::editingFinished, this, alteraFormato);
    connect(m_formato, &QComboBox::activated, this, alteraFormato);

    m_quebraLinhas = new QCheckBox(QStringLiteral("Quebrar linhas"), this);
    m_quebraLinhas->setObjectName(QStringLiteral("quebraLinhas"));
    m_formulario->addRow(m_quebraLinhas);
    connect(m_quebraLinhas, &QCheckBox::clicked, this, [this](bool v) { altera([v](Elemento &e) { e.quebraLinhas = v; }); });
    m_brancoQuandoZero = new QCheckBox(QStringLiteral("Em branco quando zero"), this);
    m_brancoQuandoZero->setObjectName(QStringLiteral("brancoQuandoZero"));
    m_formulario->addRow(m_brancoQuandoZero);
    connect(m_brancoQuandoZero, &QCheckBox::clicked, this,
            [this](bool v) { altera([v](Elemento &e) { e.brancoQuandoZero = v; }); });

    m_corTexto = botaoCor("corTexto");
    linha("rotuloCorTexto", QStringLiteral("Cor do texto"), m_corTexto);
    connect(m_corTexto, &QPushButton::clicked, this, [this] {
        escolheCor([](Elemento &e) -> Cor & { return e.fonte.cor; }, Traduz(QStringLiteral("Cor do texto")));
    });
    m_corPincel = botaoCor("corPincel");
    linha("rotuloCorPincel", QStringLiteral("Cor de fundo"), m_corPincel);
    connect(m_corPincel, &QPushButton::clicked, this, [this] {
        escolheCor([](Elemento &e) -> Cor & { return e.corPincel; }, Traduz(QStringLiteral("Cor de fundo")));
    });
    m_corCaneta = botaoCor("corCaneta");
    linha("rotuloCorCaneta", QStringLiteral("Cor da linha"), m_corCaneta);
    connect(m_corCaneta, &QPushButton::clicked, this, [this] {
        escolheCor([](Elemento &e) -> Cor & { return e.corCaneta; }, Traduz(QStringLiteral("Cor da linha")));
    });

    const char *nomes[] = {"alturaCabecalho", "alturaDetalhe", "alturaRodape"};
    const char *rotulos[] = {"rotuloAlturaCabecalho", "rotuloAlturaDetalhe", "rotuloAlturaRodape"};
    const QString textos[] = {QStringLiteral("Altura do cabeçalho (mm)"), QStringLiteral("Altura do detalhe (mm)"),
                              QStringLiteral("Altura do rodapé (mm)")};
    // One spin box per band, each bound to its band so that a change goes to alteraAltura for that
    // band.
    for (int i = 0; i < 3; ++i) {
        m_alturaBanda[i] = medida(nomes[i], 0, 2000, 3);
        linha(rotulos[i], textos[i], m_alturaBanda[i]);
        const TipoBanda banda = Bandas[i];
        connect(m_alturaBanda[i], &QDoubleSpinBox::valueChanged, this,
                [this, banda](double v) { alteraAltura(banda, v); });
    }
    Mostra(QString());
}

int PainelPropriedades::LarguraNecessaria() const
{
    // Each label and field is a row of its own, so the widest of them, hidden
    // or not, sets the width.
    int largura = 0;
    // Only direct children count. Every label and editor here is created with this panel as parent
    // and so qualifies.
    for (const QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        largura = std::max(largura, std::max(w->minimumSizeHint().width(), w->minimumWidth()));
    const QMargins margens = m_formulario->contentsMargins();
    return largura + margens.left() + margens.right();
}

void PainelPropriedades::linha(const char *nomeRotulo, const QString &rotulo, QWidget *campo)
{
    auto *label = new QLabel(rotulo, this);
    label->setObjectName(QString::fromLatin1(nomeRotulo));
    label->setBuddy(campo);
    m_formulario->addRow(label, campo);
}

// Spin boxes with more than one decimal step by 0.1 and the others by 1.
QDoubleSpinBox *PainelPropriedades::medida(const char *nome, double minimo, double maximo, int decimais)
{
    auto *caixa = new QDoubleSpinBox(this);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setRange(minimo, maximo);
    caixa->setDecimals(decimais);
    caixa->setSingleStep(decimais > 1 ? 0.1 : 1);
    // Measures are written with "." whatever the system's language.
    caixa->setLocale(QLocale::c());
    // One change when the user is done typing, not one a keystroke.
    caixa->setKeyboardTracking(false);
    return caixa;
}

QPushButton *PainelPropriedades::botaoCor(const char *nome)
{
    auto *botao = new QPushButton(this);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setAutoDefault(false);
    return botao;
}

void PainelPropriedades::Mostra(const QString &nome)
{
    m_mostrando = true;
    m_nome = nome;
    const LayoutRelatorio &layout = m_designer.Layout();
    mostraElemento(nome.isEmpty() ? nullptr : layout.Procura(nome));
    // The maximum is set before the value and is never below the band's current height, so a band
    // already taller than AlturaMaximaBanda allows is not cut down just by being shown.
    for (int i = 0; i < 3; ++i) {
        m_alturaBanda[i]->setMaximum(std::max(AlturaMaximaBanda(layout, Bandas[i]), layout.BandaDo(Bandas[i]).altura));
        m_alturaBanda[i]->setValue(layout.BandaDo(Bandas[i]).altura);
    }
    m_mostrando = false;
}

void PainelPropriedades::mostraElemento(const Elemento *e)
{
    // The text row is for labels only, and the field, format and blank-when-zero rows for fields
    // only. Position and size rows are for any element, and font rows for text elements. The line
    // colour is for anything not text and the fill colour only for rectangles. With no element
    // only the name and band heights show.
    const bool texto = e && ElementoDeTexto(e->tipo);
    const bool campo = e && e->tipo == TipoElemento::Campo;
    const bool rotulo = e && e->tipo == TipoElemento::Rotulo;
    const bool traco = e && !texto;
    const auto mostra = [this](QWidget *w, bool visivel) { m_formulario->setRowVisible(w, visivel); };
    mostra(m_texto, rotulo);
    mostra(m_campo, campo);
    for (QWidget *w : {static_cast<QWidget *>(m_esquerda), static_cast<QWidget *>(m_topo),
                       static_cast<QWidget *>(m_largura), static_cast<QWidget *>(m_altura)})
        mostra(w, e != nullptr);
    for (QWidget *w : {static_cast<QWidget *>(m_tamanhoFonte), static_cast<QWidget *>(m_negrito),
                       static_cast<QWidget *>(m_alinhamento), static_cast<QWidget *>(m_quebraLinhas),
                       static_cast<QWidget *>(m_corTexto)})
        mostra(w, texto);
    mostra(m_formato, campo);
    mostra(m_brancoQuandoZero, campo);
    mostra(m_corCaneta, traco);
    mostra(m_corPincel, e && e->tipo == TipoElemento::Retangulo);
    if (!e) {
        m_nomeElemento->clear();
        return;
    }
    m_nomeElemento->setText(e->nome);
    // Every editor is filled, hidden or not, so a row that appears later never shows a stale
    // value.
    m_texto->setText(e->texto);
    if (campo) {
        int indice = m_campo->findData(QStringList{e->pipeline, e->campo});
        if (indice < 0) {
            // A template may name a field no pipeline declares: it prints
            // nothing, and the list shows it as it is.
            m_campo->addItem(rotuloCampo(e->pipeline, e->campo), QStringList{e->pipeline, e->campo});
            indice = m_campo->count() - 1;
        }
        m_campo->setCurrentIndex(indice);
    }
    m_esquerda->setValue(e->esquerda);
    m_topo->setValue(e->topo);
    m_largura->setValue(e->largura);
    m_altura->setValue(e->altura);
    m_tamanhoFonte->setValue(e->fonte.tamanho);
    m_negrito->setChecked(e->fonte.negrito);
    m_alinhamento->setCurrentIndex(int(e->alinhamento));
    m_formato->setCurrentText(e->formato);
    m_quebraLinhas->setChecked(e->quebraLinhas);
    m_brancoQuandoZero->setChecked(e->brancoQuandoZero);
    mostraCor(m_corTexto, e->fonte.cor);
    mostraCor(m_corPincel, e->corPincel);
    mostraCor(m_corCaneta, e->corCaneta);
}

void PainelPropriedades::altera(const std::function<void(Elemento &)> &muda)
{
    // Ignored while Mostra fills the editors or when no element is named. An element that has
    // vanished, or has no band, is also left alone.
    if (m_mostrando || m_nome.isEmpty())
        return;
    LayoutRelatorio &layout = m_designer.Layout();
    const Elemento *atual = layout.Procura(m_nome);
    const auto posicao = layout.Localiza(m_nome);
    if (!atual || !posicao)
        return;
    Elemento novo = *atual;
    muda(novo);
    // Each change is fitted into the element's band before comparing, so one command holds the
    // edit and any adjustment fitting made.
    novo = EnquadraElemento(layout, posicao->banda, std::move(novo));
    if (novo == *atual) {
        // What the user typed was kept within bounds back to what it was.
        Mostra(m_nome);
        return;
    }
    m_pilha.push(new ComandoAlteraElementos(layout, {{*atual, novo}}, QStringLiteral("Propriedade")));
}

void PainelPropriedades::escolheCor(const std::function<Cor &(Elemento &)> &acesso, const QString &titulo)
{
    const Elemento *atual = m_designer.Layout().Procura(m_nome);
    if (!atual)
        return;
    Elemento copia = *atual;
    // The accessor reads the current colour from a copy to open the dialog on it, then writes the
    // chosen colour in altera. Cancelling gives an invalid QColor and changes nothing.
    const QColor escolhida = QColorDialog::getColor(CorQt(acesso(copia)), this, titulo);
    if (!escolhida.isValid())
        return;
    altera([&](Elemento &e) { acesso(e) = Cor{escolhida.red(), escolhida.green(), escolhida.blue()}; });
}

void PainelPropriedades::alteraAltura(TipoBanda banda, double altura)
{
    if (m_mostrando)
        return;
    LayoutRelatorio &layout = m_designer.Layout();
    // The height is rounded, then capped at the larger of AlturaMaximaBanda and the current
    // height. A band already above the maximum can therefore keep its height or shrink, but not
    // grow. Example: a maximum of 40 and a current height of 50 turn 60 into 50, which pushes
    // nothing.
    altura = std::min(ArredondaMedida(altura), std::max(AlturaMaximaBanda(layout, banda), layout.BandaDo(banda).altura));
    if (altura == layout.BandaDo(banda).altura)
        return;
    m_pilha.push(new ComandoAlturaBanda(layout, banda, altura, QStringLiteral("Altura da banda")));
}

} // namespace niv
