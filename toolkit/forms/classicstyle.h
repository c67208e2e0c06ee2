#pragma once
// The programs' look: Qt's classic "Windows" style (etched group boxes, bevelled
// buttons, block progress bars), with its standard icons read only when first drawn.
// Qt reads them as soon as they are asked for, and a menu bar asks for one (the button
// shown when its menus do not fit) when it is made; reading Qt's pictures that way
// loads every image format plugin of the system, at every start.

#include <QProxyStyle>

namespace tk {

class ClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    ClassicStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The line under a window's menu bar as a band of whole device pixels, below the
    // menu titles: drawn as Qt draws it, on a screen scaled by 1.5 the titles cover
    // half of it and it stops short of the window's left edge.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // A group box's etched frame in bands of whole device pixels, alike on every side
    // on a scaled screen.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace tk
