#pragma once
// A flat push button drawn as an ellipse; it clicks only when the mouse button is
// released inside the ellipse, never takes the keyboard focus and is never a default
// or cancel button.

#include "toolkit/controls/glyphbutton.h"

namespace tk {

class OvalButton : public GlyphButton {
    Q_OBJECT
public:
    explicit OvalButton(QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tk
