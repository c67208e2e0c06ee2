#include "camera/tcreditos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "toolkit/guard.h"

TCreditos* Creditos = nullptr;

namespace {

// The green check mark of the standard OK button, drawn for a 16 by 16 glyph at the
// given scale.
QPixmap checkMark(int scale)
{
    QPixmap glyph(16 * scale, 16 * scale);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.0, 12.5);
    tick.lineTo(13.5, 3.5);
    painter.setPen(QPen(QColor(0x00, 0x40, 0x00), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(0x00, 0xa0, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return glyph;
}

}  // namespace

TCreditos::TCreditos()
{
    setupUi(this);
    setupForm();
    QIcon okGlyph;
    okGlyph.addPixmap(checkMark(1));
    okGlyph.addPixmap(checkMark(2));
    BitBtn1->setIcon(okGlyph);

    tk::on(BitBtn1, &QPushButton::clicked, this, &TCreditos::BitBtn1Click);
}

void TCreditos::BitBtn1Click()
{
    setModalResult(1);
}
