// Pixora as a screen reader reads it through Qt's accessibility interfaces: the message in
// the language shown, the pictures by what they show, every window of the photo, and the
// language switch heard.
#include "tests/support/accessibility.h"

#include "camera/tcreditos.h"
#include "camera/tform1.h"
#include "camera/tfoto.h"
#include "camera/tfotografia.h"
#include "camera/tprogreso.h"
#include "tests/camera/pixorafixture.h"
#include "tests/support/modal.h"

#include <QAction>
#include <QTest>

using namespace tk::test;

namespace {

using PixoraScreenReader = PixoraWindows;

// Line ends are bare line feeds here, while the label's caption holds "\r\n": a screen reader gets
// the text with its carriage returns taken out.
const char* const spanishText = "Este es uno de los primeros Softwares que \"No\" \n"
                                "necesita       de   un   aditamento   para   tomar \n"
                                "fotografias en el PC.";
const char* const englishText = "This is one of the first Softwares that it does \n"
                                "\"Not need\" of any attachment for power \n"
                                "you take Photos in the PC";

TEST_F(PixoraScreenReader, ReadsEveryWindowsTextsPicturesAndButtons)
{
    // Each entry gives an object name, then the role, name and further text expected for it. That
    // last text is filled for the Foto button alone, whose tooltip it is. RxLabel2 is listed
    // although the program starts with it hidden, and nothing is shown before the reading.
    expectReadings(
        Form1, {
                   {"Form1", QAccessible::Window, "Pixora", ""},
                   {"RxLabel1", QAccessible::StaticText, spanishText, ""},
                   {"RxLabel2", QAccessible::StaticText, englishText, ""},
                   {"Image2", QAccessible::Graphic, "Pixora logo", ""},
                   {"Image1", QAccessible::Graphic, "A digital camera", ""},
                   {"SpeedButton1", QAccessible::Button, "Foto", "Presione este    boton \npara tomarle una foto.."},
                   {"Panel1", QAccessible::Pane, "", ""},
               });
    expectReadings(
        Foto, {
                  {"Foto", QAccessible::Dialog, "Tomando foto....", ""},
                  {"RxGIFAnimator1", QAccessible::Animation, "A hand takes a photo with a small camera", ""},
                  {"Label1", QAccessible::StaticText, "Mire directamente a la camara \ny presione este boton.", ""},
                  {"Button1", QAccessible::Button, "OK", ""},
              });
    expectReadings(Progreso, {
                                 {"Progreso", QAccessible::Window, "Progreso", ""},
                                 {"ProgressBar1", QAccessible::ProgressBar, "", ""},
                                 {"RxLabel1", QAccessible::StaticText, "Procesando Imagen...", ""},
                                 {"Button1", QAccessible::Button, "Ver fotografia", ""},
                             });
    // A picture has no text of its own, so what it shows has to come as a description.
    expectReadings(Fotografia, {{"Image1", QAccessible::Graphic, "A chimpanzee's face", ""}});
    expectReadings(Creditos, {
                                 {"Creditos", QAccessible::Dialog, "Creditos", ""},
                                 {"BitBtn1", QAccessible::Button, "OK", ""},
                             });
    // Only the first line is compared, its line feed included, so the credits below it can change
    // without touching this test.
    EXPECT_TRUE(accessibleContent(control<QObject>(Creditos, "RxLabel1"))
                    .startsWith(QStringLiteral("                   PIXORA\n")));
}

TEST_F(PixoraScreenReader, HearsTheLanguageSwitch)
{
    auto* spanish = control<QWidget>(Form1, "RxLabel1");
    auto* english = control<QWidget>(Form1, "RxLabel2");
    auto* button = control<QObject>(Form1, "SpeedButton1");
    auto* instruction = control<QObject>(Foto, "Label1");
    // Shown before the log exists, so that the window's own appearance is not counted among the
    // events of the switch.
    Form1->show();
    tk::test::AccessibleEventLog log;

    control<QAction>(Form1, "English1")->trigger();
    EXPECT_EQ(log.count(spanish, QAccessible::ObjectHide), 1);
    EXPECT_EQ(log.count(english, QAccessible::ObjectShow), 1);
    EXPECT_EQ(log.count(button, QAccessible::NameChanged), 1);
    EXPECT_EQ(accessibleName(button), QStringLiteral("Photo"));
    // Foto is never shown in this test, yet its instruction must report the new text. The
    // caption's lone carriage return arrives as a line feed.
    EXPECT_EQ(log.lastInserted(instruction), QStringLiteral("Watch directly to the camara\nand press this button"));

    control<QAction>(Form1, "Espaol1")->trigger();
    // The log runs on over both switches, so a count of 1 also says that the switch to English
    // raised no show event for the Spanish label.
    EXPECT_EQ(log.count(spanish, QAccessible::ObjectShow), 1);
    EXPECT_EQ(accessibleName(button), QStringLiteral("Foto"));
    EXPECT_EQ(log.lastInserted(instruction), QStringLiteral("Mire directamente a la camara\ny presione este boton."));
}

TEST_F(PixoraScreenReader, PressingFotoOpensTheShutterDialog)
{
    Form1->show();
    int shown = 0;
    // Set up before the press, because the dialog runs a modal loop and has to be closed from
    // inside it.
    tk::test::whenModal([&](QWidget* active) {
        ++shown;
        EXPECT_EQ(active, Foto);
        Foto->Close();
    });
    ASSERT_TRUE(pressAccessibly(control<QObject>(Form1, "SpeedButton1")));
    // Allows 2 seconds for the answer to have run once and the dialog to be gone, whether the
    // press opens it within the call or later from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1 && !Foto->isVisible(); }, 2000));
}

} // namespace
