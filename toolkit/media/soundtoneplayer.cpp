/*
 * Synthesises a tone once and plays it from memory through a Qt audio sink. The constructor fills
 * samples_, which buffer_ then reads from; each play() rewinds that buffer, starts the sink and
 * arms a timer whose timeout calls stop().
 */
#include "toolkit/media/soundtoneplayer.h"

#include "toolkit/rules/soundtone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>

namespace tk {

SoundTonePlayer::SoundTonePlayer(QObject* parent)
    : QObject(parent)
{
    const ToneShape shape;
    const std::vector<std::int16_t> tone = synthesiseTone(shape);
    samples_ = QByteArray(reinterpret_cast<const char*>(tone.data()),
                          static_cast<qsizetype>(tone.size() * sizeof(std::int16_t)));
    buffer_.setBuffer(&samples_);
    closeWhenPlayed_.setSingleShot(true);
    // The tone's length, and as long again for what the server buffers.
    closeWhenPlayed_.setInterval(static_cast<int>(2000 * shape.lengthSeconds) + 500);
    connect(&closeWhenPlayed_, &QTimer::timeout, this, &SoundTonePlayer::stop);
}

bool SoundTonePlayer::play()
{
    // Stopping first closes the buffer, so that it can be opened again, and disarms the previous
    // play's timer, which could otherwise cut the new tone short.
    stop();
    // Made on the first play that finds an output, then kept for later ones.
    if (!sink_) {
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(ToneShape{}.sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = new QAudioSink(output, format, this);
    }
    buffer_.open(QIODevice::ReadOnly);
    buffer_.seek(0);
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        stop();
        return false;
    }
    closeWhenPlayed_.start();
    return true;
}

void SoundTonePlayer::stop()
{
    closeWhenPlayed_.stop();
    if (sink_ && sink_->state() != QAudio::StoppedState)
        sink_->stop();
    buffer_.close();
}

} // namespace tk
