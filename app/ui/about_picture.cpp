/*
 * Paints the about box's picture in code: a landscape, a levelling staff on the right, a level on
 * its tripod on the left and a dashed line of sight between them. FiguraSobre paints onto a 383 by
 * 326 pixmap in that order, so later shapes cover earlier ones; the helpers share only the painter
 * and the size constants.
 */
#include "app/ui/about_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace niv {

namespace {

constexpr int largura = 383;
constexpr int altura = 326;
// The sky fills rows 0 to 214 and the field rows 214 to 326, so together they cover the whole
// figure.
constexpr int horizonte = 214;

void desenhaPaisagem(QPainter &p)
{
    QLinearGradient ceu(0, 0, 0, horizonte);
    ceu.setColorAt(0, QColor(0x7f, 0xb2, 0xe0));
    ceu.setColorAt(1, QColor(0xe4, 0xf0, 0xf8));
    p.fillRect(QRect(0, 0, largura, horizonte), ceu);

    QPainterPath morros;
    morros.moveTo(0, horizonte);
    // The hill outline runs from the horizon's left end through (170, 196) to (383, 188) and
    // closes along the horizon.
    morros.cubicTo(60, 168, 120, 176, 170, 196);
    morros.cubicTo(220, 170, 300, 160, largura, 188);
    morros.lineTo(largura, horizonte);
    morros.closeSubpath();
    p.fillPath(morros, QColor(0x9c, 0xb8, 0x8c));

    QLinearGradient campo(0, horizonte, 0, altura);
    campo.setColorAt(0, QColor(0x8d, 0xb0, 0x5a));
    campo.setColorAt(1, QColor(0x5e, 0x7f, 0x34));
    p.fillRect(QRect(0, horizonte, largura, altura - horizonte), campo);
}

void desenhaMira(QPainter &p, int x, int base, int topo)
{
    const int larguraMira = 16;
    // The body spans from topo down to base; with the call in FiguraSobre, y 40 to 250.
    const QRect corpo(x, topo, larguraMira, base - topo);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(0xfb, 0xfb, 0xf2));
    p.drawRect(corpo);
    // The staff's E-shaped centimetre marks, black and red by alternate
    // decimetres.
    for (int y = base - 4, n = 0; y > topo + 4; y -= 5, ++n) {
        // Marks are 5 pixels apart from base minus 4 upward, stopping at topo plus 4: mark n is
        // full width when n is a multiple of 10, 8 wide when even, absent when odd, and each run
        // of ten swaps colour; mark 0 at y 246 is black, mark 10 at y 196 red.
        const bool decimetro = (n / 10) % 2 == 0;
        const QColor cor = decimetro ? QColor(0x20, 0x20, 0x20) : QColor(0xc0, 0x20, 0x20);
        const int comprimento = n % 10 == 0 ? larguraMira - 2 : (n % 2 == 0 ? 8 : 0);
        if (comprimento > 0)
            p.fillRect(QRect(x + 1, y - 2, comprimento, 2), cor);
    }
    // The foot of the staff on its benchmark.
    p.setBrush(QColor(0x7a, 0x7a, 0x7a));
    p.drawEllipse(QPoint(x + larguraMira / 2, base + 2), 12, 3);
}

void desenhaNivel(QPainter &p, int x, int chao, int altura)
{
    // The tripod: three legs from the head to the ground.
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x2b), 5, Qt::SolidLine, Qt::RoundCap));
    // The head sits altura above the ground, and the legs end below chao, so they stand in the
    // field.
    const QPoint cabeca(x, chao - altura);
    p.drawLine(cabeca, QPoint(x - 44, chao + 14));
    p.drawLine(cabeca, QPoint(x + 40, chao + 16));
    p.setPen(QPen(QColor(0x6e, 0x45, 0x1f), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cabeca, QPoint(x + 6, chao + 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x3c, 0x3c));
    p.drawRect(QRect(cabeca.x() - 16, cabeca.y() - 4, 32, 6));

    // The instrument: the levelling base, the body and the telescope.
    p.setBrush(QColor(0x2d, 0x2d, 0x2d));
    p.drawRoundedRect(QRect(cabeca.x() - 12, cabeca.y() - 12, 24, 8), 2, 2);
    p.setBrush(QColor(0xe8, 0xc8, 0x2a));
    p.drawRoundedRect(QRect(cabeca.x() - 22, cabeca.y() - 34, 44, 22), 5, 5);
    p.setBrush(QColor(0x35, 0x35, 0x35));
    p.drawRoundedRect(QRect(cabeca.x() - 30, cabeca.y() - 32, 10, 10), 2, 2);
    p.drawRoundedRect(QRect(cabeca.x() + 20, cabeca.y() - 33, 12, 12), 2, 2);
    // The circular bubble on top.
    p.setBrush(QColor(0xa8, 0xd8, 0xa0));
    p.drawEllipse(QPoint(cabeca.x(), cabeca.y() - 38), 6, 3);
}

} // namespace

QPixmap FiguraSobre()
{
    QPixmap figura(largura, altura);
    figura.fill(Qt::white);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    desenhaPaisagem(p);

    const int chaoNivel = 268;
    const int alturaNivel = 96;
    const int xMira = 300;
    desenhaMira(p, xMira, 250, 40);
    desenhaNivel(p, 110, chaoNivel, alturaNivel);

    // The horizontal line of sight from the telescope to the staff.
    const int visada = chaoNivel - alturaNivel - 27;
    // Ground 268 minus height 96 puts the head at y 172; 27 higher, y 145, is the centre of both
    // side rectangles of the instrument, and x 142 is the right one's edge at 110 + 32, so the
    // line leaves the telescope and stops 2 pixels short of the staff at x 300.
    p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 1.5, Qt::DashLine));
    p.drawLine(QPoint(142, visada), QPoint(xMira - 2, visada));
    return figura;
}

} // namespace niv
