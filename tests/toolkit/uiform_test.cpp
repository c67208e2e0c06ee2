// A form laid out in a .ui file, as the programs' windows are: the properties reach
// the toolkit's controls through the code uic writes. uic drops every CR from .ui
// strings; the form gives the labels' captions back their CR LF breaks.

#include "toolkit/forms/application.h"
#include "toolkit/forms/form.h"
#include "ui_uiprobe.h"

#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TUiProbe : public tk::Form, public Ui::TUiProbe {
public:
    TUiProbe()
    {
        setupUi(this);
        setupForm();
    }
};

TEST(UiForm, propertiesFromTheUiFileReachTheFormAndItsControls)
{
    tk::Application app;
    TUiProbe form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.windowTitle(), "Hey!");
    EXPECT_EQ(form.centralWidget()->size(), QSize(196, 214));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    EXPECT_EQ(form.RxLabel1->caption(), "Are you\r\nsure...");
    EXPECT_EQ(form.RxLabel1->lines(), (QStringList{"Are you", "sure..."}));
    EXPECT_EQ(form.RxLabel1->font().pixelSize(), 48);
    EXPECT_EQ(QFontInfo(form.RxLabel1->font()).family(), "Comic Neue");
    EXPECT_EQ(form.RxLabel1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form.RxLabel1->size(), QSize(175, 134));

    EXPECT_EQ(form.RxLabel2->caption(), "Mire directamente a la camara\r\ny presione este boton.");
    EXPECT_EQ(form.RxLabel2->lines(), (QStringList{"Mire directamente a la camara", "y presione este boton."}));
    EXPECT_EQ(form.RxLabel2->font().pixelSize(), 11);
    EXPECT_EQ(form.RxLabel2->height(), 13 + QFontMetrics(form.RxLabel2->font()).height());

    EXPECT_EQ(form.OvalButton1->toolTip(), "Start\nGame");
    EXPECT_EQ(form.OvalButton1->glyphPosition(), tk::GlyphPosition::Above);
    EXPECT_EQ(form.OvalButton1->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(form.SpeedButton19->glyphPosition(), tk::GlyphPosition::Below);
    EXPECT_TRUE(form.SpeedButton19->isFlat());

    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 194, 196, 20));
}

} // namespace
