#include "toolkit/forms/fontselection.h"

#include "toolkit/rules/fontstandins.h"

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace tk {
namespace {

bool selected = false;
// The font files the program sees, and the characters already looked up for a fallback.
std::set<std::string> seenFiles;
std::set<char32_t> lookedUp;
std::set<std::pair<QString, bool>> lookedUpFamilies;
// The selection begun beside the QApplication's start.
std::jthread selecting;

void awaitSelection()
{
    if (selecting.joinable())
        selecting.join();
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The user's configuration, then a filter that lets only the stand-ins through. A filter,
// not a list of folders: only the configuration knows where the stand-ins lie. fontconfig
// still maps each folder's cache and looks at each font in it, but Qt then lists and
// registers the stand-ins alone. A family pattern, not a file name glob: fontconfig checks the globs first, and a glob
// that rejects one file rejects it whatever the patterns accept. The configuration is
// never read again while the program runs: its fonts are fixed.
std::string selectionConfig(std::string_view mainFile)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n<include ignore_missing=\"no\">";
    xml += escaped(mainFile);
    xml += "</include>\n<selectfont>\n<acceptfont>\n";
    for (const FontStandIn& standIn : fontStandIns) {
        xml += "<pattern><patelt name=\"family\"><string>";
        xml += escaped(standIn.installed);
        xml += "</string></patelt></pattern>\n";
    }
    xml += "</acceptfont>\n<rejectfont><pattern/></rejectfont>\n</selectfont>\n"
           "<config><rescan><int>0</int></rescan></config>\n</fontconfig>\n";
    return xml;
}

const FcChar8* fc(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

// The fonts of `config` that match `pattern`, each with the objects named; null on failure.
template<typename... Objects>
FcFontSet* listed(FcConfig* config, FcPattern* pattern, Objects... objects)
{
    FcObjectSet* wanted = FcObjectSetBuild(objects..., nullptr);
    FcFontSet* fonts = wanted ? FcFontList(config, pattern, wanted) : nullptr;
    if (wanted)
        FcObjectSetDestroy(wanted);
    return fonts;
}

bool holdsEveryStandIn(FcConfig* config)
{
    for (const FontStandIn& standIn : fontStandIns) {
        FcPattern* family = FcPatternCreate();
        FcPatternAddString(family, FC_FAMILY, fc(std::string(standIn.installed).c_str()));
        FcFontSet* fonts = listed(config, family, FC_FAMILY);
        FcPatternDestroy(family);
        const bool found = fonts && fonts->nfont > 0;
        if (fonts)
            FcFontSetDestroy(fonts);
        if (!found)
            return false;
    }
    return true;
}

std::string fileOf(FcPattern* font)
{
    FcChar8* file = nullptr;
    return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file)
                                                                        : std::string();
}

void rememberFiles(FcConfig* config)
{
    FcPattern* all = FcPatternCreate();
    if (FcFontSet* fonts = listed(config, all, FC_FILE)) {
        for (int i = 0; i < fonts->nfont; ++i)
            seenFiles.insert(fileOf(fonts->fonts[i]));
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(all);
}

// The machine's whole configuration, read the first time a text needs it.
FcConfig* wholeConfig()
{
    static FcConfig* const whole = FcInitLoadConfigAndFonts();
    return whole;
}

// A request for `family` with one property more, as Qt makes it, with the rules of the
// whole configuration applied.
FcPattern* requestIn(FcConfig* whole, const QString& family, const char* object, int value)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, fc(family.toUtf8().constData()));
    FcPatternAddInteger(pattern, object, value);
    FcConfigSubstitute(whole, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// The whole configuration's fonts, sorted as Qt sorts its own fallbacks: by the family,
// its slant and the user's language. Kept: sorting a desktop's fonts costs tens of
// millions of instructions, and a text set later asks again.
const FcFontSet* fallbacksFor(FcConfig* whole, const QString& family, bool italic)
{
    static std::map<std::pair<QString, bool>, FcFontSet*> sorted;
    auto [known, added] = sorted.try_emplace({family, italic}, nullptr);
    if (added) {
        FcPattern* pattern = requestIn(whole, family, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcResult result = FcResultMatch;
        known->second = FcFontSort(whole, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
    }
    return known->second;
}

// Qt adds the font to fontconfig's current configuration and to its own list; its
// fallbacks and its matching of families then find it.
void letThrough(const std::string& file)
{
    if (!file.empty() && seenFiles.insert(file).second)
        QFontDatabase::addApplicationFont(QFile::decodeName(file.c_str()));
}

bool select()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // The file fontconfig would read (FONTCONFIG_FILE, else the system's), asked of the new
    // configuration: asked of none, fontconfig would read the whole one to answer.
    FcChar8* mainFile = FcConfigGetFilename(config, nullptr);
    const bool made = mainFile
                      && FcConfigParseAndLoadFromMemory(
                          config, fc(selectionConfig(reinterpret_cast<const char*>(mainFile)).c_str()), FcTrue)
                      && FcConfigBuildFonts(config) && holdsEveryStandIn(config);
    if (mainFile)
        FcStrFree(mainFile);
    if (made && FcConfigSetCurrent(config)) {
        selected = true;
        rememberFiles(config);
    }
    FcConfigDestroy(config); // the current configuration keeps a reference of its own
    return made && selected;
}

} // namespace

bool selectDrawnFonts()
{
    awaitSelection();
    return select();
}

void startSelectingDrawnFonts()
{
    awaitSelection();
    selecting = std::jthread([] { select(); });
}

bool drawnFontsSelected()
{
    awaitSelection();
    return selected;
}

void selectFallbackFonts(const QString& family, bool italic, const QString& text)
{
    if (!drawnFontsSelected())
        return;
    std::set<char32_t> missing;
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && lookedUp.insert(c).second)
            missing.insert(c);
    }
    FcConfig* whole = missing.empty() ? nullptr : wholeConfig();
    if (!whole)
        return;
    const FcFontSet* sorted = fallbacksFor(whole, family, italic);
    if (!sorted)
        return;
    std::set<std::string> wanted;
    for (const char32_t c : missing) {
        for (int i = 0; i < sorted->nfont; ++i) {
            FcCharSet* held = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &held) == FcResultMatch
                && FcCharSetHasChar(held, c)) {
                wanted.insert(fileOf(sorted->fonts[i]));
                break;
            }
        }
    }
    for (const std::string& file : wanted)
        letThrough(file);
}

void selectFontLikeTheDesktop(const QString& family, bool bold)
{
    FcConfig* whole = drawnFontsSelected() && lookedUpFamilies.insert({family, bold}).second ? wholeConfig() : nullptr;
    if (!whole)
        return;
    FcPattern* pattern = requestIn(whole, family, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcResult result = FcResultMatch;
    if (FcPattern* match = FcFontMatch(whole, pattern, &result)) {
        letThrough(fileOf(match));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
}

} // namespace tk
