/*
 * Loads pictures from the resources folder, pairing each with a double-size file only when one of
 * exactly twice the size sits beside it, and decides which folder that is. OpenFromApp reads the
 * 1x file from ResourcesFolder(), then DoubleSizeOf looks for the "@2x" name beside it; Width and
 * Height report the 1x image alone. The chosen folder is process-wide state that
 * SetResourcesFolder sets or clears and ResourcesFolder consults before its own search.
 */
#include "framework/Picture.h"

#include "framework/detail/PictureImage.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace fw {
namespace {

std::optional<std::string>& ChosenFolder() {
    static std::optional<std::string> folder;
    return folder;
}

// "name@2x.ext" beside "name.ext", the usual name of a picture drawn for twice the size.
QString DoubleSizeName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= fileName.lastIndexOf(u'/')) return fileName + QStringLiteral("@2x");
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

// A double-size file that is not twice the picture's size belongs to another picture.
QImage DoubleSizeOf(const QImage& image, const QDir& folder, const QString& fileName) {
    QImage doubleSize(folder.filePath(DoubleSizeName(fileName)));
    // For a 10x8 picture only a 20x16 file is kept; any other size, or a missing file, gives a
    // null image.
    return doubleSize.size() == image.size() * 2 ? doubleSize : QImage();
}

}  // namespace

std::shared_ptr<Picture> Picture::OpenFromApp(const std::string& fileName) {
    const QDir folder(QString::fromStdString(ResourcesFolder()));
    const QString name = QString::fromStdString(fileName);
    const QImage image(folder.filePath(name));
    if (image.isNull()) return nullptr;
    auto pixels = std::make_unique<Image>(Image{image, DoubleSizeOf(image, folder, name)});
    // The constructor is private, so std::make_shared cannot reach it and the picture is created
    // with new.
    return std::shared_ptr<Picture>(new Picture(std::move(pixels)));
}

Picture::Picture(std::unique_ptr<Image> image) : image_(std::move(image)) {}
Picture::~Picture() = default;

int Picture::Width() const { return image_->image.width(); }
int Picture::Height() const { return image_->image.height(); }

std::string ResourcesFolder() {
    // A folder set through SetResourcesFolder wins over the search below.
    if (ChosenFolder()) return *ChosenFolder();
    QDir bin(QCoreApplication::applicationDirPath());
    if (bin.exists(QStringLiteral("resources"))) return bin.filePath(QStringLiteral("resources")).toStdString();
    // The macro's path is taken relative to the executable's folder and cleaned, so its ".." parts
    // collapse.
    return QDir::cleanPath(bin.filePath(QStringLiteral(QUENDREL_RESOURCES_FROM_BINDIR))).toStdString();
}

// The empty text puts the default search back.
void SetResourcesFolder(const std::string& folder) {
    if (folder.empty())
        ChosenFolder().reset();
    else
        ChosenFolder() = folder;
}

}  // namespace fw
