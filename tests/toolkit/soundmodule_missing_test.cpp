// Without its sound module (a broken install) a program keeps running: every sound is
// the desktop's default sound, and the log says once why.
#include "testwav.h"
#include "toolkit/media/sound.h"
#include "toolkit/media/soundeffectloader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

TEST(MissingSoundModule, soundsTheDefaultSoundAndSaysSoOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Set before any sound: this executable has loaded no module yet.
    tk::setSoundModuleFolder(folder.path());
    QFile module(tk::soundModulePath());
    ASSERT_TRUE(module.open(QIODevice::WriteOnly)) << "a file that is no library, where the module belongs";
    module.write("not a shared library");
    module.close();

    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto wav = tk::test::makeWav();
    QFile sound("ok.wav");
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write(reinterpret_cast<const char*>(wav.data()), static_cast<qint64>(wav.size()));
    sound.close();

    ASSERT_EQ(tk::setSoundSink(nullptr), nullptr);
    const QtMessageHandler before = qInstallMessageHandler(recordWarnings);
    EXPECT_EQ(tk::createSoundEffect(nullptr), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(tk::PlaySound("ok.wav"));
    qInstallMessageHandler(before);
    QDir::setCurrent(previous);

    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.front().contains(tk::soundModulePath())) << warnings.front().toStdString();
}

} // namespace
