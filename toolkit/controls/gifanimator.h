#pragma once
// Plays an animated GIF: frame 0 at rest; each request plays one pass, every frame for
// its own delay (frameDelayMs); a request during a pass is ignored. Without looping a
// pass ends by showing frame 0 again and emitting stopped() once. Frames are drawn at
// their own size from the top-left corner. A pass goes on while the control is hidden.

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace tk {

class GifAnimator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate)
    Q_PROPERTY(bool loop READ loop WRITE setLoop)
public:
    explicit GifAnimator(QWidget* parent = nullptr);

    // Decodes all frames and their delays at once (a resource path or a file). A file
    // that cannot be decoded leaves no frames, and the next request fails.
    QString fileName() const { return fileName_; }
    void setFileName(const QString& fileName);

    bool animate() const { return timer_.isActive(); }
    // true starts a pass unless one runs (throws tk::Failure when there is no frame to
    // play); false stops at once and rests on frame 0 without emitting stopped().
    void setAnimate(bool animate);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    int currentFrame() const { return current_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // The time each frame stays on screen, in milliseconds.
    const std::vector<int>& frameDelaysMs() const { return delays_; }
    QString loadError() const { return loadError_; }

    QSize sizeHint() const override;

signals:
    // A pass has ended and frame 0 shows again.
    void stopped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();
    void showFrame(int frame);

    QString fileName_;
    QString loadError_;
    std::vector<QImage> frames_;
    std::vector<int> delays_;
    int current_ = 0;
    bool loop_ = false;
    QTimer timer_;
};

} // namespace tk
