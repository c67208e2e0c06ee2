// The toolkit's controls as a screen reader reads them through Qt's accessibility bridge.
#include "toolkit/controls/accessible.h"

#include "probeform.h"
#include "tests/support/accessibility.h"
#include "tests/support/click.h"
#include "tests/support/modal.h"
#include "toolkit/controls/animate.h"
#include "toolkit/controls/bevel.h"
#include "toolkit/controls/gifanimator.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/ovalbutton.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/picture.h"
#include "toolkit/controls/speedbutton.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/messagebox.h"

#include <QDialog>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

using tk::test::accessibleContent;
using tk::test::accessibleDescription;
using tk::test::accessibleName;
using tk::test::accessibleRole;

// Gives each test a shown window filled by a titled group box. Controls under test are made as
// children of the box, so a name borrowed from the title "Game" would show up in the name checks.
class Accessible : public testing::Test {
protected:
    // Declared before the window, so it is constructed first and destroyed last, after the window
    // and the box the window owns.
    tk::Application app;
    QWidget window;
    // Controls in a group box: Qt alone would name each after the box's title.
    QGroupBox* box = new QGroupBox(QStringLiteral("Game"), &window);

    void SetUp() override
    {
        window.resize(400, 300);
        box->setGeometry(0, 0, 400, 300);
        // A child made after its parent is shown stays hidden until its own show(), so the tests
        // that need a control on screen call that themselves.
        window.show();
    }
};

TEST_F(Accessible, aLabelReadsAsTheTextItShowsLineByLine)
{
    struct Case {
        const char* caption;
        const char* accessibleName;
        const char* name;
        const char* text;
    };
    // A CR LF pair and a lone CR each read as one newline: "Are you\r\nsure..." has 16 characters
    // and its expected text 15.
    const Case cases[] = {
        {"Secons :12", "", "Secons :12", "Secons :12"},
        {"Are you\r\nsure...", "", "Are you\nsure...", "Are you\nsure..."},
        {"Mire a la camara\ry presione", "", "Mire a la camara\ny presione", "Mire a la camara\ny presione"},
        {"", "", "", ""},
        // A drawing of an arrangement is named by the arrangement; its text stays the drawing.
        {"1  2\r\n3  4\r\nHorizontal", "Horizontal", "Horizontal", "1  2\n3  4\nHorizontal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // A new label for each case, so that no accessible name is carried over from the case
        // before.
        tk::Label label(box);
        label.setCaption(QString::fromUtf8(c.caption));
        label.setAccessibleName(QString::fromUtf8(c.accessibleName));
        EXPECT_EQ(accessibleRole(&label), QAccessible::StaticText);
        EXPECT_EQ(accessibleName(&label), QString::fromUtf8(c.name));
        EXPECT_EQ(accessibleContent(&label), QString::fromUtf8(c.text));
    }
}

TEST_F(Accessible, aLabelsTooltipDescribesItUnlessItRepeatsTheName)
{
    // The name comes from the caption at first, "and\nmore..", which differs from the tooltip, so
    // the tooltip is the description. Once the accessible name equals the tooltip, the description
    // is empty and the same words are not read twice.
    tk::Label label(box);
    label.setCaption(QStringLiteral("and\r\nmore.."));
    label.setToolTip(QStringLiteral("And continue.."));
    EXPECT_EQ(accessibleDescription(&label), QStringLiteral("And continue.."));
    label.setAccessibleName(QStringLiteral("And continue.."));
    EXPECT_EQ(accessibleDescription(&label), QString());
}

TEST_F(Accessible, aLabelsCharactersLieWhereTheyAreDrawn)
{
    tk::Label label(box);
    // Fixes the line pitch, so that the second line's top can be checked without depending on the
    // font's own height.
    label.setLineHeight(13);
    // Read as "ab\ncd", so the offsets are a 0, b 1, newline 2, c 3 and d 4, with 5 as the end of
    // the text.
    label.setCaption(QStringLiteral("ab\r\ncd"));
    label.move(10, 20);
    label.show();
    QAccessibleTextInterface* text = tk::test::accessible(&label)->textInterface();
    ASSERT_NE(text, nullptr);
    // Character rectangles are in screen coordinates, so every expected position starts from the
    // label's corner on the screen.
    const QPoint origin = label.mapToGlobal(QPoint(0, 0));
    // "d" is the second character of the second line, one line pitch down.
    const QRect d = text->characterRect(4);
    EXPECT_EQ(d.top(), origin.y() + 13);
    EXPECT_EQ(d.left(), origin.x() + label.fontMetrics().horizontalAdvance(QStringLiteral("c")));
    // The way back from a point to an offset must agree with the way from an offset to its
    // rectangle.
    EXPECT_EQ(text->offsetAtPoint(d.center()), 4);
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(0).center()), 0);
    // Three pixels left of the label is outside it, where no character lies.
    EXPECT_EQ(text->offsetAtPoint(origin + QPoint(-3, 3)), -1);
    // The newline has a place of its own, just after "ab" on the first line, and does not start
    // the second line.
    EXPECT_EQ(text->characterRect(2),
              QRect(origin.x() + label.fontMetrics().horizontalAdvance(QStringLiteral("ab")), origin.y(),
                    label.fontMetrics().horizontalAdvance(QChar(u'\n')), label.fontMetrics().height()));
    // Offset 5 is one past the last character, so it has no rectangle.
    EXPECT_EQ(text->characterRect(5), QRect());
}

TEST_F(Accessible, aNewCaptionIsAnnouncedOnceAndTheSameCaptionNotAtAll)
{
    tk::Label label(box);
    // Made after the label, so that only what the caption changes raise is counted.
    tk::test::AccessibleEventLog log;
    label.setCaption(QStringLiteral("Moves :1"));
    EXPECT_EQ(log.count(&label, QAccessible::NameChanged), 1);
    EXPECT_EQ(log.count(&label, QAccessible::TextUpdated), 1);
    EXPECT_EQ(log.lastInserted(&label), QStringLiteral("Moves :1"));

    log.clear();
    label.setCaption(QStringLiteral("Moves :1"));
    EXPECT_TRUE(log.events.empty());

    // A label named by its accessible name keeps its name; only its text changes.
    label.setAccessibleName(QStringLiteral("moves"));
    // Setting the accessible name raises a name change of its own, which must not count against
    // the caption change that follows.
    log.clear();
    label.setCaption(QStringLiteral("Moves :2\r\nnext"));
    EXPECT_EQ(log.count(&label, QAccessible::NameChanged), 0);
    // The announced text has its line ends turned into newlines just as the text read from the
    // label has.
    EXPECT_EQ(log.lastInserted(&label), QStringLiteral("Moves :2\nnext"));
}

TEST_F(Accessible, glyphButtonsArePushButtonsNamedByTheirCaption)
{
    tk::SpeedButton speed(box);
    tk::OvalButton oval(box);
    struct Case {
        const char* caption;
        const char* emptyName;
        const char* name;
    };
    // A single ampersand marks a shortcut and is left out of the name, and a doubled one reads as
    // one: "R&&D" gives "R&D". The empty name counts only while the caption is empty, so "7" with
    // "blank" reads "7".
    const Case cases[] = {
        {"Start", "", "Start"}, {"&Options", "", "Options"}, {"R&&D", "", "R&D"},
        {"", "blank", "blank"}, {"7", "blank", "7"},         {"", "", ""},
    };
    // Both kinds of button go through their common base. Each button is kept for all its cases, so
    // caption and empty name are both set every time; the last case needs its empty string to
    // clear the "blank" left by the case before.
    for (tk::GlyphButton* button : std::array<tk::GlyphButton*, 2>{&speed, &oval}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button->metaObject()->className()) + " '" + c.caption + "'");
            button->setText(QString::fromUtf8(c.caption));
            button->setEmptyName(QString::fromUtf8(c.emptyName));
            EXPECT_EQ(accessibleRole(button), QAccessible::Button);
            EXPECT_EQ(accessibleName(button), QString::fromUtf8(c.name));
        }
    }
}

TEST_F(Accessible, aBoardCellIsDescribedByItsPlaceAndNamedWhenEmpty)
{
    std::array<tk::SpeedButton*, 6> cells{};
    for (tk::SpeedButton*& cell : cells)
        cell = new tk::SpeedButton(box);
    // Six cells at three columns make two rows, filled row by row and counted from one: index 5
    // gives 5 / 3 = 1 and 5 % 3 = 2, which is row 2, column 3.
    tk::describeBoard(cells, 3, QStringLiteral("empty"));
    // Only this cell gets a caption, which takes the place of "empty" as its name; its neighbour
    // at index 3 still reads "empty".
    cells[4]->setText(QStringLiteral("X"));

    EXPECT_EQ(accessibleDescription(cells[0]), QStringLiteral("row 1, column 1"));
    EXPECT_EQ(accessibleDescription(cells[2]), QStringLiteral("row 1, column 3"));
    EXPECT_EQ(accessibleDescription(cells[3]), QStringLiteral("row 2, column 1"));
    EXPECT_EQ(accessibleDescription(cells[5]), QStringLiteral("row 2, column 3"));
    EXPECT_EQ(accessibleName(cells[3]), QStringLiteral("empty"));
    EXPECT_EQ(accessibleName(cells[4]), QStringLiteral("X"));
}

TEST_F(Accessible, aCaptionThatChangesIsAnnounced)
{
    tk::SpeedButton cell(box);
    tk::test::AccessibleEventLog log;
    // The name goes from nothing to "blank", then to "7", then back to "blank" when the caption is
    // cleared. Each of the three calls changes it, hence three announcements.
    cell.setEmptyName(QStringLiteral("blank"));
    cell.setText(QStringLiteral("7"));
    cell.setText(QString());
    EXPECT_EQ(log.count(&cell, QAccessible::NameChanged), 3);
    EXPECT_EQ(accessibleName(&cell), QStringLiteral("blank"));
}

TEST_F(Accessible, pressingAButtonThroughItsActionClicksItOnce)
{
    tk::OvalButton button(box);
    button.setGeometry(10, 10, 75, 44);
    button.show();
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    ASSERT_TRUE(tk::test::pressAccessibly(&button));
    // The click may come after the press has returned, so the test waits for it with the event
    // loop running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.size() == 1; }, 1000));
    // A second click would have time to arrive here, so the count after it shows that there was
    // exactly one.
    QTest::qWait(150);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(button.isDown());

    // A disabled button takes no press, as it takes no click.
    button.setEnabled(false);
    // The press call itself still succeeds on a disabled button; that nothing happened shows only
    // in the click count, which stays at 1.
    ASSERT_TRUE(tk::test::pressAccessibly(&button));
    QTest::qWait(150);
    EXPECT_EQ(clicks.size(), 1);
}

// How many clicks the button gives for one press through its action, and for one click
// of the mouse through the window system.
struct ClicksGiven {
    int pressed = 0;
    int clicked = 0;
};

// Presses first and clicks second with one spy on both. The count after the press is kept and
// taken off the total: a button that takes both ends at 2 clicks, giving pressed 1 and clicked 2 -
// 1 = 1. The waits run the event loop, so a press that clicks late is not counted as the mouse's.
ClicksGiven clicksGiven(tk::OvalButton* button)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    ClicksGiven given;
    EXPECT_TRUE(tk::test::pressAccessibly(button));
    QTest::qWait(150);
    given.pressed = static_cast<int>(clicks.size());
    tk::test::click(button);
    QTest::qWait(20);
    given.clicked = static_cast<int>(clicks.size()) - given.pressed;
    return given;
}

// Behind a modal window a button takes no press, as it takes no click of the mouse: behind
// the toolkit's message box and behind a form shown modally. The modal form's own buttons,
// and those of a window opened from it, take both; a window-modal window blocks only the
// window it was opened from.
TEST_F(Accessible, aPressBehindAModalWindowIsRefusedAsAClickIs)
{
    tk::OvalButton behind(box);
    behind.setGeometry(10, 10, 75, 44);
    behind.show();
    tk::test::ProbeForm dialog;
    dialog.resize(200, 100);
    auto* onDialog = new tk::OvalButton(&dialog);
    onDialog->setGeometry(10, 10, 75, 44);
    // A window of its own, yet a child of the dialog, which is why the dialog's modality does not
    // block it. Declared after the dialog, it is destroyed first, so the dialog never tries to
    // delete it.
    QWidget fromDialog(&dialog, Qt::Window);
    fromDialog.resize(200, 100);
    auto* onFromDialog = new tk::OvalButton(&fromDialog);
    onFromDialog->setGeometry(10, 10, 75, 44);

    struct Case {
        const char* where;
        tk::OvalButton* button;
        int clicks;
    };
    const Case underModalForm[] = {
        {"behind the modal form", &behind, 0},
        {"on the modal form", onDialog, 1},
        {"in a window opened from the modal form", onFromDialog, 1},
    };
    bool answered = false;
    // Armed before ShowModal, which does not return until the form is done; the cases run inside
    // its nested event loop.
    tk::test::whenModal([&](QWidget*) {
        fromDialog.show();
        // A mouse click sent through the window system reaches a window only once it is on screen,
        // so both are waited for.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fromDialog));
        for (const Case& c : underModalForm) {
            SCOPED_TRACE(c.where);
            const ClicksGiven given = clicksGiven(c.button);
            EXPECT_EQ(given.clicked, c.clicks) << "the mouse";
            EXPECT_EQ(given.pressed, c.clicks) << "the Press action";
        }
        // Set after all the cases, so the check after ShowModal tells that the answer ran to its
        // end.
        answered = true;
        // Ends the modal run; nothing else here closes the form.
        dialog.setModalResult(tk::mrOk);
    });
    dialog.ShowModal();
    EXPECT_TRUE(answered);

    // The first answerer was for one showing only, so the message box needs one of its own.
    // Pressing OK at the end closes the box and lets ShowMessage return.
    tk::test::whenModal([&](QWidget* messageBox) {
        SCOPED_TRACE("behind the message box");
        const ClicksGiven given = clicksGiven(&behind);
        EXPECT_EQ(given.clicked, 0) << "the mouse";
        EXPECT_EQ(given.pressed, 0) << "the Press action";
        tk::test::clickMessageBoxOk(messageBox);
    });
    tk::ShowMessage(QStringLiteral("Winner is X"));

    // A window-modal window blocks the window it was opened from, not the others.
    QWidget other;
    other.resize(200, 100);
    tk::OvalButton onOther(&other);
    onOther.setGeometry(10, 10, 75, 44);
    other.show();
    QDialog sheet(&window);
    sheet.setWindowModality(Qt::WindowModal);
    // Shown with show() and not exec(), so the test goes on while the sheet is up and needs no
    // answerer.
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const Case underSheet[] = {
        {"behind the window-modal window", &behind, 0},
        {"in another window", &onOther, 1},
    };
    for (const Case& c : underSheet) {
        SCOPED_TRACE(c.where);
        const ClicksGiven given = clicksGiven(c.button);
        EXPECT_EQ(given.clicked, c.clicks) << "the mouse";
        EXPECT_EQ(given.pressed, c.clicks) << "the Press action";
    }
    // Lifts the block before the last check.
    sheet.hide();

    // The same button takes both once nothing is modal, which shows that the zeros above came from
    // the modal windows and not from a button that cannot be clicked.
    const ClicksGiven free = clicksGiven(&behind);
    EXPECT_EQ(free.clicked, 1) << "the mouse, with no modal window up";
    EXPECT_EQ(free.pressed, 1) << "the Press action, with no modal window up";
}

TEST_F(Accessible, picturesAreImagesNamedByTheirNameOrElseTheirTooltip)
{
    tk::Picture picture(box);
    EXPECT_EQ(accessibleRole(&picture), QAccessible::Graphic);
    EXPECT_EQ(accessibleName(&picture), QString());
    // With no name of its own the picture takes the tooltip as its name, and the description stays
    // empty so as not to repeat it. Once a name is set, the tooltip moves to the description.
    picture.setToolTip(QStringLiteral("Instituto\r\nValdelirio"));
    EXPECT_EQ(accessibleName(&picture), QStringLiteral("Instituto\nValdelirio"));
    EXPECT_EQ(accessibleDescription(&picture), QString());
    picture.setAccessibleName(QStringLiteral("A digital camera"));
    EXPECT_EQ(accessibleName(&picture), QStringLiteral("A digital camera"));
    EXPECT_EQ(accessibleDescription(&picture), QStringLiteral("Instituto\nValdelirio"));
}

TEST_F(Accessible, containersAndDecorationsTakeTheirRoleAndNoBorrowedName)
{
    tk::Panel panel(box);
    tk::Bevel line(box);
    // The shape decides a bevel's role: a line separates, a frame is a border.
    line.setShape(QStringLiteral("vline"));
    tk::Bevel frame(box);
    frame.setShape(QStringLiteral("frame"));
    tk::GifAnimator gif(box);
    tk::Animate clip(box);
    struct Case {
        QWidget* control;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {&panel, QAccessible::Pane},    {&line, QAccessible::Separator}, {&frame, QAccessible::Border},
        {&gif, QAccessible::Animation}, {&clip, QAccessible::Animation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->metaObject()->className());
        EXPECT_EQ(accessibleRole(c.control), c.role);
        // All five sit in the titled box, so an empty name shows that the title was not taken
        // over.
        EXPECT_EQ(accessibleName(c.control), QString());
    }
    // A name given on purpose is still read.
    gif.setAccessibleName(QStringLiteral("A hand takes a photo"));
    EXPECT_EQ(accessibleName(&gif), QStringLiteral("A hand takes a photo"));
}

TEST_F(Accessible, aFormWithADialogBorderIsADialogTitledByItsCaption)
{
    struct Case {
        const char* border;
        QAccessible::Role role;
    };
    // Only the dialog border gives the dialog role; the other two stay plain windows. The caption
    // names the form in all three cases.
    for (const Case& c : {Case{"dialog", QAccessible::Dialog}, Case{"single", QAccessible::Window},
                          Case{"none", QAccessible::Window}}) {
        SCOPED_TRACE(c.border);
        tk::test::ProbeForm form;
        form.setWindowTitle(QStringLiteral("Hey!"));
        form.setProperty("borderStyle", QString::fromLatin1(c.border));
        form.applyProperties();
        EXPECT_EQ(accessibleRole(&form), c.role);
        EXPECT_EQ(accessibleName(&form), QStringLiteral("Hey!"));
    }
}

} // namespace
