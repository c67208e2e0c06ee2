// The main window: its start texts, the language switch, the menu, the camera picture,
// the credits and Salir.
#include "camera/tcreditos.h"
#include "camera/tform1.h"
#include "camera/tfoto.h"
#include "camera/tprogreso.h"
#include "tests/camera/pixorafixture.h"
#include "tests/support/logicalpixels.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/picture.h"
#include "toolkit/controls/speedbutton.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// Captions keep "\r\n" between their lines, and the comparisons below are exact, runs of spaces
// included.
const QString spanishText = QStringLiteral("Este es uno de los primeros Softwares que \"No\" \r\n"
                                           "necesita       de   un   aditamento   para   tomar \r\n"
                                           "fotografias en el PC.");
const QString englishText = QStringLiteral("This is one of the first Softwares that it does \r\n"
                                           "\"Not need\" of any attachment for power \r\n"
                                           "you take Photos in the PC");
// Only the start text has a space and "\r\n" at the break. The language switch writes its own
// Spanish version, so going to English and back does not restore this one.
const QString spanishStartInstruction = QStringLiteral("Mire directamente a la camara \r\ny presione este boton.");
// Tooltips break lines at a line feed; the toolkit shows "\r\n" as one.
const QString fotoHint = QStringLiteral("Presione este    boton \npara tomarle una foto..");

// The controls are looked up while the fixture is constructed. That works because the base
// constructor runs first and has made the windows by then; the pointers last for one test, as each
// test gets a new fixture. The labels are asked isHidden() rather than isVisible(), which would be
// false for both while Form1 is off the screen.
class MainWindow : public PixoraWindows {
protected:
    tk::Label* spanish = control<tk::Label>(Form1, "RxLabel1");
    tk::Label* english = control<tk::Label>(Form1, "RxLabel2");
    tk::SpeedButton* fotoButton = control<tk::SpeedButton>(Form1, "SpeedButton1");
    tk::Label* instruction = control<tk::Label>(Foto, "Label1");

    // Triggers the action directly, without opening the menu, so it works on a window that is not
    // shown. The call returns when the action's handler does: for a modal window, after that
    // window has closed.
    void choose(const char* actionName) { control<QAction>(Form1, actionName)->trigger(); }

    // Whether each label would show if the main window were on screen.
    bool showsSpanish() const { return !spanish->isHidden(); }
    bool showsEnglish() const { return !english->isHidden(); }
};

TEST_F(MainWindow, StartsInSpanishAtItsSize)
{
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Pixora"));
    EXPECT_EQ(Form1->size(), QSize(546, 410));
    EXPECT_TRUE(showsSpanish());
    EXPECT_FALSE(showsEnglish());
    EXPECT_EQ(spanish->caption(), spanishText);
    // The hidden label already holds its text: the switch changes which label shows and leaves
    // both captions alone.
    EXPECT_EQ(english->caption(), englishText);
    EXPECT_EQ(fotoButton->text(), QStringLiteral("Foto"));
    EXPECT_EQ(instruction->caption(), spanishStartInstruction);
}

TEST_F(MainWindow, LanguageSwitchThereAndBack)
{
    choose("English1");
    EXPECT_FALSE(showsSpanish());
    EXPECT_TRUE(showsEnglish());
    EXPECT_EQ(fotoButton->text(), QStringLiteral("Photo"));
    // A lone carriage return parts the two lines here, with no space before it.
    EXPECT_EQ(instruction->caption(), QStringLiteral("Watch directly to the camara\rand press this button"));

    choose("Espaol1");
    EXPECT_TRUE(showsSpanish());
    EXPECT_FALSE(showsEnglish());
    EXPECT_EQ(spanish->caption(), spanishText);
    EXPECT_EQ(english->caption(), englishText);
    EXPECT_EQ(fotoButton->text(), QStringLiteral("Foto"));
    // The switch's own Spanish instruction, with a lone carriage return.
    EXPECT_EQ(instruction->caption(), QStringLiteral("Mire directamente a la camara\ry presione este boton."));

    // Choosing the language already shown must change nothing; an action that merely toggled the
    // labels would fail here.
    choose("Espaol1");
    EXPECT_TRUE(showsSpanish());
    EXPECT_FALSE(showsEnglish());
}

TEST_F(MainWindow, MenuTooltipAndOtherTextsStaySpanishInEnglish)
{
    struct Entry {
        const char* text; // nullptr for a separator
    };
    // In menu order. The loop below takes a null text to mean a separator and compares the others
    // with their "&" mnemonics.
    const Entry expected[] = {{"&Creditos"}, {nullptr}, {"&English"}, {"E&spañol"}, {nullptr}, {"Salir"}};

    choose("English1");

    auto* menu = control<QMenu>(Form1, "Opciones1");
    EXPECT_EQ(menu->title(), QStringLiteral("&Opciones"));
    const QList<QAction*> actions = menu->actions();
    // Must stop the test on a mismatch, since the loop indexes the actions by the expected
    // entries.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].text == nullptr);
        if (expected[i].text) {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(expected[i].text));
        }
        // No entry carries a check mark, so the menu does not tell which language is on.
        EXPECT_FALSE(actions[i]->isCheckable());
    }
    EXPECT_EQ(fotoButton->toolTip(), fotoHint);
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Pixora"));
    EXPECT_EQ(Foto->windowTitle(), QStringLiteral("Tomando foto...."));
    EXPECT_EQ(Creditos->windowTitle(), QStringLiteral("Creditos"));
    EXPECT_EQ(control<QPushButton>(Progreso, "Button1")->text(), QStringLiteral("Ver fotografia"));
    EXPECT_EQ(control<tk::Label>(Progreso, "RxLabel1")->caption(), QStringLiteral("Procesando Imagen..."));
}

TEST_F(MainWindow, SalirEndsTheRunAtOnce)
{
    // Queued before run(), which blocks: the zero timer fires once the loop turns, so Salir has a
    // running loop to end.
    QTimer::singleShot(0, Form1, [this] { choose("Salir1"); });
    EXPECT_EQ(app.run(), 0);
    EXPECT_FALSE(Form1->isVisible());
}

// The camera picture is drawn at its own size from the panel's top-left corner: what
// the window shows is the picture's own top-left part, larger as the window grows.
TEST_F(MainWindow, CameraPictureIsUncoveredNeverStretched)
{
    const QImage camera(QStringLiteral(":/pixora/camera.jpg"));
    ASSERT_EQ(camera.size(), QSize(756, 864));
    auto* panel = control<QWidget>(Form1, "Panel2");
    auto* picture = control<tk::Picture>(Form1, "Image1");
    Form1->show();

    // The first size is smaller than the 756 by 864 picture both ways, the second larger both
    // ways, so the picture is seen cut off and with room around it.
    for (const QSize outer : {QSize(546, 410), QSize(900, 1000)}) {
        SCOPED_TRACE(outer.width());
        Form1->resize(outer);
        QApplication::processEvents();
        EXPECT_EQ(picture->geometry(), panel->contentsRect());
        // A grab comes in device pixels; it is brought to logical ones so that it matches the file
        // pixel for pixel on a scaled screen too. Both images are put in the same format because
        // the comparison depends on it.
        const QImage shown = tk::test::atLogicalPixels(picture->grab().toImage()).convertToFormat(QImage::Format_RGB32);
        // Takes the smaller width and the smaller height: a shown area 900 wide is compared over
        // 756 columns only.
        const QSize overlap = shown.size().boundedTo(camera.size());
        EXPECT_EQ(shown.copy(QRect(QPoint(0, 0), overlap)),
                  camera.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), overlap)));
        // The Foto button lies over the picture, not under it.
        EXPECT_EQ(panel->childAt(fotoButton->geometry().center()), fotoButton);
    }
}

TEST_F(MainWindow, CreditsShowTheirLinesAndCloseAgainAndAgain)
{
    auto* ok = control<QPushButton>(Creditos, "BitBtn1");
    const QStringList lines = control<tk::Label>(Creditos, "RxLabel1")->lines();
    // The lines are indexed below, so any other count has to end the test here.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString(19, QLatin1Char(' ')) + QStringLiteral("PIXORA"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Copyright")));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_FALSE(lines[3].isEmpty());
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->icon().isNull());

    struct Way {
        const char* name;
        std::function<void()> close;
        int result;
    };
    // OK, by mouse or by Enter, gives result 1 and the close box gives 2. The last case follows
    // the close box on purpose: it shows that the dialog opens again and that the 2 does not
    // stick.
    const Way ways[] = {
        {"OK clicked", [ok] { click(ok); }, 1},
        {"Enter", [ok] { QTest::keyClick(ok, Qt::Key_Return); }, 1},
        {"close box", [] { Creditos->close(); }, 2},
        {"OK clicked again", [ok] { click(ok); }, 1},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        bool shown = false;
        // Has to be in place before the menu action, which does not return until the dialog is
        // closed. For the same reason the step can safely hold references to the loop's locals.
        tk::test::whenShowing(Creditos, [&] {
            shown = true;
            ok->setFocus();
            way.close();
        });
        choose("Creditos1");
        // Without this, a menu entry that opened nothing would go unnoticed by the visibility
        // check.
        EXPECT_TRUE(shown);
        EXPECT_FALSE(Creditos->isVisible());
        EXPECT_EQ(Creditos->ModalResult(), way.result);
    }
}

} // namespace
