#pragma once
// An integer spin edit whose number cannot be typed: it is stepped only by its arrows
// and the arrow keys, one step at a time whatever modifier is held; Page Up, Page Down
// and the mouse wheel leave it as it is. Every key-down it receives is reported by
// keyDown(), so the form can handle it as its own, and it goes no further.

#include <QSpinBox>

namespace tk {

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace tk
