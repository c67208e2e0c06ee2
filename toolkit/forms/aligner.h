#pragma once
// Keeps controls that carry the dynamic property `align` ("top", "bottom", "left",
// "right" or "client") glued to their parent's edges as the parent is resized: top
// and bottom ones keep their height, left and right ones their width, a client one
// fills what is left. The parent's contents margins (a panel's bevels) stay free.

#include <QObject>

class QWidget;

namespace tk {

class Aligner : public QObject {
    Q_OBJECT
public:
    // Gives every widget under root that has aligned children an aligner.
    static void installAll(QWidget* root);

    explicit Aligner(QWidget* parent);
    void arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* parent_;
};

} // namespace tk
