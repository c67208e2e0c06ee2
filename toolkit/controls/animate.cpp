#include "toolkit/controls/animate.h"

#include "toolkit/avi/avireader.h"
#include "toolkit/controls/accessible.h"
#include "toolkit/rules/failure.h"

#include <QDir>
#include <QPainter>

#include <algorithm>

namespace tk {
namespace {

// Frames as images, with every pixel of the key colour (the first frame's top-left
// pixel) made transparent so the form shows through.
std::vector<QImage> toImages(const avi::Clip& clip)
{
    // An empty result marks an unusable clip, which open reports as a Failure.
    std::vector<QImage> images;
    if (clip.frames.empty() || clip.width <= 0 || clip.height <= 0)
        return images;
    const auto pixelCount = static_cast<std::size_t>(clip.width) * static_cast<std::size_t>(clip.height);
    // Every frame is measured before a pixel is read, so the key lookup and the row copies below
    // stay within their buffers.
    for (const auto& pixels : clip.frames) {
        if (pixels.size() < pixelCount)
            return images;
    }
    // The key comes from the first frame alone but applies to all; alpha is masked off so that
    // only colour is compared.
    const std::uint32_t key = clip.frames.front().front() & 0x00FFFFFFu;
    images.reserve(clip.frames.size());
    for (const auto& pixels : clip.frames) {
        QImage image(clip.width, clip.height, QImage::Format_ARGB32);
        for (int y = 0; y < clip.height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(y) * clip.width;
            for (int x = 0; x < clip.width; ++x)
                row[x] = (source[x] & 0x00FFFFFFu) == key ? 0u : (source[x] | 0xFF000000u);
        }
        images.push_back(std::move(image));
    }
    return images;
}

} // namespace

Animate::Animate(QWidget* parent)
    : QWidget(parent)
{
    installAccessibility();
    // It shows and never takes input: a clip larger than the place laid out for it leaves
    // every click to the controls it covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Animate::step);
}

void Animate::setFileName(const QString& fileName)
{
    fileName_ = fileName;
}

void Animate::open()
{
    avi::Clip clip;
    try {
        clip = avi::readFile(QDir::current().absoluteFilePath(fileName_).toStdString());
    } catch (const std::exception&) {
        // Whatever keeps the clip from being read (a bad file, no memory for it).
        throw Failure("Cannot open AVI");
    }
    std::vector<QImage> frames = toImages(clip);
    if (frames.empty())
        throw Failure("Cannot open AVI");
    frames_ = std::move(frames);
    const auto millis = std::clamp<std::int64_t>((clip.frameMicros + 500) / 1000, 1, 60000);
    timer_.setInterval(static_cast<int>(millis));

    // The control takes the clip's frame size from the top-left corner it was laid out at,
    // as the platform's animation control does; the dialog clips what runs past its edge.
    setGeometry(QRect(geometry().topLeft(), QSize(clip.width, clip.height)));
}

void Animate::setActive(bool active)
{
    if (active == this->active())
        return;
    if (!active) {
        timer_.stop();
        current_ = 0;
        update();
        return;
    }
    // Must come before the timer starts: if open throws, active() still reports false.
    if (!isOpen())
        open();
    timer_.start();
    update();
}

void Animate::step()
{
    if (frames_.empty())
        return;
    // Wraps to the start: with three frames, 2 is followed by 0.
    current_ = (current_ + 1) % frameCount();
    update();
}

void Animate::paintEvent(QPaintEvent*)
{
    if (frames_.empty())
        return;
    const QImage& frame = frames_[static_cast<std::size_t>(current_)];
    QRect where(QPoint(), frame.size());
    where.moveCenter(rect().center());
    QPainter painter(this);
    painter.drawImage(where.topLeft(), frame);
}

} // namespace tk
