#pragma once
// A bevel: a lowered (or raised) 3D frame, box or line drawn in the control's rectangle.

#include <QWidget>

namespace tk {

class Bevel : public QWidget {
    Q_OBJECT
    // "frame", "box", "topline", "leftline", "bottomline", "rightline", "vline", "hline".
    Q_PROPERTY(QString shape READ shape WRITE setShape)
    Q_PROPERTY(bool raised READ raised WRITE setRaised)
public:
    explicit Bevel(QWidget* parent = nullptr);

    QString shape() const { return shape_; }
    void setShape(const QString& shape);
    bool raised() const { return raised_; }
    void setRaised(bool raised);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shape_ = QStringLiteral("box");
    bool raised_ = false;
};

} // namespace tk
