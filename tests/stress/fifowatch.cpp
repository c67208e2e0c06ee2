#include "tests/stress/fifowatch.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace stress {

FifoWatch::FifoWatch(const QString& path, bool watch)
{
    if (!watch)
        return;
    writer_ = std::thread([this, name = QFile::encodeName(path)] {
        while (!stop_) {
            // A non-blocking open for writing succeeds only while a reader has the pipe open.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                readerCame_ = true;
                ::close(fd); // the reader reads the end of the file and goes on
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

FifoWatch::~FifoWatch()
{
    stop_ = true;
    if (writer_.joinable())
        writer_.join();
}

} // namespace stress
