// Forms and controls on a screen of device pixel ratio 2 (the test runs with
// QT_SCALE_FACTOR=2): layout in logical pixels as at ratio 1, glyphs from their larger
// renderings, and bevels that cover whole device pixels at ratios 1, 1.5 and 2.

#include "probeform.h"
#include "toolkit/controls/bevelpainter.h"
#include "toolkit/controls/ovalbutton.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/speedbutton.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/desktopicon.h"

#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// Given to the form's Button and Window roles in SetUp(), so the panel test can recognise a pixel
// that no bevel line covers.
constexpr QRgb background = 0xffd4d0c8;

// A glyph whose 1x and 2x renderings no scaling can confuse: the 1x is plain green,
// the 2x a checkerboard of single device pixels.
QImage plainGlyph(int size, QRgb colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Pixel (0, 0) takes `second` and (1, 0) takes `first`. Smooth scaling would blend neighbours and
// nearest-neighbour scaling would break the alternation, so an exact match shows the picture was
// drawn unscaled.
QImage checkerGlyph(int size, QRgb first, QRgb second)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, (x + y) % 2 ? first : second);
    return image;
}

// Where `part` lies pixel for pixel inside `whole`, if anywhere.
std::optional<QPoint> find(const QImage& whole, const QImage& part)
{
    // RGB32 has no alpha, so both images yield opaque pixels and only the colours are compared.
    const QImage w = whole.convertToFormat(QImage::Format_RGB32);
    const QImage p = part.convertToFormat(QImage::Format_RGB32);
    // Tries each position in device pixels, row by row, and gives up on one at its first differing
    // pixel. A part larger than the whole never enters the loops and gives nullopt.
    for (int top = 0; top + p.height() <= w.height(); ++top) {
        for (int left = 0; left + p.width() <= w.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < p.height(); ++y)
                for (int x = 0; same && x < p.width(); ++x)
                    same = w.pixel(left + x, top + y) == p.pixel(x, y);
            if (same)
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}

// The smallest rectangle holding every pixel of the colour.
QRect extentOf(const QImage& image, QRgb colour)
{
    // Starts as a null rectangle, which uniting with the first matching pixel replaces. It stays
    // null if the colour is absent. Setting the alpha bits on both sides makes the comparison one
    // of colour alone.
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) == (colour | 0xff000000))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// `app` is declared before `form` because a widget needs a living application; destruction in
// reverse order takes the form down first. SetUp() leaves the form hidden so that each test can
// add its controls and then call show().
class HighDpi : public testing::Test {
protected:
    tk::Application app;
    QTemporaryDir folder;
    tk::test::ProbeForm form;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Qt reads the scale factor when the application is constructed, which has already
        // happened here, so the test can only check it. A fatal failure in SetUp() keeps the test
        // body from running.
        ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
        QPalette colours = form.palette();
        colours.setColor(QPalette::Button, QColor::fromRgb(background));
        colours.setColor(QPalette::Window, QColor::fromRgb(background));
        form.setPalette(colours);
        form.setProperty("clientWidth", 160);
        form.setProperty("clientHeight", 90);
        form.setProperty("borderStyle", QStringLiteral("single"));
        form.setCentralWidget(new QWidget);
        // The menu bar is there before the properties are applied, so the client height of 90 has
        // to be kept apart from the menu's height; the first test expects the form to be 90 plus
        // the menu bar tall.
        form.menuBar()->addMenu(QStringLiteral("&Options"));
        form.applyProperties();
    }

    QString save(const QImage& image, const QString& name)
    {
        const QString path = folder.filePath(name);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Writes NAME.png and NAME@2x.png and loads them the way uic does.
    QIcon glyphFiles(const QString& name, const QImage& oneX, const QImage& twoX)
    {
        const QString path = save(oneX, name + QStringLiteral(".png"));
        save(twoX, name + QStringLiteral("@2x.png"));
        QIcon icon;
        // Only the 1x path is passed. QIcon looks for the "@2x" sibling itself when the file is
        // added, so both files must be on disk by now.
        icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
        return icon;
    }

    // Call it after creating the controls: a child added to a parent that is already visible stays
    // hidden until it is shown itself.
    void show()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

TEST_F(HighDpi, formKeepsItsClientSizeAndControlPlacesInLogicalPixels)
{
    auto* button = new tk::SpeedButton(form.centralWidget());
    button->setGeometry(10, 12, 40, 38);
    show();

    EXPECT_DOUBLE_EQ(form.devicePixelRatio(), 2.0);
    EXPECT_EQ(form.ClientWidth(), 160);
    EXPECT_EQ(form.ClientHeight(), 90);
    EXPECT_EQ(form.centralWidget()->size(), QSize(160, 90));
    EXPECT_EQ(form.width(), 160);
    EXPECT_EQ(form.height(), 90 + form.menuBar()->height());
    EXPECT_EQ(button->geometry(), QRect(10, 12, 40, 38));
    const QPixmap shot = form.centralWidget()->grab();
    EXPECT_EQ(shot.size(), QSize(320, 180)) << "a logical pixel is two device pixels";
}

// Each glyph button, enabled and disabled, draws the 2x rendering of its picture.
TEST_F(HighDpi, glyphButtonsDrawTheTwoTimesRendering)
{
    // The two checkerboards share no colour with each other or with the plain 1x glyphs, so
    // finding one in a shot tells exactly which picture was drawn.
    const QImage sharp = checkerGlyph(32, 0xff0000ff, 0xffff0000);
    const QImage greyedSharp = checkerGlyph(32, 0xff404040, 0xff808080);
    const QIcon glyph = glyphFiles(QStringLiteral("go"), plainGlyph(16, 0xff00ff00), sharp);
    const QIcon disabled = glyphFiles(QStringLiteral("go-disabled"), plainGlyph(16, 0xff00a000), greyedSharp);

    auto* speed = new tk::SpeedButton(form.centralWidget());
    speed->setGeometry(4, 4, 40, 40);
    auto* oval = new tk::OvalButton(form.centralWidget());
    oval->setGeometry(50, 4, 93, 40);
    // Holds a 1x picture alone, which makes its size hint that of a 16 pixel glyph. Taking the 2x
    // rendering for a 32 pixel glyph would give the tested buttons a different hint.
    auto* reference = new tk::SpeedButton(form.centralWidget());
    reference->setGlyph(QIcon(QPixmap::fromImage(plainGlyph(16, 0xff00ff00))));
    show();

    struct Case {
        tk::GlyphButton* button;
        bool enabled;
        // Refers to the images above, which outlive the array.
        const QImage& expected;
    };
    const Case cases[] = {
        {speed, true, sharp},
        {speed, false, greyedSharp},
        {oval, true, sharp},
        {oval, false, greyedSharp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button->metaObject()->className()
                                        << (c.enabled ? " enabled" : " disabled"));
        c.button->setGlyph(glyph);
        // Both glyphs are set in the enabled cases as well, so those also show that the disabled
        // picture is not picked by mistake.
        c.button->setDisabledGlyph(disabled);
        c.button->setEnabled(c.enabled);
        // The shot is in device pixels: the 40 by 40 speed button gives 80 by 80, in which the 32
        // pixel checkerboard must appear unchanged.
        const QImage shot = c.button->grab().toImage();
        ASSERT_DOUBLE_EQ(shot.devicePixelRatio(), 2.0);
        EXPECT_TRUE(find(shot, c.expected).has_value()) << "the 2x rendering is not drawn pixel for pixel";
        EXPECT_EQ(c.button->sizeHint(), reference->sizeHint())
            << "the glyph's logical size is that of its 1x rendering";
    }
}

// With no disabled twin, the greyed glyph is made from the 2x rendering at its
// logical size: the grey shape 14 logical pixels wide inside the glyph's margin of
// one, with its white twin 1 logical pixel below and right.
TEST_F(HighDpi, greyedGlyphKeepsItsLogicalSize)
{
    QImage sharp(32, 32, QImage::Format_ARGB32);
    sharp.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, which finishes the painting
    // before the image is saved. Drawing 28 pixels at (2, 2) leaves 2 clear device pixels on each
    // side, the margin of one logical pixel.
    QPainter(&sharp).drawImage(2, 2, checkerGlyph(28, 0xff000000, 0xff0000ff));
    auto* button = new tk::SpeedButton(form.centralWidget());
    button->setGeometry(4, 4, 60, 60);
    // A frame could contain white or grey lines of its own, and extentOf() would count them as
    // part of the glyph.
    button->setFlat(true);
    button->setGlyph(glyphFiles(QStringLiteral("stop"), plainGlyph(16, 0xff00ff00), sharp));
    button->setEnabled(false);
    show();

    const QImage shot = button->grab().toImage();
    const QRect grey = extentOf(shot, 0xff808080);
    const QRect white = extentOf(shot, 0xffffffff);
    EXPECT_EQ(grey.size(), QSize(28, 28));
    // The grey shape can cover much of the white one, so only the far corners are compared. The
    // shift of (2, 2) device pixels is one logical pixel.
    EXPECT_EQ(white.bottomRight(), grey.bottomRight() + QPoint(2, 2));
}

TEST_F(HighDpi, programIconOffersTheWindowSizesAtTheScreensDensity)
{
    // The red value records which file a pixel came from: 16 gives 15, and 256 gives 255, the most
    // a channel holds.
    for (const int size : {16, 32, 48, 64, 128, 256})
        save(plainGlyph(size, qRgb(size - 1, 0, 0)), QStringLiteral("%1.png").arg(size));

    const QIcon icon = tk::desktopIcon(folder.path());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}))
        << "up to 64 logical pixels, at twice the density";
    // Size 16 at ratio 2 must come out as the 32 pixel file, with red 31, and 64 as the 128 pixel
    // file, with red 127. Size 48 is left out because no 96 pixel file was saved.
    for (const int size : {16, 32, 64}) {
        SCOPED_TRACE(size);
        const QImage drawn = icon.pixmap(QSize(size, size), 2.0).toImage();
        EXPECT_EQ(drawn.size(), QSize(2 * size, 2 * size));
        EXPECT_EQ(drawn.pixel(0, 0), qRgb(2 * size - 1, 0, 0)) << "the rendering for twice the size, not a scaled one";
    }
}

TEST_F(HighDpi, panelEdgeFillsBothDevicePixelsOfEachLogicalPixel)
{
    auto* panel = new tk::Panel(form.centralWidget());
    panel->setGeometry(10, 10, 30, 20);
    show();

    const QImage shot = panel->grab().toImage();
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    // The panel's 30 by 20 logical pixels make a shot of 60 by 40, so row 20 is sampled, clear of
    // the top and bottom edges. Columns 0 and 1 are the light line, 58 and 59 the dark one, and
    // columns 2 and 57 must already be background.
    const int middle = shot.height() / 2;
    EXPECT_EQ(shot.pixel(0, middle), light);
    EXPECT_EQ(shot.pixel(1, middle), light);
    EXPECT_EQ(shot.pixel(2, middle), background);
    EXPECT_EQ(shot.pixel(shot.width() - 3, middle), background);
    EXPECT_EQ(shot.pixel(shot.width() - 2, middle), dark);
    EXPECT_EQ(shot.pixel(shot.width() - 1, middle), dark);
}

// Edges painted at a device pixel ratio, with the rectangle starting on a device pixel
// edge and, one logical pixel further, in the middle of a device pixel (at 1.5): along
// the middle row and column the colours run as the edge's lines, each the ratio's whole
// part thick on every side (1 device pixel at 1.5, 2 at 2), from the rectangle's first
// device pixel to its last, with nothing blended.
struct Edge {
    // Becomes part of the test's name, so it has to be unique among the edges and made of
    // characters googletest accepts there.
    const char* name;
    std::function<void(QPainter&, const QRect&, const QPalette&)> paint;
    // Holds an even number of entries, since the test takes the first half for the near side and
    // the second half for the far side.
    std::vector<QRgb> lines; // from the edge inwards, then the far side's from the inside out
};

// googletest finds this by argument-dependent lookup, so it must stay in Edge's namespace. Without
// it a failing parameter would be printed as raw bytes.
void PrintTo(const Edge& edge, std::ostream* os)
{
    *os << edge.name;
}

// The parameter is the device pixel ratio, the rectangle's offset in logical pixels, and the edge
// to paint.
class EdgeAtRatio : public testing::TestWithParam<std::tuple<double, int, Edge>> {};

TEST_P(EdgeAtRatio, drawsEachLineInWholeDevicePixelsAlikeOnEverySide)
{
    // Plain names rather than a structured binding: clang before 16 cannot capture a binding
    // in a lambda.
    const double ratio = std::get<0>(GetParam());
    const int offset = std::get<1>(GetParam());
    const Edge& edge = std::get<2>(GetParam());
    QPalette colours;
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Midlight, Qt::yellow);
    colours.setColor(QPalette::Dark, Qt::blue);
    colours.setColor(QPalette::Shadow, Qt::black);
    const QRect area(offset, offset, 22, 14);
    // Leaves one logical pixel beyond the right and bottom edges, so the pixel just outside can be
    // read. With offset 1 at 1.5, right() is 22 and the image is 36 wide, while the rectangle ends
    // before pixel 35.
    QImage image(qCeil((area.right() + 2) * ratio), qCeil((area.bottom() + 2) * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Green is none of the four palette colours set above, so a green pixel is one the edge left
    // unpainted.
    image.fill(Qt::green);
    {
        // The painter ends with this block, before the pixels are read.
        QPainter painter(&image);
        edge.paint(painter, area, colours);
    }
    const int line = int(ratio); // the whole part
    // With offset 1 at 1.5 the edge falls at 1.5 and rounds to device pixel 2. The far end is
    // rounded the same way.
    const int first = qRound(offset * ratio);

    for (const bool across : {true, false}) {
        SCOPED_TRACE(across ? "middle row" : "middle column");
        const int length = across ? qRound((area.right() + 1) * ratio) : qRound((area.bottom() + 1) * ratio);
        // Reads along the middle row or column in device pixels; adding 0.5 aims at the centre of
        // the middle logical pixel. For offset 0 at 1.5, center().y() is 6, and 6.5 * 1.5 = 9.75
        // gives row 10 of 21.
        const auto pixel = [&](int i) {
            return across ? image.pixel(i, qRound((area.center().y() + 0.5) * ratio))
                          : image.pixel(qRound((area.center().x() + 0.5) * ratio), i);
        };
        // At offset 0 the rectangle starts at the image's border and there is no pixel before it
        // to check.
        if (first > 0) {
            EXPECT_EQ(pixel(first - 1), qRgb(0, 255, 0)) << "drawn outside the rectangle";
        }
        EXPECT_EQ(pixel(length), qRgb(0, 255, 0)) << "drawn outside the rectangle";
        // Collapses the line of pixels into colours with their lengths. A button frame at 1.5 and
        // offset 0 covers 33 pixels: white 1, yellow 1, green 29, blue 1, black 1. A blended pixel
        // would show up as a run of its own.
        std::vector<std::pair<QRgb, int>> runs;
        for (int i = first; i < length; ++i) {
            if (runs.empty() || runs.back().first != pixel(i))
                runs.push_back({pixel(i), 0});
            ++runs.back().second;
        }
        std::vector<std::pair<QRgb, int>> expected;
        const std::size_t half = edge.lines.size() / 2;
        for (std::size_t i = 0; i < edge.lines.size(); ++i) {
            if (i == half)
                expected.push_back({qRgb(0, 255, 0), 0}); // the inside, any length
            // Neighbouring lines of one colour form a single run in the image, so their
            // thicknesses are added here as well.
            if (!expected.empty() && expected.back().first == edge.lines[i])
                expected.back().second += line;
            else
                expected.push_back({edge.lines[i], line});
        }
        // Fatal because the loop below indexes both vectors by the same count.
        ASSERT_EQ(runs.size(), expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].first, expected[i].first) << "run " << i;
            // The run at `half` is the unpainted inside, whose length depends on the rectangle and
            // the ratio, so only its colour is checked.
            if (i != half) {
                EXPECT_EQ(runs[i].second, expected[i].second) << "run " << i;
            }
        }
    }
}

// These must match the palette set in the test: Light, Midlight, Dark and Shadow in this order.
const QRgb white = qRgb(255, 255, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb black = qRgb(0, 0, 0);

// Three ratios, two offsets and five edges combine into 30 tests.
INSTANTIATE_TEST_SUITE_P(Ratios, EdgeAtRatio,
                         testing::Combine(testing::Values(1.0, 1.5, 2.0), testing::Values(0, 1),
                                          testing::Values(Edge{"ButtonFrame",
                                                               [](QPainter& p, const QRect& r, const QPalette& c) {
                                                                   tk::drawButtonFrame(p, r, c, false);
                                                               },
                                                               {white, yellow, blue, black}},
                                                          Edge{"PressedButtonFrame",
                                                               [](QPainter& p, const QRect& r, const QPalette& c) {
                                                                   // Pressed, the frame runs through the same four
                                                                   // colours in reverse, so the dark lines come to the
                                                                   // top and left.
                                                                   tk::drawButtonFrame(p, r, c, true);
                                                               },
                                                               {black, blue, yellow, white}},
                                                          Edge{"PanelBevels",
                                                               [](QPainter& p, const QRect& r, const QPalette& c) {
                                                                   // The lowered bevel gives the outermost lines and
                                                                   // the raised one the lines just inside it. From the
                                                                   // left that reads blue, white; on the right, from
                                                                   // the inside out, the raised bevel's blue comes
                                                                   // before the lowered one's white.
                                                                   tk::drawEdge(p, r, c, tk::Relief::Lowered);
                                                                   tk::drawEdge(p, r, c, tk::Relief::Raised, 1);
                                                               },
                                                               {blue, white, blue, white}},
                                                          Edge{"EtchedFrame",
                                                               [](QPainter& p, const QRect& r, const QPalette& c) {
                                                                   tk::drawEtchedRect(p, r, c, tk::Relief::Lowered);
                                                               },
                                                               {blue, white, blue, white}},
                                                          Edge{"GroupFrame",
                                                               [](QPainter& p, const QRect& r, const QPalette& c) {
                                                                   tk::drawGroupFrame(p, r, c);
                                                               },
                                                               {blue, white, blue, white}})),
                         [](const auto& info) {
                             // Multiplying by 10 keeps a decimal point, which is not allowed in a
                             // test name, out of it: 1.5 with offset 1 gives
                             // "ButtonFrameAt15Offset1".
                             return std::get<2>(info.param).name + std::string("At")
                                    + std::to_string(int(std::get<0>(info.param) * 10)) + "Offset"
                                    + std::to_string(std::get<1>(info.param));
                         });

} // namespace
