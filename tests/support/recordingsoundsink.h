#pragma once
// A sound sink for tests: records every sound asked for, in order, and plays nothing.

#include "toolkit/media/sound.h"

#include <QString>

#include <vector>

namespace tk::test {

class RecordingSoundSink : public SoundSink {
public:
    // Installs itself; the destructor puts the previous sink back.
    RecordingSoundSink();
    ~RecordingSoundSink() override;
    RecordingSoundSink(const RecordingSoundSink&) = delete;
    RecordingSoundSink& operator=(const RecordingSoundSink&) = delete;

    void play(const QString& fileName) override;

    std::vector<QString> played;

private:
    SoundSink* previous_;
};

} // namespace tk::test
