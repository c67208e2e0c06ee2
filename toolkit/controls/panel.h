#pragma once
// A panel: a container in the button face colour with an outer and an inner bevel
// ("none", "lowered" or "raised"; by default a raised outer and no inner bevel).

#include <QWidget>

namespace tk {

class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(QString bevelInner READ bevelInner WRITE setBevelInner)
public:
    explicit Panel(QWidget* parent = nullptr);

    QString bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(const QString& bevel);
    QString bevelInner() const { return bevelInner_; }
    void setBevelInner(const QString& bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void bevelsChanged();

    QString bevelOuter_ = QStringLiteral("raised");
    QString bevelInner_ = QStringLiteral("none");
};

} // namespace tk
