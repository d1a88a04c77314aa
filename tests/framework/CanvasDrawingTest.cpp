// What a canvas draws of each of the application's pictures, in device pixels: the
// 1x file itself where the screen has one device pixel to a pixel, the @2x file where
// it has two, each of its pixels on one device pixel, and between those the @2x file
// smoothly scaled. ctest runs this suite as it is and again at QT_SCALE_FACTOR=2 and
// 1.5 ("Scale2.", "Scale1.5.").
#include "FrameworkTest.h"

#include "framework/Canvas.h"
#include "framework/Picture.h"
#include "framework/detail/WidgetHost.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include <ostream>
#include <string>

namespace {

QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
QImage Resource(const char* name) { return Opaque(QImage(QDir(RESOURCES_DIR).filePath(name))); }

// The pixels where two pictures of the same size differ.
int DifferingPixels(const QImage& drawn, const QImage& file) {
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) count += drawn.pixel(x, y) != file.pixel(x, y);
    return count;
}

// The 2x2 blocks of device pixels, one per 1x pixel, that are not of one colour: detail
// finer than the 1x picture's pixels.
int MixedBlocks(const QImage& drawn) {
    int count = 0;
    for (int y = 0; y + 1 < drawn.height(); y += 2)
        for (int x = 0; x + 1 < drawn.width(); x += 2) {
            const QRgb corner = drawn.pixel(x, y);
            count += drawn.pixel(x + 1, y) != corner || drawn.pixel(x, y + 1) != corner ||
                     drawn.pixel(x + 1, y + 1) != corner;
        }
    return count;
}

// The drawn pixels whose colour neither file has anywhere: blends of their colours,
// which repeating the pixels of either would never give.
int BlendedPixels(const QImage& drawn, const QImage& file, const QImage& doubleSizeFile) {
    QSet<QRgb> colours;
    for (const QImage* image : {&file, &doubleSizeFile})
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) colours.insert(image->pixel(x, y));
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) count += !colours.contains(drawn.pixel(x, y));
    return count;
}

struct Row {
    const char* name;
    const char* file;
    const char* doubleSizeFile;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.file; }

const Row kPictures[] = {
    {"SmallPiece", "puzzle128.gif", "puzzle128@2x.gif"},
    {"LargePiece", "puzzle256.gif", "puzzle256@2x.gif"},
    {"Title", "Quendreltitle.png", "Quendreltitle@2x.png"},
};

class CanvasDrawingTest : public FrameworkTest, public ::testing::WithParamInterface<Row> {
protected:
    void TearDown() override {
        fw::SetResourcesFolder("");
        FrameworkTest::TearDown();
    }
};

TEST_P(CanvasDrawingTest, DrawsThePictureMadeForTheScreensPixelRatio) {
    const Row& row = GetParam();
    fw::SetResourcesFolder(RESOURCES_DIR);
    auto picture = fw::Picture::OpenFromApp(row.file);
    ASSERT_NE(picture, nullptr);
    auto& canvas = OpenWindow().New<fw::Canvas>("canvas");
    canvas.SetProperties({.bounds = {0, 0, picture->Width(), picture->Height()}});
    canvas.SetBackdrop(picture);

    QWidget& widget = *canvas.Host().widget;
    const qreal ratio = widget.devicePixelRatioF();
    ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble())
        << "the screen is not at the scale asked for";
    const QImage drawn = Opaque(widget.grab().toImage());
    const QImage file = Resource(row.file);
    const QImage doubleSizeFile = Resource(row.doubleSizeFile);
    if (ratio != 1 && ratio != 2) {
        EXPECT_GT(BlendedPixels(drawn, file, doubleSizeFile), 0) << "pixels repeated, not smoothly scaled";
        return;
    }
    const QImage& expected = ratio == 1 ? file : doubleSizeFile;
    ASSERT_EQ(drawn.width(), expected.width());
    ASSERT_EQ(drawn.height(), expected.height());
    EXPECT_EQ(DifferingPixels(drawn, expected), 0) << "of " << drawn.width() * drawn.height();
    if (ratio == 2) {
        EXPECT_GT(MixedBlocks(drawn), 0) << "no detail finer than the 1x picture's pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CanvasDrawingTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
