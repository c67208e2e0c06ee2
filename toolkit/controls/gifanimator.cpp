/*
 * Loads a GIF whole into two parallel lists, pictures and delays, and plays them with a timer that
 * is started anew for each frame. The running timer is itself the mark of a pass in progress;
 * there is no separate flag. The timeout leads to step, which shows the next frame or ends or
 * restarts the pass, and painting draws whichever frame current_ names.
 */
#include "toolkit/controls/gifanimator.h"

#include "toolkit/controls/accessible.h"
#include "toolkit/rules/failure.h"
#include "toolkit/rules/framedelay.h"
#include "toolkit/rules/gifdelays.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace tk {

GifAnimator::GifAnimator(QWidget* parent)
    : QWidget(parent)
{
    installAccessibility();
    // Each frame has its own delay, so step starts the timer again with the next one.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GifAnimator::step);
}

void GifAnimator::setFileName(const QString& fileName)
{
    // A timer left running over emptied lists would bring step to delays_.front() of an empty list
    // when looping.
    timer_.stop();
    fileName_ = fileName;
    frames_.clear();
    delays_.clear();
    loadError_.clear();
    current_ = 0;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        loadError_ = file.errorString();
        update();
        return;
    }
    const QByteArray bytes = file.readAll();
    // Qt decodes the pictures; the delays are read from the file as it gives them, since
    // the reader puts its own value in place of a zero delay.
    const std::vector<int> hundredths = gifFrameDelays(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    // Left unopened: QImageReader opens a closed device itself.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    // As named; probing would load every image format plugin of the system.
    reader.setAutoDetectImageFormat(false);
    while (reader.canRead()) {
        const QImage frame = reader.read();
        // A frame that fails to decode ends the loading, but the frames before it stay playable
        // and loadError_ stays empty.
        if (frame.isNull())
            break;
        const std::size_t index = frames_.size();
        // A frame beyond the delays found in the file counts as having a delay of 0. Both lists
        // grow together, so one index serves both.
        delays_.push_back(frameDelayMs(index < hundredths.size() ? hundredths[index] : 0));
        // Converted once here to the format that QPainter draws fastest, rather than at each
        // repaint.
        frames_.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
    if (timer_.isActive())
        return;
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
    showFrame(0);
    if (loop_) {
        timer_.start(delays_.front());
        return;
    }
    // The timer is at rest by now, so a slot may call setAnimate(true) to start another pass.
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
