/*
 * Drives tk::Application with real forms and a real event loop, and checks the platform choice and
 * repaint setting made through the environment before it starts. createForm fills the pointer
 * variable it is handed and the application clears it again when it goes, so the file-wide Main
 * and Dialog carry no form from one test to the next. The tests compare what ProbeForm counts and
 * flags with what the application is expected to cause. Where run() blocks, timers queued
 * beforehand act from inside the loop.
 */
#include "toolkit/forms/application.h"

#include "probeform.h"
#include "tests/support/keptenvironment.h"
#include "tests/support/modal.h"
#include "toolkit/forms/platformstart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using tk::test::ProbeForm;

// Handed to createForm by reference: the application writes the new form here, owns it, and sets
// the variable back to null when it is destroyed.
ProbeForm* Main = nullptr;
ProbeForm* Dialog = nullptr;

// Its creation handler reaches the main form through the global reference.
class SeesMainForm : public ProbeForm {
public:
    // Copied while the handler runs, so they show what the references held at that moment rather
    // than after createForm returned.
    ProbeForm* seenMain = nullptr;
    SeesMainForm* seenSelf = nullptr;
    static SeesMainForm* Self;
    void FormCreate() override
    {
        ProbeForm::FormCreate();
        seenMain = Main;
        seenSelf = Self;
    }
};
SeesMainForm* SeesMainForm::Self = nullptr;

// Repaints go through the X socket rather than shared memory, which costs two more
// wake-ups a repaint.
TEST(Application, windowSystemRepaintsWithoutSharedMemory)
{
    // An unset variable and one set to nothing both read as empty, so whether it was set is kept
    // apart to restore the right state.
    const QByteArray before = qgetenv("QT_XCB_NO_MITSHM");
    const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    qunsetenv("QT_XCB_NO_MITSHM");
    tk::prepareWindowSystem();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    if (wasSet)
        qputenv("QT_XCB_NO_MITSHM", before);
    else
        qunsetenv("QT_XCB_NO_MITSHM");
}

// On GNOME's Wayland session the program starts on XWayland unless Qt has a frame in
// GNOME's style, found among the plugin folders Qt searches.
TEST(Application, startsGnomeWaylandOnXWaylandOnlyWithoutADesktopStyleFrame)
{
    const tk::test::KeptEnvironment kept(
        {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP", "QT_PLUGIN_PATH"});
    QTemporaryDir plugins;
    ASSERT_TRUE(plugins.isValid());
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(plugins.path()));
    // Qt may already bring such a frame on this machine; the check for XWayland makes sense only
    // if none is found while the added folder is empty.
    const bool qtHasOne = tk::currentSessionFacts().desktopStyleDecoration;
    if (!qtHasOne) {
        tk::chooseStartingPlatform();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb;wayland");
        // A platform already set is left alone, so the value must go or the next choice would not
        // be made.
        qunsetenv("QT_QPA_PLATFORM");
    }

    ASSERT_TRUE(QDir(plugins.path()).mkpath("wayland-decoration-client"));
    // An empty file will do, since the plugin is found by its folder and name.
    QFile plugin(plugins.filePath("wayland-decoration-client/libadwaita.so"));
    ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
    plugin.close();
    EXPECT_TRUE(tk::currentSessionFacts().desktopStyleDecoration);
    tk::chooseStartingPlatform();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

    // The user's choice stands.
    qputenv("QT_QPA_PLATFORM", "wayland");
    QFile::remove(plugin.fileName());
    tk::chooseStartingPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
}

TEST(Application, createsFormsHiddenWithTheirReferenceSetBeforeTheirCreationHandler)
{
    tk::Application app;
    // The first form created becomes the main form, and the second one's handler reads Main, so
    // the order of the two calls matters.
    app.createForm(Main);
    app.createForm(SeesMainForm::Self);
    EXPECT_EQ(app.mainForm(), Main);
    EXPECT_EQ(Main->creations, 1);
    EXPECT_EQ(SeesMainForm::Self->seenMain, Main);
    EXPECT_EQ(SeesMainForm::Self->seenSelf, SeesMainForm::Self);
    EXPECT_FALSE(Main->isVisible());
    EXPECT_FALSE(SeesMainForm::Self->isVisible());
}

TEST(Application, runsUntilTheMainFormClosesNotWhenAnotherFormCloses)
{
    tk::Application app;
    app.createForm(Main);
    app.createForm(Dialog);
    bool mainWasUp = false;
    bool mainClosed = false;
    // A zero timer fires only once run() turns the loop, by when the main form must be up.
    QTimer::singleShot(0, [&] {
        mainWasUp = Main->isVisible();
        Dialog->show();
        Dialog->close();
        // The pause gives a wrongly ended loop time to stop, which would leave mainClosed false.
        QTimer::singleShot(30, [&] {
            // Still running after the other form closed; the first close is refused.
            Main->refuseClose = true;
            Main->close();
            Main->refuseClose = false;
            QTimer::singleShot(30, [&] {
                mainClosed = true;
                Main->close();
            });
        });
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(mainWasUp);
    EXPECT_TRUE(mainClosed);
    EXPECT_EQ(Main->activations, 1);
    EXPECT_EQ(Main->closeQueries, 2);
    EXPECT_EQ(Dialog->activations, 0);
}

TEST(Application, failureInACreationHandlerIsReportedAndStartGoesOn)
{
    struct Failing : ProbeForm {
        void FormCreate() override { throw tk::Failure("Broken form"); }
    };
    Failing* failing = nullptr; // outlives the application, which clears it
    tk::Application app;
    QString shown;
    // Must be set up first: the box is modal, so createForm does not return until it is answered.
    tk::test::whenModal([&](QWidget* box) {
        shown = qobject_cast<QMessageBox*>(box)->text();
        tk::test::clickMessageBoxOk(box);
    });
    app.createForm(failing);
    EXPECT_EQ(shown, "Broken form.");
    ASSERT_NE(failing, nullptr);
    EXPECT_EQ(app.mainForm(), failing);
}

TEST(Application, deletesItsFormsAndClearsTheirReferencesWhenItGoes)
{
    ProbeForm* dialog = nullptr;
    // A QPointer turns null when its object is destroyed, which tells a deleted form from a
    // reference that was only cleared.
    QPointer<ProbeForm> mainAlive;
    QPointer<ProbeForm> dialogAlive;
    {
        tk::Application app;
        app.createForm(Main);
        app.createForm(dialog);
        mainAlive = Main;
        dialogAlive = dialog;
        ASSERT_NE(mainAlive, nullptr);
        ASSERT_NE(dialogAlive, nullptr);
    }
    EXPECT_EQ(mainAlive, nullptr) << "the main form was not deleted";
    EXPECT_EQ(dialogAlive, nullptr) << "the dialog was not deleted";
    EXPECT_EQ(Main, nullptr);
    EXPECT_EQ(dialog, nullptr);
}

TEST(Application, titleIsTheProgramNameUnlessSetAndTheLatestApplicationIsCurrent)
{
    {
        tk::Application first;
        EXPECT_EQ(tk::Application::title(), "toolkit_window_tests");
        first.setTitle("Tilora...");
        EXPECT_EQ(tk::Application::title(), "Tilora...");
        {
            // The title belongs to each application, so the second starts without the first one's.
            tk::Application second;
            EXPECT_EQ(tk::Application::current(), &second);
            EXPECT_EQ(tk::Application::title(), "toolkit_window_tests");
        }
        EXPECT_EQ(tk::Application::current(), &first);
        EXPECT_EQ(tk::Application::title(), "Tilora...");
    }
    EXPECT_EQ(tk::Application::current(), nullptr);
    EXPECT_EQ(tk::Application::title(), "toolkit_window_tests") << "the title outlived its application";
}

TEST(Application, theFamiliesTheWindowsNameResolveToInstalledSubstitutes)
{
    tk::Application app;
    const struct {
        const char* asked;
        const char* got;
    } families[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Comic Sans MS", "Comic Neue"}, {"Times New Roman", "Liberation Serif"}};
    for (const auto& f : families) {
        QFont font(f.asked);
        font.setPixelSize(11);
        // QFontInfo tells the font really matched; QFont::family would repeat the name asked for.
        EXPECT_EQ(QFontInfo(font).family(), f.got) << f.asked;
    }
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
}

} // namespace
