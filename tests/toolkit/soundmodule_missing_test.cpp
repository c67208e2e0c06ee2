// Without its sound module (a broken install) a program keeps running: every sound is
// the X bell, and the log says once why.
#include "toolkit/media/sound.h"
#include "toolkit/media/soundmoduleloader.h"
#include "toolkit/media/soundplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

TEST(MissingSoundModule, ringsTheXBellAndSaysSoOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Set before any sound: this executable has loaded no module yet.
    tk::setSoundModuleFolder(folder.path());
    QFile module(tk::soundModulePath());
    ASSERT_TRUE(module.open(QIODevice::WriteOnly)) << "a file that is no library, where the module belongs";
    module.write("not a shared library");
    module.close();

    ASSERT_EQ(tk::setSoundSink(nullptr), nullptr);
    const QtMessageHandler before = qInstallMessageHandler(recordWarnings);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(tk::PlaySound("ok.wav"));
        QElapsedTimer waited;
        waited.start();
        // Loading is tried once, on a thread of its own.
        while (warnings.isEmpty() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
    }
    EXPECT_EQ(tk::SoundPlayer::instance().module(), nullptr);
    tk::SoundPlayer::instance().finish();
    qInstallMessageHandler(before);

    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.front().contains(tk::soundModulePath())) << warnings.front().toStdString();
}

} // namespace
