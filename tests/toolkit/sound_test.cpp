#include "toolkit/media/sound.h"

#include "tests/support/recordingsoundsink.h"
#include "tests/support/soundeffects.h"
#include "testwav.h"
#include "toolkit/media/soundeffectloader.h"
#include "toolkit/media/soundplayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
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

// Runs in the temporary folder, as the programs run in the folder of their sounds.
class RealPlayer : public testing::Test {
protected:
    QTemporaryDir folder;
    QString previous = QDir::currentPath();

    void SetUp() override
    {
        // No sound server, also on a desktop: nothing is heard, and a started effect
        // reports itself playing until it is stopped.
        qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        writeFile("ok.wav", tk::test::makeWav());
        auto truncated = tk::test::makeWav();
        truncated.resize(truncated.size() / 2);
        writeFile("cut.wav", truncated);
        writeFile("text.wav", {'h', 'e', 'l', 'l', 'o'});
        QDir().mkdir("folder.wav");
        ASSERT_EQ(::mkfifo("pipe.wav", 0600), 0);
    }
    void TearDown() override { QDir::setCurrent(previous); }
};

TEST_F(RealPlayer, looksUpBareNamesInTheWorkingDirectoryAndChecksEachFile)
{
    const struct {
        const char* name;
        bool playable;
    } files[] = {{"ok.wav", true},      {"cut.wav", false},  {"text.wav", false}, {"missing.wav", false},
                 {"folder.wav", false}, {"pipe.wav", false}, {"", false}};
    for (const auto& f : files)
        EXPECT_EQ(tk::SoundPlayer::isPlayable(tk::SoundPlayer::resolve(f.name)), f.playable) << f.name;
    EXPECT_EQ(tk::SoundPlayer::resolve("ok.wav"), QDir(folder.path()).filePath("ok.wav"));
}

TEST_F(RealPlayer, neverFailsAndCreatesTheEffectOnlyForAPlayableSound)
{
    ASSERT_EQ(tk::setSoundSink(nullptr), nullptr);
    const auto effects = [] { return tk::test::soundEffects().size(); };
    const auto before = effects();
    for (const char* bad : {"missing.wav", "cut.wav", "text.wav", "folder.wav", "pipe.wav"})
        EXPECT_NO_THROW(tk::PlaySound(bad)) << bad;
    EXPECT_EQ(effects(), before) << "bad files sound the default sound, not the effect";
    EXPECT_NO_THROW(tk::PlaySound("ok.wav"));
    EXPECT_NO_THROW(tk::PlaySound("ok.wav"));
    EXPECT_NO_THROW(tk::PlaySound("missing.wav"));
    EXPECT_EQ(effects(), 1);
    EXPECT_TRUE(tk::test::soundEffectHolds(QDir(folder.path()).filePath("ok.wav")));
    QCoreApplication::processEvents();
}

} // namespace

namespace {

// Runs the event loop until the condition holds or two seconds have passed.
bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return condition();
}

// A program's sounds, named before its first paint.
class Preloaded : public RealPlayer {
protected:
    tk::SoundPlayer& player = tk::SoundPlayer::instance();

    void SetUp() override
    {
        RealPlayer::SetUp();
        writeFile("cow.wav", tk::test::makeWav({.frames = 400}));
        ASSERT_EQ(tk::setSoundSink(nullptr), nullptr);
        tk::preloadSounds({"ok.wav", "cow.wav", "cut.wav", "missing.wav"});
        QWidget window;
        window.show();
        ASSERT_TRUE(eventually([&] { return player.preloading(); })) << "loading starts after the first paint";
        ASSERT_TRUE(eventually([&] { return !player.preloading(); }));
    }
    QObject* ready(const char* name) { return player.readyEffect(tk::SoundPlayer::resolve(name)); }
    static bool playing(QObject* effect) { return effect && effect->property("playing").toBool(); }
};

TEST_F(Preloaded, holdsOneReadyEffectForEachPlayableFileBeforeTheFirstSound)
{
    EXPECT_NE(ready("ok.wav"), nullptr);
    EXPECT_NE(ready("cow.wav"), nullptr);
    EXPECT_NE(ready("ok.wav"), ready("cow.wav"));
    EXPECT_EQ(ready("cut.wav"), nullptr);
    EXPECT_EQ(ready("missing.wav"), nullptr);
}

TEST_F(Preloaded, aNewSoundCutsOffTheOneStillPlayingAndPlaysFromItsReadyEffect)
{
    QObject* ok = ready("ok.wav");
    QObject* cow = ready("cow.wav");
    tk::PlaySound("ok.wav");
    EXPECT_TRUE(playing(ok));
    tk::PlaySound("cow.wav");
    EXPECT_FALSE(playing(ok));
    EXPECT_TRUE(playing(cow));
    EXPECT_EQ(ready("cow.wav"), cow) << "a switch loads nothing anew";
    tk::PlaySound("missing.wav");
    EXPECT_FALSE(playing(cow)) << "the default sound cuts it off too";
}

TEST_F(Preloaded, checksEachFileAtPlayTimeAndNeverPlaysAStaleOne)
{
    QObject* before = ready("ok.wav");
    tk::PlaySound("ok.wav");
    EXPECT_EQ(ready("ok.wav"), before) << "an unchanged file keeps its effect";

    // Rewritten with other samples since it was loaded: loaded anew, from a new URL.
    const QUrl oldSource = before->property("source").toUrl();
    writeFile("ok.wav", tk::test::makeWav({.rate = 11025, .frames = 300}));
    tk::PlaySound("ok.wav");
    QObject* after = ready("ok.wav");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->property("source").toUrl(), oldSource);
    EXPECT_TRUE(playing(after));
    EXPECT_TRUE(tk::test::soundEffectHolds(QDir(folder.path()).filePath("ok.wav")));

    // Spoilt after loading: the default sound, not what was loaded.
    QObject* cow = ready("cow.wav");
    writeFile("cow.wav", {'n', 'o', 'p', 'e'});
    tk::PlaySound("cow.wav");
    EXPECT_FALSE(playing(cow));
    EXPECT_FALSE(playing(ready("cow.wav")));

    // Gone, and back as a playable file that was not there at loading.
    QFile::remove("ok.wav");
    tk::PlaySound("ok.wav");
    EXPECT_FALSE(playing(ready("ok.wav")));
    writeFile("cut.wav", tk::test::makeWav());
    tk::PlaySound("cut.wav");
    EXPECT_TRUE(playing(ready("cut.wav")));
}

TEST(SoundPreload, aSoundAskedForWhileLoadingPlaysOnceLoadedAndOnlyTheLatest)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/native"); // a started effect then stays playing
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    writeFile("first.wav", tk::test::makeWav());
    writeFile("second.wav", tk::test::makeWav({.frames = 200}));
    ASSERT_EQ(tk::setSoundSink(nullptr), nullptr);
    tk::SoundPlayer& player = tk::SoundPlayer::instance();
    player.preload({"first.wav", "second.wav"});
    ASSERT_TRUE(player.preloading());
    tk::PlaySound("first.wav");
    tk::PlaySound("second.wav");
    EXPECT_TRUE(eventually([&] { return !player.preloading(); }));
    const auto effect = [&](const char* name) { return player.readyEffect(tk::SoundPlayer::resolve(name)); };
    ASSERT_NE(effect("second.wav"), nullptr);
    EXPECT_TRUE(effect("second.wav")->property("playing").toBool());
    EXPECT_FALSE(effect("first.wav")->property("playing").toBool());
    QDir::setCurrent(previous);
}

} // namespace

namespace {

// With no sound server neither the theme's bell nor our tone can be played: the module
// says so (the player then rings the X bell) rather than waiting for a server.
TEST(DefaultSound, withNoSoundServerTheModuleReportsThatNothingCouldBePlayed)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    const tk::SoundModule* module = tk::soundModule();
    ASSERT_NE(module, nullptr);
    module->prepare();
    EXPECT_FALSE(module->playDefaultSound());
    EXPECT_FALSE(module->playDefaultSound()) << "and again, without trying the server anew";
    module->stopDefaultSound();
}

} // namespace
