#pragma once
// The animation control for an AVI clip: opened at its first activation, it takes the
// clip's frame size from its laid-out top-left corner and loops all frames at the clip's
// own rate while active, with the colour of the first frame's top-left pixel transparent;
// inactive, it rests on the first frame. Clicks pass through it.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace tk {

class Animate : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
    Q_PROPERTY(bool active READ active WRITE setActive)
public:
    explicit Animate(QWidget* parent = nullptr);

    // A bare name is looked up in the working directory when the clip is opened.
    QString fileName() const { return fileName_; }
    void setFileName(const QString& fileName);

    bool active() const { return timer_.isActive(); }
    // Opens the clip at the first activation; throws tk::Failure("Cannot open AVI") if it
    // cannot, and stays inactive. Setting the state it already has does nothing.
    void setActive(bool active);

    bool isOpen() const { return !frames_.empty(); }
    int currentFrame() const { return current_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // The time each frame stays, in milliseconds (0 before the clip is opened).
    int frameIntervalMs() const { return timer_.interval(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void open();
    void step();

    QString fileName_;
    std::vector<QImage> frames_;
    int current_ = 0;
    QTimer timer_;
};

} // namespace tk
