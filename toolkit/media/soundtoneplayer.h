#pragma once
// Plays our own tone (soundtone.h) on the default audio output, for a desktop that has
// no bell of its own. Part of the sound module: it needs Qt Multimedia.

#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace tk {

class SoundTonePlayer : public QObject {
public:
    explicit SoundTonePlayer(QObject* parent = nullptr);

    // False when there is no audio output to play it on.
    bool play();
    void stop();

private:
    QByteArray samples_;
    QBuffer buffer_;
    QAudioSink* sink_ = nullptr;
    // Closes the output once the tone has played out. The output is not closed when it
    // has been handed the last sample: the server still holds the end of the tone then.
    QTimer closeWhenPlayed_;
};

} // namespace tk
