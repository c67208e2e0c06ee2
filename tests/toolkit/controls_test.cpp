/*
 * Works the toolkit's controls with synthetic mouse, key and wheel events and reads back their
 * signals, values, geometry, fonts and drawn pixels. The fixture supplies the application and a
 * shown parent window; tests about layout or about keys passing between a control and its form
 * build a ProbeForm instead, which records the keys that reach it. Checks at exact positions first
 * bring the grabbed image to logical pixels, so that the same coordinates hold on a scaled screen.
 * Reading parts of picture files is checked here too, against the whole picture read from the same
 * file.
 */
#include "probeform.h"
#include "tests/support/logicalpixels.h"
#include "toolkit/controls/bevel.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/ovalbutton.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/picture.h"
#include "toolkit/controls/speedbutton.h"
#include "toolkit/controls/spinedit.h"
#include "toolkit/forms/aligner.h"
#include "toolkit/forms/application.h"
#include "toolkit/media/imagefile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

class Controls : public testing::Test {
protected:
    // Declared before the window so that it is built first and destroyed last: a QWidget may exist
    // only while there is an application object.
    tk::Application app;
    QWidget window;

    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
    }
};

// The red square is 12 by 12, so 144 pixels, on a transparent ground; the tests count red pixels
// to learn whether the glyph was drawn in its own colours.
QIcon redSquareGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, 12, 12, Qt::red);
    return QIcon(pixmap);
}

// Comparing QColor objects also compares their colour model and 16-bit channels. Reducing both
// sides to 8 bits a channel lets a palette colour match a drawn pixel.
QRgb rgb(const QColor& color)
{
    return color.rgb();
}

// Only pure red counts, so greyed or blended pixels are left out. The count is in the image's own
// pixels and grows with the screen's scale.
int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red))
                ++count;
    return count;
}

TEST_F(Controls, ovalButtonClicksOnlyOnAReleaseInsideItsEllipse)
{
    tk::OvalButton button(&window);
    button.setGeometry(342, 15, 75, 44);
    button.setText("Start");
    button.show();
    QSignalSpy clicks(&button, &tk::OvalButton::clicked);

    // Points are relative to the button. Its ellipse has half axes of 37.5 and 22, and a point is
    // inside while the sum of its squared distances over them stays below 1: (37, 1) gives about
    // 0.91, the corner (2, 2) about 0.90 + 0.83 = 1.72.
    const QPoint centre(37, 22);
    const struct {
        QPoint press;
        QPoint release;
        int clicks;
    } cases[] = {
        {centre, centre, 1},     // the centre
        {{37, 1}, {37, 1}, 1},   // top of the ellipse
        {{1, 22}, {1, 22}, 1},   // left end
        {{2, 2}, {2, 2}, 0},     // corner outside the ellipse
        {{73, 42}, {73, 42}, 0}, // the opposite corner
        {centre, {3, 40}, 0},    // pressed inside, released outside in a corner
        {{72, 3}, centre, 0},    // pressed outside: never pressed at all
    };
    for (const auto& c : cases) {
        // The spy gathers signals over all cases, so it is emptied to count this one alone.
        clicks.clear();
        QTest::mousePress(&button, Qt::LeftButton, {}, c.press);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(clicks.size(), c.clicks)
            << "press " << c.press.x() << "," << c.press.y() << " release " << c.release.x() << "," << c.release.y();
    }
}

TEST_F(Controls, buttonsNeverTakeTheFocus)
{
    tk::OvalButton oval(&window);
    tk::SpeedButton speed(&window);
    oval.setGeometry(0, 0, 60, 30);
    speed.setGeometry(100, 0, 60, 30);
    oval.show();
    speed.show();
    // (30, 15) is the middle of both buttons; a click in a corner would miss the oval one and
    // prove nothing about focus.
    QTest::mouseClick(&oval, Qt::LeftButton, {}, QPoint(30, 15));
    QTest::mouseClick(&speed, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_FALSE(oval.hasFocus());
    EXPECT_FALSE(speed.hasFocus());
    EXPECT_EQ(oval.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(speed.focusPolicy(), Qt::NoFocus);
}

TEST_F(Controls, disabledButtonShowsAGreyedTwinOfItsGlyph)
{
    for (tk::GlyphButton* button :
         std::initializer_list<tk::GlyphButton*>{new tk::OvalButton(&window), new tk::SpeedButton(&window)}) {
        button->setGeometry(0, 0, 75, 44);
        button->setGlyph(redSquareGlyph());
        button->setText("Exit");
        button->setGlyphPositionName("above");
        EXPECT_EQ(button->glyphPosition(), tk::GlyphPosition::Above);
        // At a ratio of 1 the whole glyph has 144 red pixels, so the bound leaves room for
        // softened edges.
        EXPECT_GT(redPixels(button->grab().toImage()), 100);
        button->setEnabled(false);
        EXPECT_EQ(redPixels(button->grab().toImage()), 0);

        // A twin that is given is used as it is.
        QPixmap blue(16, 16);
        blue.fill(Qt::blue);
        button->setDisabledGlyph(QIcon(blue));
        const QImage disabled = tk::test::atLogicalPixels(button->grab().toImage());
        EXPECT_EQ(redPixels(disabled), 0);
        // Half of the 75 pixel width, and near the top, where the glyph lies when it is placed
        // above the text.
        EXPECT_EQ(disabled.pixelColor(37, 12), QColor(Qt::blue));
        // A deleted child leaves its parent's list, so the window does not delete it a second
        // time.
        delete button;
    }
}

TEST_F(Controls, glyphPositionNamesFromUiFiles)
{
    tk::SpeedButton button;
    const struct {
        const char* name;
        tk::GlyphPosition position;
    } cases[] = {{"left", tk::GlyphPosition::Left},
                 {"above", tk::GlyphPosition::Above},
                 {"Below", tk::GlyphPosition::Below},
                 {"nonsense", tk::GlyphPosition::Left}};
    // The order of the cases matters: the unknown name comes after "Below", so Left there is a
    // true fallback and not the earlier position kept.
    for (const auto& c : cases) {
        button.setGlyphPosition(QString(c.name));
        EXPECT_EQ(button.glyphPosition(), c.position) << c.name;
    }
    // A .ui file that marks the property stdset="0" sets it by name.
    button.setProperty("glyphPosition", "below");
    EXPECT_EQ(button.glyphPosition(), tk::GlyphPosition::Below);
}

TEST_F(Controls, raisedSpeedButtonDrawsAButtonFaceAndAFlatOneDoesNotAtRest)
{
    tk::SpeedButton raised(&window);
    tk::SpeedButton flat(&window);
    flat.setFlat(true);
    for (tk::SpeedButton* b : {&raised, &flat})
        b->setGeometry(0, 0, 40, 30);
    const QImage raisedLook = tk::test::atLogicalPixels(raised.grab().toImage());
    // Light on the top left corner and shadow on the last pixel at the bottom right, (39, 29) of
    // 40 by 30, make the face look raised.
    EXPECT_EQ(rgb(raisedLook.pixelColor(0, 0)), rgb(raised.palette().color(QPalette::Light)));
    EXPECT_EQ(rgb(raisedLook.pixelColor(39, 29)), rgb(raised.palette().color(QPalette::Shadow)));
    const QImage flatLook = tk::test::atLogicalPixels(flat.grab().toImage());
    // With no text or glyph the middle is bare, so a corner of the same colour means that no edge
    // was drawn.
    EXPECT_EQ(rgb(flatLook.pixelColor(0, 0)), rgb(flatLook.pixelColor(20, 15)));
}

TEST_F(Controls, spinEditStepsByArrowsOnlyAndReportsEachKeyDownOnce)
{
    tk::test::ProbeForm form;
    auto* spin = new tk::SpinEdit(&form);
    spin->setRange(1, 14);
    spin->setValue(1);
    form.show();
    spin->setFocus();
    QSignalSpy keys(spin, &tk::SpinEdit::keyDown);

    // 9 lies within the range of 1 to 14, so the value stays at 1 because typing is refused, not
    // because of a limit.
    QTest::keyClicks(spin, "9");
    EXPECT_EQ(spin->value(), 1);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 3);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->value(), 2);
    QTest::keyClick(spin, Qt::Key_T, Qt::AltModifier); // Alt goes down first, then T
    // The six are 9, Up, Up, Down, Alt and T: the refused digit and the modifier are reported as
    // well.
    EXPECT_EQ(keys.size(), 6);
    EXPECT_EQ(keys.last().at(0).toInt(), int(Qt::Key_T));
    EXPECT_TRUE(form.keysDown.empty()) << "the form must not get the spin edit's keys a second time";
    EXPECT_TRUE(spin->findChild<QLineEdit*>()->isReadOnly());
}

// Qt's spin box also steps by ten on Page Up and Page Down and with Ctrl held, and steps
// on the mouse wheel: this one moves one step on an arrow key only.
TEST_F(Controls, spinEditStepsOnceOnAnArrowKeyAndNeverByPageKeysOrTheWheel)
{
    tk::test::ProbeForm form;
    auto* spin = new tk::SpinEdit(&form);
    spin->setRange(1, 14);
    form.show();
    spin->setFocus();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int after; // from 7
    } keys[] = {
        {"Up", Qt::Key_Up, Qt::NoModifier, 8},
        {"Down", Qt::Key_Down, Qt::NoModifier, 6},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, 8},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, 6},
        {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, 8},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, 7},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 7},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, 7},
        {"Home", Qt::Key_Home, Qt::NoModifier, 7},
        {"End", Qt::Key_End, Qt::NoModifier, 7},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        // Starting each time from 7, inside the range, lets a wrong step show in either direction;
        // a step of ten would end at a limit, 14 or 1.
        spin->setValue(7);
        QTest::keyClick(spin, k.key, k.modifiers);
        EXPECT_EQ(spin->value(), k.after);
    }

    const struct {
        const char* name;
        int delta;
        Qt::KeyboardModifiers modifiers;
    } turns[] = {{"up", 120, Qt::NoModifier},
                 {"down", -120, Qt::NoModifier},
                 {"Ctrl up", 120, Qt::ControlModifier},
                 {"a fine step", 15, Qt::NoModifier}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.name);
        spin->setValue(7);
        const QPointF at(spin->width() / 2.0, spin->height() / 2.0);
        // A full notch is 120, and 8 x 15 = 120, so a box that added up small turns would step by
        // the last of them.
        for (int i = 0; i < 8; ++i) { // enough fine steps to make a whole one
            QWheelEvent wheel(at, spin->mapToGlobal(at), QPoint(), QPoint(0, t.delta), Qt::NoButton, t.modifiers,
                              Qt::NoScrollPhase, false);
            // sendEvent delivers at once and does not take the event over, so one on the stack
            // will do; postEvent would need it on the heap.
            QApplication::sendEvent(spin, &wheel);
        }
        EXPECT_EQ(spin->value(), 7);
    }
}

TEST_F(Controls, hidingAFocusedSpinEditGivesTheKeysBackToTheForm)
{
    tk::test::ProbeForm form;
    auto* spin = new tk::SpinEdit(&form);
    form.show();
    // A widget has the focus only while its window is active, so the checks below would fail for
    // the wrong reason without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    spin->setFocus();
    ASSERT_TRUE(spin->hasFocus());
    spin->hide();
    EXPECT_FALSE(spin->hasFocus());
    // Sent to the window and not to a widget, so that Qt picks the receiver as it does for real
    // input. A hidden spin box that held on to the focus would keep these keys from the form.
    QTest::keyClick(form.windowHandle(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(form.keysDown, (std::vector<int>{Qt::Key_Alt, Qt::Key_H}));
}

// The families the forms name are asked for as the installed stand-ins, with no fallback
// fonts while the font holds the whole text; a text it does not hold gets them back once
// the control is shown, or when the text is set later, with no paint needed. Fonts of
// other families are left as they are.
TEST_F(Controls, controlsGetTheInstalledStandInAndFallbackFontsOnlyWhereTheirTextNeedsThem)
{
    // NoFontMerging stops Qt from borrowing missing characters from other fonts, so a font merges
    // when the flag is absent.
    const auto merges = [](const QWidget& w) { return !(w.font().styleStrategy() & QFont::NoFontMerging); };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        const char* name;
        const char* family;
        const char* text;
        const char* then; // set once shown, or nullptr
        const char* got;
        bool merging;
    } cases[] = {
        {"a Latin text", "Comic Sans MS", "Moves :12 \u00a9 Espa\u00f1ol", nullptr, "Comic Neue", false},
        {"a text in another script", "Comic Sans MS", "\u5348\u524d 10:00", nullptr, "Comic Neue", true},
        {"such a text set later", "MS Sans Serif", "", "\u5348\u524d 10:00", "Liberation Sans", true},
        {"another family", "DejaVu Sans", "\u5348\u524d 10:00", nullptr, "DejaVu Sans", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(11);
        tk::Label label(&window);
        label.setCaption(QString::fromUtf8(c.text));
        label.setFont(font);
        tk::SpeedButton button(&window);
        button.setText(QString::fromUtf8(c.text));
        button.setFont(font);
        for (QWidget* control : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&button)})
            control->show();
        if (c.then) {
            // Checked before the later text is set; if fallback fonts were on already, the final
            // check would pass without the change it is there to prove.
            EXPECT_FALSE(merges(label));
            EXPECT_FALSE(merges(button));
            label.setCaption(QString::fromUtf8(c.then));
            button.setText(QString::fromUtf8(c.then));
        }
        // The event loop does not run between the change and these checks, so a control that chose
        // its font only while painting would fail them.
        for (QWidget* control : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&button)}) {
            EXPECT_EQ(control->font().family(), c.got) << control->metaObject()->className();
            EXPECT_EQ(merges(*control), c.merging) << control->metaObject()->className();
        }
    }
    // The controls change their own fonts; the application's must come through untouched.
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
}

// A part read from a file is the same pixels as that part of the whole picture, for a
// JPEG (which Qt decodes only down to the part) as for a PNG (which it decodes whole).
TEST_F(Controls, aPartOfAPictureFileIsThatPartOfTheWholePicture)
{
    QImage drawn(40, 30, QImage::Format_RGB32);
    // No two pixels are alike: red, up to 39 x 6 = 234, tells the column and green, up to 29 x 8 =
    // 232, the row, so a part taken from the wrong place differs.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            drawn.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    const QTemporaryDir folder;
    // What is expected is the overlap of the part with the 40 by 30 picture: of 20 by 20 pixels
    // asked for at (30, 20), only 10 by 10 are left.
    const struct {
        const char* name;
        QRect part;
        QRect expected; // in the picture, empty for a null image
    } cases[] = {
        {"top-left corner", QRect(0, 0, 20, 10), QRect(0, 0, 20, 10)},
        {"the whole", QRect(0, 0, 40, 30), QRect(0, 0, 40, 30)},
        {"larger than the picture", QRect(0, 0, 100, 90), QRect(0, 0, 40, 30)},
        {"inside, off the corner", QRect(10, 5, 20, 10), QRect(10, 5, 20, 10)},
        {"over the lower right edge", QRect(30, 20, 20, 20), QRect(30, 20, 10, 10)},
        {"wholly outside", QRect(50, 40, 10, 10), QRect()},
    };
    for (const char* suffix : {"jpg", "png"}) {
        const QString path = folder.filePath(QStringLiteral("picture.") + QLatin1String(suffix));
        ASSERT_TRUE(drawn.save(path));
        // The picture is compared as read back, not as drawn, because JPEG changes its pixels.
        // Both sides are brought to one format, as images of different formats do not compare
        // equal.
        const QImage whole = tk::readImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(whole.size(), drawn.size());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(suffix) + ", " + c.name);
            const QImage part = tk::readImagePart(path, c.part);
            if (c.expected.isEmpty()) {
                EXPECT_TRUE(part.isNull());
                continue;
            }
            EXPECT_EQ(part.convertToFormat(QImage::Format_RGB32), whole.copy(c.expected));
        }
    }
    // A file that cannot be read gives a null image, the same answer as a part wholly outside.
    EXPECT_TRUE(tk::readImagePart(folder.filePath(QStringLiteral("missing.jpg")), QRect(0, 0, 10, 10)).isNull());
}

TEST_F(Controls, pictureDrawsAtOwnSizeOrStretchedAndReportsMouseUp)
{
    QPixmap quarters(2, 2);
    {
        // The block ends the painter before the pixmap is handed on, since a pixmap must not be
        // used elsewhere while it is being painted on.
        QPainter painter(&quarters);
        painter.fillRect(0, 0, 1, 2, Qt::red);
        painter.fillRect(1, 0, 1, 2, Qt::blue);
    }
    tk::Picture picture(&window);
    picture.setGeometry(0, 0, 20, 10);
    picture.setPicture(quarters);
    picture.show();
    QImage own = tk::test::atLogicalPixels(picture.grab().toImage());
    EXPECT_EQ(own.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(own.pixelColor(1, 0), QColor(Qt::blue));
    // At its own size the picture covers 2 by 2 pixels; blue this far right would mean that it was
    // stretched.
    EXPECT_NE(own.pixelColor(15, 5), QColor(Qt::blue));

    picture.setStretch(true);
    QImage stretched = tk::test::atLogicalPixels(picture.grab().toImage());
    // Stretched to 20 by 10, each source column is 10 pixels wide, red on 0 to 9 and blue on 10 to
    // 19. Columns 2 and 17 keep clear of the seam, where smoothing may mix the two.
    EXPECT_EQ(stretched.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(stretched.pixelColor(17, 5), QColor(Qt::blue));

    QSignalSpy ups(&picture, &tk::Picture::mouseUp);
    QTest::mouseClick(&picture, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ups.size(), 2);
}

TEST_F(Controls, panelsKeepAlignedControlsOnTheirEdgesInsideTheBevels)
{
    tk::test::ProbeForm form;
    auto* central = new QWidget;
    form.setCentralWidget(central);
    auto* top = new tk::Panel(central);
    top->setProperty("align", "top");
    // Only the height of 102 survives: a control aligned to the top is given the full width of its
    // parent, here 546 in place of 10.
    top->setGeometry(0, 0, 10, 102);
    auto* rest = new tk::Panel(central);
    rest->setProperty("align", "client");
    rest->setBevelOuter("lowered");
    rest->setBevelInner("raised");
    auto* picture = new tk::Picture(rest);
    picture->setProperty("align", "client");
    form.setProperty("clientWidth", 546);
    form.setProperty("clientHeight", 400);
    form.setProperty("borderStyle", "sizeable");
    // Called once the controls and their properties are all in place, and before the form is
    // shown.
    form.applyProperties();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(top->geometry(), QRect(0, 0, 546, 102));
    // The client panel takes what the top one leaves, 400 - 102 = 298. Its two bevels are one
    // pixel each, so the picture inside loses 2 on every side: 546 - 4 = 542 by 298 - 4 = 294.
    EXPECT_EQ(rest->geometry(), QRect(0, 102, 546, 298));
    EXPECT_EQ(picture->geometry(), QRect(2, 2, 542, 294));

    form.resize(700, 500);
    // Lets the resize reach the form and its panels before their new places are read.
    QTest::qWait(10);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 700, 102));
    EXPECT_EQ(rest->geometry(), QRect(0, 102, 700, 398));
    EXPECT_EQ(picture->geometry(), QRect(2, 2, 696, 394));
}

TEST_F(Controls, bevelsAndPanelsDrawTheirEdgesInShadowAndHighlight)
{
    const qreal ratio = window.devicePixelRatio();
    if (ratio != qFloor(ratio))
        GTEST_SKIP() << "a line is thinner than a logical pixel at ratio " << ratio
                     << ": EdgeAtRatio (toolkit_hidpi_tests) checks the lines there";
    const QPalette colors = window.palette();
    const QColor shadow = colors.color(QPalette::Dark);
    const QColor light = colors.color(QPalette::Light);
    tk::Bevel bevel(&window);
    bevel.setGeometry(0, 0, 20, 10);
    bevel.setShape("frame");
    // The frame is a shadow line with a highlight one pixel further in and down, so (0, 0) is
    // dark, (1, 1) light, and the last pixel, (19, 9), light again.
    QImage look = tk::test::atLogicalPixels(bevel.grab().toImage());
    EXPECT_EQ(rgb(look.pixelColor(0, 0)), rgb(shadow));
    EXPECT_EQ(rgb(look.pixelColor(1, 1)), rgb(light));
    EXPECT_EQ(rgb(look.pixelColor(19, 9)), rgb(light));

    bevel.setShape("hline");
    // Two pixels high, just enough for the shadow row and the highlight row below it.
    bevel.setGeometry(0, 0, 20, 2);
    look = tk::test::atLogicalPixels(bevel.grab().toImage());
    EXPECT_EQ(rgb(look.pixelColor(5, 0)), rgb(shadow));
    EXPECT_EQ(rgb(look.pixelColor(5, 1)), rgb(light));

    tk::Panel panel(&window);
    panel.setGeometry(0, 0, 30, 20);
    // No bevel is set here, so this is the panel's default look: raised, with the light edge at
    // the top left and a plain button-coloured face.
    look = tk::test::atLogicalPixels(panel.grab().toImage());
    EXPECT_EQ(rgb(look.pixelColor(0, 0)), rgb(light));
    EXPECT_EQ(rgb(look.pixelColor(29, 19)), rgb(shadow));
    EXPECT_EQ(rgb(look.pixelColor(15, 10)), rgb(colors.color(QPalette::Button)));
}

} // namespace
