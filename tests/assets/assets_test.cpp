// Every finished asset opened with the reader its program uses: Qt's image readers for
// pictures, icons and the shutter animation, Qt's SVG renderer (where installed) for the
// desktop's scalable icons, a WAV reader (and the sound player's own decoder) for the
// effects, and the animation control's AVI reader for the winner's clip.

#include "toolkit/avi/avireader.h"
#include "toolkit/media/sounddecoder.h"
#include "wavfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string assetPath(const std::string& file)
{
    return std::string(ASSETS_DIR) + "/" + file;
}

// A test's name made from an asset's file name.
std::string testName(std::string file)
{
    std::replace_if(
        file.begin(), file.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return file;
}

// Distinct colours of a picture, all fully transparent pixels counting as one.
int colourCount(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            colours.insert(qAlpha(pixel) == 0 ? 0u : pixel);
        }
    return int(colours.size());
}

bool hasTransparentPixel(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                return true;
    return false;
}

// ---------------------------------------------------------------- pictures

// The 16 by 16 button pictures, each with a rendering at twice the size beside it.
const std::vector<std::string> glyphNames = {
    "tilora/start", "tilora/exit", "tilora/exit-disabled", "tilora/games",
    "tilora/back",  "tilora/ok",   "tilora/ok-disabled",   "tilora/cancel",
    "barnyx/go",    "barnyx/exit", "barnyx/exit-disabled", "pixora/ok",
};

const std::vector<std::string> hicolorPrograms = {"tilora", "barnyx", "pixora"};

struct PictureCase {
    std::string file;
    const char* format; // as QImageReader names it, decided from the content
    int width;
    int height;
    int maxColours = 0; // 0: any number
    bool transparent = false;
    int frames = 1;
    int delayMs = 0; // every frame but the last; 0: not checked
    int lastDelayMs = 0;
};

std::vector<PictureCase> pictureCases()
{
    std::vector<PictureCase> cases = {
        {"tilora/icon.png", "png", 32, 32, 16, false}, // the square fills the icon
        {"tilora/icon-256.png", "png", 256, 256, 0, true},
        {"tilora/logo.jpg", "jpeg", 192, 86},
        {"barnyx/icon.png", "png", 32, 32, 16, true},
        {"barnyx/icon-256.png", "png", 256, 256, 0, true},
        {"barnyx/logo.jpg", "jpeg", 142, 105},
        {"pixora/icon.png", "png", 32, 32, 16, true},
        {"pixora/icon-256.png", "png", 256, 256, 0, true},
        {"pixora/logo.png", "png", 108, 24},
        {"pixora/camera.jpg", "jpeg", 756, 864},
        {"pixora/chimp.jpg", "jpeg", 363, 355},
        {"pixora/shutter.gif", "gif", 187, 189, 16, false, 25, 100, 200},
    };
    for (const std::string& glyph : glyphNames) {
        cases.push_back({glyph + ".png", "png", 16, 16, 0, true});
        cases.push_back({glyph + "@2x.png", "png", 32, 32, 0, true});
    }
    // The desktop theme's icons: 16 and 32 are pixel grids of at most 16 colours, the
    // larger ones renderings; only Tilora's pixel grids fill their square to the edge.
    for (const std::string& program : hicolorPrograms) {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const bool grid = size <= 32;
            cases.push_back({program + "/hicolor/" + std::to_string(size) + ".png", "png", size, size, grid ? 16 : 0,
                             !(grid && program == "tilora")});
        }
    }
    return cases;
}

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.file;
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, OpensWithItsSizeFormatColoursAndFrames)
{
    const PictureCase& c = GetParam();
    QImageReader reader(QString::fromStdString(assetPath(c.file)));
    reader.setDecideFormatFromContent(true);
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.format().toStdString(), c.format);

    int frames = 0;
    while (reader.canRead() && frames <= c.frames) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << "frame " << frames << ": " << reader.errorString().toStdString();
        EXPECT_EQ(frame.size(), QSize(c.width, c.height)) << "frame " << frames;
        EXPECT_GE(colourCount(frame), 2) << "frame " << frames << " is one flat colour";
        if (c.maxColours) {
            EXPECT_LE(colourCount(frame), c.maxColours) << "frame " << frames;
        }
        if (c.transparent && frames == 0) {
            EXPECT_TRUE(hasTransparentPixel(frame));
        }
        if (c.delayMs) {
            // the reader reports the delay of the frame it has just read
            const int expected = frames + 1 == c.frames ? c.lastDelayMs : c.delayMs;
            EXPECT_EQ(reader.nextImageDelay(), expected) << "frame " << frames;
        }
        ++frames;
        if (c.frames == 1)
            break;
    }
    EXPECT_EQ(frames, c.frames);
    if (c.frames > 1) {
        EXPECT_EQ(reader.imageCount(), c.frames);
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureTest, ::testing::ValuesIn(pictureCases()),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return testName(info.param.file); });

// ---------------------------------------------------------------- glyph families

QImage loadArgb(const std::string& file)
{
    return QImage(QString::fromStdString(assetPath(file))).convertToFormat(QImage::Format_ARGB32);
}

// The double-size rendering as a screen of one device pixel per pixel would show it:
// every 2 by 2 block averaged into one pixel.
QImage areaAveragedHalf(const QImage& doubled)
{
    const QImage source = doubled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage half(source.size() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (const QPoint& p : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y), QPoint(2 * x, 2 * y + 1),
                                    QPoint(2 * x + 1, 2 * y + 1)}) {
                const QRgb pixel = source.pixel(p);
                a += qAlpha(pixel);
                r += qRed(pixel);
                g += qGreen(pixel);
                b += qBlue(pixel);
            }
            half.setPixel(x, y, qRgba((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, (a + 2) / 4));
        }
    return half.convertToFormat(QImage::Format_ARGB32);
}

// 2 by 2 blocks of the double-size rendering that are not one flat colour: the detail a
// plain doubling of the glyph cannot have.
int finerBlocks(const QImage& doubled)
{
    int blocks = 0;
    for (int y = 0; y + 1 < doubled.height(); y += 2)
        for (int x = 0; x + 1 < doubled.width(); x += 2) {
            const QRgb corner = doubled.pixel(x, y);
            if (doubled.pixel(x + 1, y) != corner || doubled.pixel(x, y + 1) != corner
                || doubled.pixel(x + 1, y + 1) != corner)
                ++blocks;
        }
    return blocks;
}

class GlyphTest : public ::testing::TestWithParam<std::string> {};

// The programs show the glyph at a device pixel ratio of 1 and its @2x rendering at 2 in
// the same place: the rendering is drawn anew with finer detail, yet seen from afar it is
// the same picture, in the same shape and colours.
TEST_P(GlyphTest, DoubleSizeRenderingIsTheGlyphDrawnFiner)
{
    const std::string file = GetParam() + "@2x.png";
    QImageReader reader(QString::fromStdString(assetPath(file)));
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format().toStdString(), "png") << file;
    const QImage rendering = reader.read();
    ASSERT_FALSE(rendering.isNull()) << file << ": " << reader.errorString().toStdString();
    EXPECT_TRUE(rendering.hasAlphaChannel()) << file;
    const QImage glyph = loadArgb(GetParam() + ".png");
    const QImage doubled = rendering.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(glyph.size(), QSize(16, 16));
    ASSERT_EQ(doubled.size(), QSize(32, 32));
    EXPECT_TRUE(hasTransparentPixel(doubled)) << file;

    const QImage seen = areaAveragedHalf(doubled);
    int sameShape = 0;
    int overlap = 0;
    double colourDifference = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb drawn = glyph.pixel(x, y);
            const QRgb averaged = seen.pixel(x, y);
            const bool inGlyph = qAlpha(drawn) != 0;
            const bool inRendering = qAlpha(averaged) >= 128;
            sameShape += inGlyph == inRendering;
            if (inGlyph && inRendering) {
                ++overlap;
                colourDifference += (std::abs(qRed(drawn) - qRed(averaged)) + std::abs(qGreen(drawn) - qGreen(averaged))
                                     + std::abs(qBlue(drawn) - qBlue(averaged)))
                                    / (3.0 * 255.0);
            }
        }
    const int pixels = glyph.width() * glyph.height();
    EXPECT_GE(sameShape, pixels * 85 / 100) << file << " has another shape than the glyph";
    ASSERT_GT(overlap, 0) << file << " does not overlap the glyph";
    EXPECT_LE(colourDifference / overlap, 0.2) << file << " has other colours than the glyph";
    EXPECT_GE(finerBlocks(doubled), 8) << file << " is the glyph doubled pixel for pixel, with no finer detail";
}

INSTANTIATE_TEST_SUITE_P(Assets, GlyphTest, ::testing::ValuesIn(glyphNames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testName(info.param); });

struct TwinCase {
    std::string glyph; // the enabled picture, without .png
    std::string twin;  // the picture for the disabled state
};

void PrintTo(const TwinCase& c, std::ostream* os)
{
    *os << c.twin;
}

class GreyedTwinTest : public ::testing::TestWithParam<TwinCase> {};

TEST_P(GreyedTwinTest, IsGreyAndCoversTheGlyph)
{
    const QImage glyph = loadArgb(GetParam().glyph + ".png");
    const QImage twin = loadArgb(GetParam().twin + ".png");
    ASSERT_EQ(glyph.size(), twin.size());
    for (int y = 0; y < twin.height(); ++y)
        for (int x = 0; x < twin.width(); ++x) {
            const QRgb pixel = twin.pixel(x, y);
            if (qAlpha(pixel)) {
                EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                    << "coloured pixel at " << x << "," << y;
            }
            if (qAlpha(glyph.pixel(x, y))) {
                EXPECT_NE(qAlpha(pixel), 0) << "twin misses the glyph's pixel at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Assets, GreyedTwinTest,
                         ::testing::Values(TwinCase{"tilora/exit", "tilora/exit-disabled"},
                                           TwinCase{"tilora/ok", "tilora/ok-disabled"},
                                           TwinCase{"barnyx/exit", "barnyx/exit-disabled"}),
                         [](const ::testing::TestParamInfo<TwinCase>& info) { return testName(info.param.twin); });

// ---------------------------------------------------------------- scalable icons

// The scalable icon as Qt draws it, at size by size pixels: a null image when Qt cannot
// read it.
QImage drawnByQt(const std::string& file, int size)
{
    QSvgRenderer renderer(QString::fromStdString(assetPath(file)));
    if (!renderer.isValid())
        return QImage();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// Mean difference of two pictures of one size, over premultiplied channels, from 0 to 1.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            total += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                     + std::abs(qBlue(p) - qBlue(q));
        }
    return total / (4.0 * 255.0 * first.width() * first.height());
}

class ScalableIconTest : public ::testing::TestWithParam<std::string> {};

// A desktop draws the scalable icon at any size, with whatever fonts it has: the file is
// a standalone SVG document with its lettering as outlines, and draws like the 256 one.
TEST_P(ScalableIconTest, IsAStandaloneSvgThatDrawsLikeThe256Icon)
{
    const std::string file = GetParam() + "/hicolor/scalable.svg";
    QFile document(QString::fromStdString(assetPath(file)));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&document);
    ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
    EXPECT_EQ(xml.name().toString().toStdString(), "svg");
    EXPECT_EQ(xml.namespaceUri().toString().toStdString(), "http://www.w3.org/2000/svg");
    const QXmlStreamAttributes root = xml.attributes();
    EXPECT_TRUE((root.hasAttribute("width") && root.hasAttribute("height")) || root.hasAttribute("viewBox"))
        << "the drawing has no size";
    int shapes = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const std::string element = xml.name().toString().toStdString();
        EXPECT_NE(element, "text") << "lettering needs a font at line " << xml.lineNumber();
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QString value = attribute.value().toString();
            if (attribute.name() == u"href" || value.contains(u"url(")) {
                EXPECT_TRUE(value.startsWith(u'#') || value.contains(u"url(#"))
                    << "reference outside the file at line " << xml.lineNumber() << ": " << value.toStdString();
            }
        }
        if (element == "path" || element == "rect" || element == "circle" || element == "ellipse"
            || element == "polygon")
            ++shapes;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_GE(shapes, 5) << "too little drawing for an icon";

    const QImage drawn = drawnByQt(file, 256);
    ASSERT_FALSE(drawn.isNull()) << "Qt cannot draw " << file;
    ASSERT_EQ(drawn.size(), QSize(256, 256));
    EXPECT_LT(meanDifference(drawn, loadArgb(GetParam() + "/hicolor/256.png")), 0.01)
        << "Qt draws " << file << " unlike 256.png";
}

INSTANTIATE_TEST_SUITE_P(Assets, ScalableIconTest, ::testing::ValuesIn(hicolorPrograms),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// ---------------------------------------------------------------- sounds

struct SoundCase {
    std::string file;
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* os)
{
    *os << c.file;
}

class SoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundTest, IsNormalisedFadedMono16BitPcm)
{
    const SoundCase& c = GetParam();
    WavFile wav;
    ASSERT_NO_THROW(wav = readWavFile(assetPath(c.file)));
    EXPECT_EQ(wav.formatTag, 1) << "not PCM";
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    EXPECT_GE(wav.seconds(), c.minSeconds);
    EXPECT_LE(wav.seconds(), c.maxSeconds);
    ASSERT_GT(wav.samples.size(), 100u);

    int peak = 0;
    for (std::int16_t s : wav.samples)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_GE(peak, 16384) << "not normalised: peak below half of full scale";
    EXPECT_LT(peak, 32767) << "clipped";

    // a short fade at both ends, so starting or cutting the sound never clicks
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_LT(std::abs(int(wav.samples[i])), 330) << "sample " << i;
        EXPECT_LT(std::abs(int(wav.samples[wav.samples.size() - 1 - i])), 330) << "sample -" << i + 1;
    }

    const tk::Decoded decoded = tk::decodeSoundBytes(wav.bytes);
    ASSERT_EQ(decoded.error, tk::DecodeError::None) << tk::describe(decoded.error);
    EXPECT_EQ(decoded.sound->samples, wav.samples) << "the player plays the file's own samples";
}

INSTANTIATE_TEST_SUITE_P(
    Assets, SoundTest,
    ::testing::Values(SoundCase{"tilora/left.wav", 0.3, 2.0}, SoundCase{"tilora/ok.wav", 0.1, 2.0},
                      SoundCase{"tilora/uhoh.wav", 0.3, 2.0}, SoundCase{"tilora/applause.wav", 2.5, 4.0},
                      SoundCase{"barnyx/horse.wav", 0.6, 2.0}, SoundCase{"barnyx/cow.wav", 0.6, 2.0},
                      SoundCase{"barnyx/applause.wav", 2.5, 4.0}, SoundCase{"barnyx/kongas.wav", 0.3, 2.0}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return testName(info.param.file); });

// ---------------------------------------------------------------- the clip

TEST(ClipTest, CoolAviPlaysAsASmallLoopOnAKeyColour)
{
    tk::avi::Clip clip;
    ASSERT_NO_THROW(clip = tk::avi::readFile(assetPath("tilora/cool.avi")));
    EXPECT_EQ(clip.width, 60);
    EXPECT_EQ(clip.height, 39);
    EXPECT_GE(clip.frames.size(), 10u);
    EXPECT_LE(clip.frames.size(), 30u);
    EXPECT_GT(clip.frameMicros, 0);
    EXPECT_LE(clip.frameMicros, 200000);

    // the player shows the dialog through the first frame's top-left colour, so every
    // frame keeps its corners in that colour, and something else moves on top of it
    const std::uint32_t key = clip.frames.front().front();
    for (const auto& frame : clip.frames) {
        ASSERT_EQ(frame.size(), std::size_t(clip.width) * std::size_t(clip.height));
        EXPECT_EQ(frame.front(), key);
        EXPECT_EQ(frame.back(), key);
        EXPECT_GT(std::count_if(frame.begin(), frame.end(), [key](std::uint32_t p) { return p != key; }),
                  std::ptrdiff_t(frame.size() / 4));
    }
    std::vector<std::vector<std::uint32_t>> unique(clip.frames);
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_GE(unique.size(), clip.frames.size() * 2 / 3) << "too few frames differ to animate";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
