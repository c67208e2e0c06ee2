// Every line of every label of Pixora shows whole in the program's fonts, in both
// languages of the main window.
#include "tests/support/labelfit.h"

#include "camera/tcreditos.h"
#include "camera/tform1.h"
#include "camera/tfoto.h"
#include "camera/tfotografia.h"
#include "camera/tprogreso.h"
#include "tests/camera/pixorafixture.h"

#include <QAction>

namespace {

// The language shown when the windows are checked: as started, or after a switch.
struct Language {
    const char* name;
    const char* action; // nullptr: as the program starts
};

void PrintTo(const Language& l, std::ostream* os)
{
    *os << l.name;
}

class LabelsFit : public PixoraWindows, public ::testing::WithParamInterface<Language> {};

TEST_P(LabelsFit, InEveryWindow)
{
    if (GetParam().action)
        control<QAction>(Form1, GetParam().action)->trigger();
    for (tk::Form* window : std::initializer_list<tk::Form*>{Form1, Foto, Progreso, Fotografia, Creditos})
        EXPECT_EQ(tk::test::textThatDoesNotFit(window), std::vector<std::string>())
            << window->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelsFit,
                         ::testing::Values(Language{"AtStart", nullptr}, Language{"English", "English1"},
                                           Language{"SpanishAgain", "Espaol1"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
