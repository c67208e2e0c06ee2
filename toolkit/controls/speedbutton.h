#pragma once
// A speed button: flat (an edge shows only under the mouse) or raised (a 3D button
// face), with a glyph left of, above or below its caption; never takes the focus.

#include "toolkit/controls/glyphbutton.h"

namespace tk {

class SpeedButton : public GlyphButton {
    Q_OBJECT
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    bool isFlat() const { return flat_; }
    void setFlat(bool flat);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool flat_ = false;
};

} // namespace tk
