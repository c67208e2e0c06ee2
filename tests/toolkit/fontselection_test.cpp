// What fontconfig shows the program: only the stand-ins, with every rule of the user's
// configuration, and the fallback a text needs. A small machine of its own: a folder with
// the stand-ins' files and two more fonts, a configuration with a rendering rule, and the
// user's configuration with a rule and a folder of its own; the selection is made before
// the QApplication, as a program makes it.

#include "toolkit/forms/fontselection.h"

#include "scratchfolder.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/application.h"
#include "toolkit/rules/fontstandins.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

tk::test::ScratchFolder* machine = nullptr;
// A name that is no XML as it stands: the configuration names it inside its own.
const char* const machineConf = "the \"machine's\" <fonts> & rules.conf";

const FcChar8* fc(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// The files of the fonts of `family` in fontconfig's configuration.
std::vector<std::string> filesOf(FcConfig* config, const std::string& family)
{
    std::vector<std::string> files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, fc(family));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* fonts = FcFontList(config, pattern, wanted)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.emplace_back(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

std::set<std::string> familiesSeen()
{
    std::set<std::string> families;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* fonts = FcFontList(nullptr, all, wanted)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                families.insert(reinterpret_cast<const char*>(family));
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(all);
    return families;
}

std::string configuration(const std::string& fontFolder)
{
    return "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" + fontFolder + "</dir>\n<cachedir>" + (*machine / "cache")
           + "</cachedir>\n"
             "<match target=\"font\"><edit name=\"rgba\" mode=\"assign\"><const>bgr</const></edit>"
             "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit></match>\n"
             "<include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf</include>\n</fontconfig>\n";
}

// The machine: its fonts taken from the real machine's, linked into the fixture's folders.
void makeMachine()
{
    FcConfig* real = FcInitLoadConfigAndFonts();
    const auto link = [real](const std::string& family, const std::string& folder) {
        const std::vector<std::string> files = filesOf(real, family);
        if (files.empty()) {
            std::fprintf(stderr, "%s is not installed (scripts/setup.sh installs it)\n", family.c_str());
            std::exit(1);
        }
        std::filesystem::create_directories(*machine / folder);
        for (const std::string& file : files)
            std::filesystem::create_symlink(file, std::filesystem::path(*machine / folder)
                                                      / std::filesystem::path(file).filename());
    };
    for (const tk::FontStandIn& standIn : tk::fontStandIns)
        link(std::string(standIn.installed), "fonts");
    // DejaVu Sans holds the Arabic digits the stand-ins lack.
    link("DejaVu Sans", "fonts");
    link("Liberation Sans", "few");
    link("Liberation Serif", "few");
    link("DejaVu Serif", "user fonts");
    FcConfigDestroy(real);
    machine->write(machineConf, configuration(*machine / "fonts"));
    machine->write("without Comic Neue.conf", configuration(*machine / "few"));
    machine->write("config/fontconfig/fonts.conf",
                   "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" + (*machine / "user fonts")
                       + "</dir>\n<match target=\"font\"><edit name=\"antialias\" mode=\"assign\"><bool>false</bool>"
                         "</edit></match>\n</fontconfig>\n");
    setenv("XDG_CONFIG_HOME", (*machine / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (*machine / "cache").c_str(), 1);
}

void useConfiguration(const std::string& name)
{
    setenv("FONTCONFIG_FILE", (*machine / name).c_str(), 1);
}

TEST(FontSelection, showsOnlyTheStandInsWithTheRulesOfTheConfigurationAndTheUsers)
{
    useConfiguration(machineConf);
    ASSERT_TRUE(tk::selectDrawnFonts());
    std::set<std::string> standIns;
    for (const tk::FontStandIn& standIn : tk::fontStandIns)
        standIns.insert(std::string(standIn.installed));
    std::set<std::string> seen = familiesSeen();
    seen.erase("Comic Neue Light"); // a second name of one of Comic Neue's fonts
    EXPECT_EQ(seen, standIns) << "the user's folder and the other fonts stay out";

    FcPattern* asked = FcNameParse(fc("Liberation Sans:pixelsize=11"));
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultMatch;
    FcPattern* got = FcFontMatch(nullptr, asked, &result);
    ASSERT_NE(got, nullptr);
    int rgba = -1;
    int hintstyle = -1;
    FcBool antialias = FcTrue;
    EXPECT_EQ(FcPatternGetInteger(got, FC_RGBA, 0, &rgba), FcResultMatch);
    EXPECT_EQ(rgba, FC_RGBA_BGR);
    EXPECT_EQ(FcPatternGetInteger(got, FC_HINT_STYLE, 0, &hintstyle), FcResultMatch);
    EXPECT_EQ(hintstyle, FC_HINT_FULL);
    EXPECT_EQ(FcPatternGetBool(got, FC_ANTIALIAS, 0, &antialias), FcResultMatch);
    EXPECT_FALSE(antialias) << "the user's rule";
    FcPatternDestroy(got);
    FcPatternDestroy(asked);
}

TEST(FontSelection, leavesFontconfigAsItWasWhereAStandInIsMissing)
{
    useConfiguration("without Comic Neue.conf");
    FcConfig* before = FcConfigGetCurrent();
    EXPECT_FALSE(tk::selectDrawnFonts());
    EXPECT_EQ(FcConfigGetCurrent(), before);
    useConfiguration(machineConf);
}

// The selection main() made before the QApplication is what Qt sees.
TEST(FontSelection, aTextNoStandInHoldsGetsTheFontTheWholeConfigurationGivesIt)
{
    ASSERT_TRUE(tk::drawnFontsSelected());
    EXPECT_FALSE(QFontDatabase::families().contains("DejaVu Sans"));
    tk::Application app;
    tk::Label label;
    label.setCaption(QStringLiteral("Secons :12"));
    label.show();
    label.setCaption(QString::fromUtf8("\u0666:\u0661\u0665:\u0663\u0667 \u0635"));
    EXPECT_TRUE(QFontMetrics(label.font()).inFontUcs4(0x0663)) << "no glyph for the Arabic three";
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains("DejaVu Sans"));
    EXPECT_FALSE(families.contains("DejaVu Serif")) << "let through without need";
}

// The message box measures its title in the desktop's font: let through for the measure.
TEST(FontSelection, aFontTheDesktopDrawsWithIsLetThroughForMeasuring)
{
    ASSERT_TRUE(tk::drawnFontsSelected());
    tk::selectFontLikeTheDesktop(QStringLiteral("DejaVu Serif"), true);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    EXPECT_EQ(QFontInfo(font).family(), "DejaVu Serif");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    tk::test::ScratchFolder folder;
    machine = &folder;
    makeMachine();
    useConfiguration(machineConf);
    tk::selectDrawnFonts();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
