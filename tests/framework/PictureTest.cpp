// Pictures come from the resources folder, or not at all; the @2x file beside one
// comes with it when it fits.
#include "FrameworkTest.h"

#include "framework/Canvas.h"
#include "framework/Picture.h"
#include "framework/detail/PictureImage.h"
#include "tests/framework/TempFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

class PictureTest : public FrameworkTest {
protected:
    void TearDown() override {
        // Resetting the folder after every test keeps a folder set by one test from reaching the
        // next; the empty value is also what the fallback test below starts from.
        fw::SetResourcesFolder("");
        FrameworkTest::TearDown();
    }
};

TEST_F(PictureTest, OpensTheNamedFileOfTheResourcesFolder) {
    fw::SetResourcesFolder(RESOURCES_DIR);
    EXPECT_EQ(fw::ResourcesFolder(), RESOURCES_DIR);
    auto picture = fw::Picture::OpenFromApp("puzzle128.gif");
    ASSERT_NE(picture, nullptr);
    // The size is in 1x pixels: puzzle128.gif is 128 by 128.
    EXPECT_EQ(picture->Width(), 128);
    EXPECT_EQ(picture->Height(), 128);
    auto& canvas = OpenWindow().New<fw::Canvas>("canvas");
    canvas.SetBackdrop(picture);
    // The canvas hands back the very picture it was given, compared as a pointer.
    EXPECT_EQ(canvas.Backdrop(), picture);
}

TEST_F(PictureTest, MissingOrUndecodableFileGivesNothing) {
    fw::SetResourcesFolder(FIXTURES_DIR);
    // A name with no file and a file that does not decode both give nullptr, not an empty picture.
    EXPECT_EQ(fw::Picture::OpenFromApp("no-such-picture.png"), nullptr);
    EXPECT_EQ(fw::Picture::OpenFromApp("not-a-picture.png"), nullptr);
}

// No resources/ beside the test executable: an installed program's share folder,
// found from the executable's bin folder whatever the installation prefix.
TEST_F(PictureTest, FallsBackToTheShareFolderBesideTheExecutablesFolder) {
    fw::SetResourcesFolder("");
    QDir bin(QCoreApplication::applicationDirPath());
    // The fallback is checked only where no resources folder sits beside the executable; otherwise
    // the assertion stops the test here.
    ASSERT_FALSE(bin.exists("resources"));
    // cleanPath folds the "..", so a bin folder at /usr/bin gives /usr/share/quendrel/resources.
    EXPECT_EQ(fw::ResourcesFolder(), QDir::cleanPath(bin.filePath("../share/quendrel/resources")).toStdString());
}

// What the folder holds as piece.gif and piece@2x.gif (nothing for nullptr), and what
// opening piece.gif gives.
struct DoubleSizeRow {
    const char* name;
    const char* picture;
    const char* doubleSize;
    bool opens;
    // Checked against both the width and the height of the @2x pixels, as a @2x picture is square
    // here.
    int doubleSizeWidth;  // 0: the picture has its 1x pixels alone
};

void PrintTo(const DoubleSizeRow& row, std::ostream* out) { *out << row.name; }

// DoubleSizeNotTwiceTheSize uses the 128-pixel file as its own @2x file, which is not 256 wide, so
// it is dropped; the last two rows show that a missing or undecodable piece.gif gives nothing,
// whatever the @2x file holds.
const DoubleSizeRow kDoubleSizeRows[] = {
    {"BothFiles", RESOURCES_DIR "/puzzle128.gif", RESOURCES_DIR "/puzzle128@2x.gif", true, 256},
    {"NoDoubleSize", RESOURCES_DIR "/puzzle128.gif", nullptr, true, 0},
    {"UndecodableDoubleSize", RESOURCES_DIR "/puzzle128.gif", FIXTURES_DIR "/not-a-picture.png", true, 0},
    {"DoubleSizeNotTwiceTheSize", RESOURCES_DIR "/puzzle128.gif", RESOURCES_DIR "/puzzle128.gif", true, 0},
    {"DoubleSizeAlone", nullptr, RESOURCES_DIR "/puzzle128@2x.gif", false, 0},
    {"UndecodablePictureBesideItsDoubleSize", FIXTURES_DIR "/not-a-picture.png", RESOURCES_DIR "/puzzle128@2x.gif",
     false, 0},
};

class DoubleSizeTest : public PictureTest, public ::testing::WithParamInterface<DoubleSizeRow> {};

TEST_P(DoubleSizeTest, ComesWithThePictureWhenItFits) {
    const DoubleSizeRow& row = GetParam();
    quendrel::testing::TempFolder folder;
    // Each row copies into a fresh temporary folder, so one row's files never reach another.
    if (row.picture) std::filesystem::copy_file(row.picture, folder.PathOf("piece.gif"));
    if (row.doubleSize) std::filesystem::copy_file(row.doubleSize, folder.PathOf("piece@2x.gif"));
    fw::SetResourcesFolder(folder.Path());

    auto picture = fw::Picture::OpenFromApp("piece.gif");
    // Asserting here stops the test before a null picture is used.
    ASSERT_EQ(picture != nullptr, row.opens);
    if (!picture) return;
    EXPECT_EQ(picture->Width(), 128);
    EXPECT_EQ(picture->Height(), 128);
    EXPECT_EQ(picture->Pixels().doubleSize.width(), row.doubleSizeWidth);
    EXPECT_EQ(picture->Pixels().doubleSize.height(), row.doubleSizeWidth);
}

INSTANTIATE_TEST_SUITE_P(Files, DoubleSizeTest, ::testing::ValuesIn(kDoubleSizeRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
