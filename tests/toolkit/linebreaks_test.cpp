/*
 * Checks the line-break rules on plain UTF-16 views: one function cuts text at its breaks, the
 * other writes the text again with a single kind of break. Both take CR LF as one break and a lone
 * CR or LF as one each.
 */
#include "toolkit/rules/linebreaks.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::u16string_view>;

TEST(LineBreaks, splitAtCrLfALoneCrAndALoneLf)
{
    const struct {
        std::u16string_view text;
        Lines lines;
    } cases[] = {
        {u"Are you\r\nsure...", {u"Are you", u"sure..."}},
        {u"camara\rand press", {u"camara", u"and press"}},
        {u"one\ntwo", {u"one", u"two"}},
        {u"a\r\n\r\nb", {u"a", u"", u"b"}},
        {u"a\n\rb", {u"a", u"", u"b"}},
        {u"a\r\rb", {u"a", u"", u"b"}},
        {u"last line empty\r\n", {u"last line empty", u""}},
        {u"\r\n", {u"", u""}},
        {u"      15  14  13   ", {u"      15  14  13   "}},
        {u"", {u""}},
    };
    // The message gives the index, since a std::u16string_view can't be streamed to a narrow
    // stream.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(tk::splitLines(cases[i].text), cases[i].lines) << "case " << i;
}

TEST(LineBreaks, rewriteEveryBreakAsTheOneGiven)
{
    // "a\n\rb\r\n" holds three breaks (LF, CR, CR LF) and so gets three LFs. A CR LF rewritten as
    // CR LF must come out unchanged, not with a doubled CR.
    const struct {
        std::u16string_view text;
        std::u16string_view lineBreak;
        std::u16string_view written;
    } cases[] = {
        {u"X wins!\r\nO starts.", u"\n", u"X wins!\nO starts."},
        {u"two\rlines", u"\n", u"two\nlines"},
        {u"a\n\rb\r\n", u"\n", u"a\n\nb\n"},
        {u"no break", u"\n", u"no break"},
        {u"Presione este    boton \npara", u"\r\n", u"Presione este    boton \r\npara"},
        {u"kept\r\nas it is", u"\r\n", u"kept\r\nas it is"},
        {u"\n\n", u"\r\n", u"\r\n\r\n"},
        {u"", u"\r\n", u""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(tk::withLineBreaks(cases[i].text, cases[i].lineBreak), cases[i].written) << "case " << i;
}

} // namespace
