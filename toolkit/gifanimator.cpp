/*
 * Decodes a whole GIF up front and plays it with a timer that is armed anew for each frame.
 * Loading fills two parallel lists, frames and delays, which share the index current_; starting,
 * stepping and stopping move that index, and painting draws the frame it names.
 */
#include "toolkit/gifanimator.h"

#include "toolkit/framedelay.h"
#include "toolkit/guard.h"

#include <QImageReader>
#include <QPainter>

namespace tk {

GifAnimator::GifAnimator(QWidget* parent)
    : QWidget(parent)
{
    // Single-shot because each frame may have its own delay; step() arms it again.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GifAnimator::step);
}

void GifAnimator::setFileName(const QString& fileName)
{
    timer_.stop();
    fileName_ = fileName;
    frames_.clear();
    delays_.clear();
    loadError_.clear();
    current_ = 0;

    QImageReader reader(fileName, "gif");
    while (reader.canRead()) {
        const QImage frame = reader.read();
        // A frame that cannot be decoded ends the reading, but those before it stay playable.
        if (frame.isNull())
            break;
        // The reader gives the GIF's delay in hundredths already multiplied by 10.
        delays_.push_back(frameDelayMs(reader.nextImageDelay() / 10));
        frames_.push_back(frame);
    }
    if (frames_.empty())
        loadError_ = reader.errorString();
    updateGeometry();
    update();
}

void GifAnimator::setAnimate(bool animate)
{
    if (!animate) {
        timer_.stop();
        showFrame(0);
        return;
    }
    // A repeated start leaves a running animation where it is instead of rewinding it.
    if (timer_.isActive())
        return;
    // A failed load is reported only here, when playing is asked for.
    if (frames_.empty())
        throw Failure(QStringLiteral("Cannot play the animation %1: %2").arg(fileName_, loadError_).toStdString());
    showFrame(0);
    timer_.start(delays_.front());
}

void GifAnimator::step()
{
    const int next = current_ + 1;
    if (next < frameCount()) {
        showFrame(next);
        timer_.start(delays_[static_cast<std::size_t>(next)]);
        return;
    }
    // Past the last frame (with 3 frames, current_ 2 gives next 3) the first one shows again;
    // without loop_ the timer stays idle.
    showFrame(0);
    if (loop_) {
        timer_.start(delays_.front());
        return;
    }
    emit stopped();
}

void GifAnimator::showFrame(int frame)
{
    current_ = frame;
    update();
}

QSize GifAnimator::sizeHint() const
{
    return frames_.empty() ? QSize() : frames_.front().size();
}

void GifAnimator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!frames_.empty())
        painter.drawImage(QPoint(0, 0), frames_[static_cast<std::size_t>(current_)]);
}

} // namespace tk
