#include "tests/support/recordingsoundsink.h"
#include "tests/support/soundeffects.h"
#include "testwav.h"
#include "toolkit/sound.h"
#include "toolkit/soundplayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    } files[] = {{"ok.wav", true}, {"cut.wav", false}, {"text.wav", false},
                 {"missing.wav", false}, {"folder.wav", false}, {"pipe.wav", false}, {"", false}};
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
