/*
 * Builds Pixora's windows for a test and gives tests a way to wait on them. The constructor
 * assembles the windows on the fixture's application, so derived fixtures can look up controls in
 * their member initialisers. The quick animation goes through a file in the fixture's temporary
 * folder, and processUntil keeps events flowing while a test waits.
 */
#include "tests/camera/pixorafixture.h"

#include "camera/pixoraprogram.h"
#include "camera/tfoto.h"
#include "toolkit/controls/gifanimator.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

// A 1 by 1 GIF of two frames, each held 5 hundredths of a second (50 ms).
// clang-format off
const unsigned char quickGif[] = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,  // screen, 2-colour table
    0x00, 0x00, 0x00, 0xff, 0xff, 0xff,                    // black, white
    0x21, 0xf9, 4, 0, 5, 0, 0, 0,                          // frame 0: 5/100 s
    0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
    0x21, 0xf9, 4, 0, 5, 0, 0, 0,                          // frame 1: 5/100 s
    0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
    0x3b,
};
// clang-format on

} // namespace

PixoraWindows::PixoraWindows()
{
    assemblePixora(app);
}

void PixoraWindows::useQuickAnimation()
{
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(folder_.isValid());
    const QString path = folder_.filePath(QStringLiteral("quick.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(quickGif), sizeof quickGif);
    // Closed before the animator reads it, so that the buffered bytes are on disk.
    file.close();
    auto* animator = control<tk::GifAnimator>(Foto, "RxGIFAnimator1");
    animator->setFileName(path);
    ASSERT_EQ(animator->frameCount(), 2);
}

bool processUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        // The condition is polled every 5 ms, so it has to bear being called many times.
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    check.start();
    // A condition that already holds returns without entering the loop.
    if (!done())
        loop.exec();
    // Asked once more, so the answer is the state at return, even after a timeout.
    return done();
}
