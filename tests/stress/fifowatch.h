#pragma once
// Watches a named pipe while the program looks at it. Opening a pipe to read waits until
// a writer comes, so a program that opens one hangs; the watch plays the writer the
// moment a reader appears, which ends the wait, and remembers that a reader came. So a
// test of a program that would hang fails instead.

#include <QString>

#include <atomic>
#include <thread>

namespace stress {

class FifoWatch {
public:
    // Does nothing when `watch` is false, so that a table of files can use it for every case.
    FifoWatch(const QString& path, bool watch);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool readerCame() const { return readerCame_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerCame_{false};
    std::thread writer_;
};

} // namespace stress
