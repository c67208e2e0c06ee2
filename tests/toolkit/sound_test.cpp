#include "toolkit/media/sound.h"

#include "tests/support/recordingsoundsink.h"
#include "testwav.h"
#include "toolkit/media/soundplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

namespace {

void writeFile(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// Runs the event loop until the condition holds or five seconds have passed.
bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return condition();
}

TEST(Sound, aRecordingSinkHearsEverySoundInOrderAndPutsThePreviousSinkBack)
{
    tk::test::RecordingSoundSink outer;
    {
        tk::test::RecordingSoundSink inner;
        tk::PlaySound("ok.wav");
        tk::PlaySound("uhoh.wav");
        EXPECT_EQ(inner.played, (std::vector<QString>{"ok.wav", "uhoh.wav"}));
    }
    tk::PlaySound("applause.wav");
    EXPECT_EQ(outer.played, (std::vector<QString>{"applause.wav"}));
}

// The real player, run in a temporary folder as the programs run in the folder of their
// sounds, with no sound server (also on a desktop): nothing is heard, nothing may hang.
class RealPlayer : public testing::Test {
protected:
    QTemporaryDir folder;
    QString previous = QDir::currentPath();
    tk::SoundPlayer& player = tk::SoundPlayer::instance();

    void SetUp() override
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        writeFile("ok.wav", tk::test::makeWav());
        writeFile("text.wav", {'h', 'e', 'l', 'l', 'o'});
        QDir().mkdir("folder.wav");
        ASSERT_EQ(::mkfifo("pipe.wav", 0600), 0);
        ASSERT_EQ(tk::setSoundSink(nullptr), nullptr);
    }
    void TearDown() override { QDir::setCurrent(previous); }
};

TEST_F(RealPlayer, looksUpBareNamesInTheWorkingDirectory)
{
    EXPECT_EQ(tk::SoundPlayer::resolve("ok.wav"), QDir(folder.path()).filePath("ok.wav"));
}

TEST_F(RealPlayer, loadsTheSoundModuleAfterTheFirstPaintAndNeverWaitsForIt)
{
    tk::preloadSounds({"ok.wav", "text.wav", "pipe.wav", "missing.wav"});
    EXPECT_EQ(player.module(), nullptr) << "nothing is loaded before the first paint";
    QWidget window;
    window.show();
    ASSERT_TRUE(eventually([&] { return player.module() != nullptr; })) << "loaded after the first paint";
    for (const char* name : {"ok.wav", "text.wav", "folder.wav", "pipe.wav", "missing.wav", ""})
        EXPECT_NO_THROW(tk::PlaySound(name)) << name;
    // Quitting ends the sound thread, which waits for nothing: joined within its patience,
    // or (on a machine too busy for that) left to end by itself, which it then does.
    const tk::SoundModule* module = player.module();
    player.finish();
    EXPECT_TRUE(eventually([&] { return module->finish(0); })) << "the sound thread ended";
    EXPECT_NO_THROW(tk::PlaySound("ok.wav")) << "a sound after the end is let go";
}

TEST_F(RealPlayer, aSoundAskedForBeforeAnyPreloadLoadsTheModule)
{
    EXPECT_NO_THROW(tk::PlaySound("ok.wav"));
    EXPECT_TRUE(eventually([&] { return player.module() != nullptr; }));
    player.finish();
}

} // namespace
