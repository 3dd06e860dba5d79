/*
 * Builds the about dialog as a Qt view of TForm4, which holds the state and handlers. The
 * constructor lays out the picture, the version row, the module line, a link, a separator, the
 * memory row and the OK button, then translates the designed texts and centres the window. On each
 * show TForm4 recomputes its captions and sincroniza copies them into the two labels; the link and
 * the button call back into TForm4.
 */
#include "app/ui/about_box_widget.h"

#include "app/about_box.h"
#include "app/ui/about_picture.h"
#include "base/ui/window_placement.h"
#include "base/ui/window_translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace niv {

namespace {

// A label that works as a link: blue, underlined, a pointing hand, and a
// click on it runs `clicado`.
class RotuloLink : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> clicado;

protected:
    void mouseReleaseEvent(QMouseEvent *evento) override
    {
        QLabel::mouseReleaseEvent(evento);
        // A click counts only when the left button is released inside the label, so pressing and
        // dragging off it does nothing; an unset clicado is skipped.
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())
            && clicado)
            clicado();
    }
};

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, bool negrito = false)
{
    auto *label = new QLabel(texto, pai);
    label->setObjectName(QString::fromLatin1(nome));
    if (negrito) {
        QFont fonte = label->font();
        fonte.setBold(true);
        label->setFont(fonte);
    }
    return label;
}

} // namespace

JanelaSobre::JanelaSobre(TForm4 &formulario, QWidget *parent)
    : QDialog(parent), m_form(formulario)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Nivelamento Geométrico - Caderneta de Campo"));
    setFixedSize(407, 515);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);

    auto *image1 = rotulo(this, "Image1", QString());
    image1->setPixmap(FiguraSobre());
    // FiguraSobre paints at exactly 383 by 326, so the scaling only matters if the figure's size
    // changes.
    image1->setFixedSize(383, 326);
    image1->setScaledContents(true);
    layout->addWidget(image1, 0, Qt::AlignHCenter);

    auto *linhaVersao = new QHBoxLayout;
    linhaVersao->addWidget(rotulo(this, "versao", QStringLiteral("Versão"), true));
    m_label7 = rotulo(this, "Label7", QString(), true);
    linhaVersao->addWidget(m_label7);
    linhaVersao->addStretch();
    layout->addLayout(linhaVersao);

    layout->addWidget(rotulo(this, "Label1", QStringLiteral("Módulo de Nivelamento Geométrico")));

    auto *link = new RotuloLink(QStringLiteral("www.example.com"), this);
    link->setObjectName(QStringLiteral("LMDSimpleLabel2"));
    link->setToolTip(QStringLiteral("Visite a página do fabricante"));
    QPalette cores = link->palette();
    cores.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(cores);
    QFont sublinhado = link->font();
    sublinhado.setUnderline(true);
    link->setFont(sublinhado);
    link->setCursor(Qt::PointingHandCursor);
    // The text is read at click time, so the link opens whatever the label shows after
    // translation.
    link->clicado = [this, link] { m_form.LMDSimpleLabel2Click(link->text()); };
    layout->addWidget(link);

    auto *bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameShape(QFrame::HLine);
    bevel1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bevel1);

    auto *linhaMemoria = new QHBoxLayout;
    linhaMemoria->addWidget(rotulo(this, "Label3", QStringLiteral("Memória Disponível:")));
    m_label5 = rotulo(this, "Label5", QString());
    linhaMemoria->addWidget(m_label5);
    linhaMemoria->addStretch();
    layout->addLayout(linhaMemoria);
    layout->addStretch();

    auto *linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch();
    auto *button1 = new QPushButton(QStringLiteral("OK"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, [this] {
        m_form.Button1Click();
        // Button1Click sets ModalResult to 1, so OK closes the dialog with result 1; a result left
        // at 0 would keep it open.
        if (m_form.ModalResult != 0)
            done(m_form.ModalResult);
    });
    linhaBotao->addWidget(button1);
    layout->addLayout(linhaBotao);

    // Translation runs once every widget exists; centring follows the fixed size, so the position
    // uses the final dimensions.
    TraduzJanela(this, QStringLiteral("TForm4"));
    CentraNaTela(this, parent);
}

void JanelaSobre::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // FormShow reads the memory and the version afresh on every show, not once at construction.
    m_form.FormShow();
    sincroniza();
}

void JanelaSobre::sincroniza()
{
    // Until the first show both labels stay empty, as built.
    m_label5->setText(m_form.Label5.caption);
    m_label7->setText(m_form.Label7.caption);
}

} // namespace niv
