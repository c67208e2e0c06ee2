// Forms and message boxes wide enough for the desktop's frame to show their titles,
// measured with the font that desktop draws titles in.

#include "probeform.h"
#include "tests/support/keptenvironment.h"
#include "tests/support/modal.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/messagebox.h"
#include "toolkit/rules/titlebar.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tk::test::ProbeForm;

const QString shutterTitle = QStringLiteral("Tomando foto....");

// Members are built in declaration order before the constructor body runs, so `kept` exists before
// XDG_CONFIG_HOME changes and `config` has a folder to point it at. The tests set the desktop
// after `app` is built, so they rely on both variables being read later than that.
class FrameTitle : public testing::Test {
protected:
    FrameTitle() { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }

    void writeConfig(const QString& file, const QByteArray& text)
    {
        const QString path = config.filePath(file);
        // QFile does not create folders, so "gtk-4.0" has to exist before "gtk-4.0/settings.ini"
        // can be opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        // A failed assertion returns from this helper only; the calling test records the failure
        // and carries on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    // Widths are measured at run time because the installed fonts decide them; a family that is
    // missing is substituted by Qt here too.
    static int advance(const QString& family, double points, bool bold, const QString& text)
    {
        QFont font(family);
        font.setPointSizeF(points);
        font.setBold(bold);
        return QFontMetrics(font).horizontalAdvance(text);
    }

    // The shutter dialog's shape: a picture filling the top, a panel along the bottom
    // with a control at its own place.
    void layOutShutter(ProbeForm& form, const char* borderStyle = "dialog")
    {
        form.setWindowTitle(shutterTitle);
        auto* central = new QWidget(&form);
        form.setCentralWidget(central);
        picture = new QWidget(central);
        picture->setGeometry(0, 0, 188, 189);
        picture->setProperty("align", "client");
        panel = new QWidget(central);
        // The panel starts where the picture ends, and 189 + 65 makes the client height of 254.
        panel->setGeometry(0, 189, 188, 65);
        panel->setProperty("align", "bottom");
        button = new QWidget(panel);
        button->setGeometry(56, 36, 75, 25);
        form.setProperty("borderStyle", borderStyle);
        form.setProperty("clientWidth", 188);
        form.setProperty("clientHeight", 254);
        form.applyProperties();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    tk::test::KeptEnvironment kept{{"XDG_CURRENT_DESKTOP", "XDG_CONFIG_HOME"}};
    QTemporaryDir config;
    tk::Application app;
    // Set by layOutShutter() and owned by its form through Qt parentage, so they are valid only
    // while that form lives.
    QWidget* picture = nullptr;
    QWidget* panel = nullptr;
    QWidget* button = nullptr;
};

TEST_F(FrameTitle, aGnomeFormGrowsForItsTitleInGtksFontInBoldItsControlsInPlace)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    writeConfig("gtk-4.0/settings.ini", "[Settings]\ngtk-decoration-layout=appmenu:close\ngtk-font-name=Serif 14\n");
    ProbeForm form;
    layOutShutter(form);
    const int expected = advance("Serif", 14, true, shutterTitle) + tk::titleBarRoomOf(tk::TitleBarKind::Gnome, false);
    ASSERT_GT(expected, 188) << "a title this font cuts at the laid-out width";
    EXPECT_EQ(form.ClientWidth(), expected);
    EXPECT_EQ(form.ClientHeight(), 254);
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a dialog keeps one size";
    EXPECT_EQ(picture->geometry(), QRect(0, 0, expected, 189)) << "the aligned controls follow their edges";
    EXPECT_EQ(panel->geometry(), QRect(0, 189, expected, 65));
    // At width 188 the button has 56 pixels to its left and 57 to its right, so centring it again
    // in the wider panel would move it and fail here.
    EXPECT_EQ(button->geometry(), QRect(56, 36, 75, 25)) << "the others keep their places";
}

TEST_F(FrameTitle, plasmasFontComesFromKdeglobalsAndAResizableFormLeavesRoomForMaximise)
{
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    // In QFont's string form the fifth field is the weight, and 700 is bold, hence `true` in the
    // expected advance.
    writeConfig("kdeglobals", "[WM]\nactiveFont=Serif,13,-1,5,700,0,0,0,0,0,0,0,0,0,0,1\n");
    ProbeForm form;
    layOutShutter(form, "sizeable");
    EXPECT_EQ(form.ClientWidth(),
              advance("Serif", 13, true, shutterTitle) + tk::titleBarRoomOf(tk::TitleBarKind::Plasma, true));
}

TEST_F(FrameTitle, eachDesktopsOwnTitleFontStandsInWhereItsSettingsSayNothing)
{
    struct Case {
        const char* desktop;
        tk::TitleBarKind frame;
        const char* family;
        double points;
        bool bold;
    };
    for (const Case& c : {Case{"GNOME", tk::TitleBarKind::Gnome, "Cantarell", 11, true},
                          Case{"KDE", tk::TitleBarKind::Plasma, "Noto Sans", 10, false}}) {
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        ProbeForm form;
        layOutShutter(form);
        // No settings file is written in this test. A default font may be narrow enough for the
        // title to fit, and then the laid-out 188 stands.
        EXPECT_EQ(form.ClientWidth(),
                  std::max(188, advance(c.family, c.points, c.bold, shutterTitle) + tk::titleBarRoomOf(c.frame, false)))
            << c.desktop;
    }
}

TEST_F(FrameTitle, elsewhereAFormKeepsItsLaidOutWidth)
{
    qunsetenv("XDG_CURRENT_DESKTOP");
    ProbeForm form;
    layOutShutter(form);
    EXPECT_EQ(form.ClientWidth(), 188);
}

TEST_F(FrameTitle, aMessageBoxMeasuresItsTitleWithTheDesktopsFont)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    // Large enough that no other font's measure would give this room, short enough for
    // the box to fit the screen at every scale the tests run at.
    writeConfig("gtk-4.0/settings.ini", "[Settings]\ngtk-font-name=Serif 36\n");
    const QString title = QStringLiteral("Barnyx");
    app.setTitle(title);
    int width = 0;
    // Registered first because ShowMessage() does not return until the box is closed; the callback
    // records the width and then closes it. If it never ran, `width` would stay 0 and the check
    // below would fail.
    tk::test::whenModal([&](QWidget* box) {
        width = box->width();
        tk::test::clickMessageBoxOk(box);
    });
    tk::ShowMessage("X");
    // A lower bound only, since the box's own contents may make it wider than its title needs.
    EXPECT_GE(width, advance("Serif", 36, true, title) + tk::titleBarRoomOf(tk::TitleBarKind::Gnome, false));
}

} // namespace
