/*
 * Checks two lookups against real files in scratch folders: which decoded sound a library hands
 * back for a path, and which file a sound theme offers for a name. The library tests give their
 * WAV files different frame counts, so the count alone tells which file, or which state of a
 * rewritten one, was decoded. A path that yields no sound must give the fixture's own bell,
 * recognised by its pointer. The theme test builds a small tree of themes under two roots and runs
 * a table of lookups over it.
 */
#include "toolkit/media/soundlibrary.h"

#include "scratchfolder.h"
#include "testwav.h"
#include "toolkit/media/soundtheme.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The sound engine's scratch folder, with WAV files of the test's own.
class Folder : public tk::test::ScratchFolder {
public:
    void writeWav(const std::string& name, const tk::test::WavRecipe& recipe = {}) const
    {
        write(name, tk::test::makeWav(recipe));
    }
};

class Library : public testing::Test {
protected:
    Folder folder;
    // An empty sound is enough, since the tests compare the pointer and not the contents.
    std::shared_ptr<const tk::DecodedSound> bell = std::make_shared<tk::DecodedSound>();
    int defaultsMade = 0;
    // Declared last because its callback reaches bell and defaultsMade through this: both are
    // built before the library and outlive it.
    tk::SoundLibrary library{[this] {
        ++defaultsMade;
        return bell;
    }};
};

TEST_F(Library, playsEachFileAsDecodedAndMakesTheDefaultSoundOnlyWhenNeeded)
{
    folder.writeWav("ok.wav", {.frames = 100});
    folder.writeWav("cow.wav", {.frames = 200});
    library.preload({folder / "ok.wav", folder / "cow.wav", folder / "missing.wav"});
    EXPECT_EQ(defaultsMade, 0) << "a missing file in the preload makes no default sound";
    const auto ok = library.choose(folder / "ok.wav");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->frames(), 100u);
    // Compares pointers, so a second decoding would fail here even with equal samples.
    EXPECT_EQ(library.choose(folder / "ok.wav"), ok) << "played as decoded, not decoded again";
    EXPECT_EQ(library.choose(folder / "cow.wav")->frames(), 200u);
    EXPECT_EQ(defaultsMade, 0) << "the default sound is made only when it is needed";
    EXPECT_EQ(library.choose(folder / "missing.wav"), bell);
}

TEST_F(Library, looksAtEachFileAgainAndNeverPlaysAStaleOne)
{
    folder.writeWav("ok.wav", {.frames = 100});
    library.preload({folder / "ok.wav"});
    // Rewritten since: decoded anew.
    folder.writeWav("ok.wav", {.rate = 11025, .frames = 300});
    // The rewrite also changes the file's length, from 244 bytes (44 of header and 100 frames of
    // 2) to 644, so the two states differ even if both writes get the same timestamp.
    auto sound = library.choose(folder / "ok.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->frames(), 300u);
    EXPECT_EQ(sound->sampleRate, 11025);
    // Spoilt: the default sound.
    folder.write("ok.wav", std::string("nope"));
    EXPECT_EQ(library.choose(folder / "ok.wav"), bell);
    // Gone, then back.
    fs::remove(folder / "ok.wav");
    EXPECT_EQ(library.choose(folder / "ok.wav"), bell);
    folder.writeWav("ok.wav", {.frames = 50});
    EXPECT_EQ(library.choose(folder / "ok.wav")->frames(), 50u);
    // Two lookups fell back on the default, the spoilt file and the removed one, yet the callback
    // ran once.
    EXPECT_EQ(defaultsMade, 1) << "made once, kept for the run";
}

TEST(SoundTheme, findsTheBellAlongTheUsersThemeItsParentsAndTheFreedesktopTheme)
{
    Folder home;
    Folder system;
    system.write("freedesktop/index.theme", std::string("[Sound Theme]\nName=Default\nDirectories=stereo\n"));
    system.write("freedesktop/stereo/bell.oga", std::string("x"));
    system.write("freedesktop/stereo/message.oga", std::string("x"));
    system.write("ocean/index.theme", std::string("[Sound Theme]\nInherits=reef\nDirectories=stereo,5.1\n"));
    system.write("ocean/5.1/bell.wav", std::string("x"));
    system.write("ocean/stereo/message.ogg", std::string("x"));
    system.write("reef/index.theme", std::string("[Sound Theme]\nInherits=ocean\n")); // a cycle
    system.write("reef/stereo/complete.wav", std::string("x"));
    system.write("quiet/index.theme", std::string("[Sound Theme]\nInherits=freedesktop\n"));
    // An empty file with this ending turns the sound off: the lookup must stop here and not go on
    // to the bell of the inherited theme.
    system.write("quiet/stereo/bell.disabled", std::string(""));
    // This root has no index.theme for the theme: its one file must still be found as part of the
    // theme described under the other root.
    home.write("ocean/stereo/complete.oga", std::string("x"));
    const std::vector<fs::path> folders{home.root(), system.root()};

    const struct {
        const char* theme;
        const char* sound;
        std::string expected; // empty: none; "disabled": turned off
    } cases[] = {
        {"ocean", "message", system / "ocean/stereo/message.ogg"},
        {"ocean", "bell", system / "ocean/5.1/bell.wav"},
        {"ocean", "complete", home / "ocean/stereo/complete.oga"},
        {"reef", "message", system / "ocean/stereo/message.ogg"},
        {"none-such", "bell", system / "freedesktop/stereo/bell.oga"},
        {"", "message", system / "freedesktop/stereo/message.oga"},
        {"quiet", "bell", "disabled"},
        {"quiet", "message", system / "freedesktop/stereo/message.oga"},
        {"ocean", "dialog-error", ""},
    };
    for (const auto& c : cases) {
        const tk::ThemeSound found = tk::findThemeSound(folders, c.theme, c.sound);
        // Folds the three outcomes into one string, so a single comparison covers a file, a
        // disabled sound and none, which is an empty path.
        EXPECT_EQ(found.disabled ? std::string("disabled") : found.file.string(), c.expected)
            << c.theme << " " << c.sound;
    }
}

} // namespace
