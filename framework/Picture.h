#pragma once
// A picture loaded from a file in the application's resources folder, with the same
// picture drawn for twice its size when the folder holds one ("name@2x.ext" beside
// "name.ext"), for screens with more than one device pixel to a pixel. Its size is the
// 1x file's, in the layouts' pixels.
#include <memory>
#include <string>

namespace fw {

class Picture {
public:
    // The picture of that file name in the resources folder, or nullptr when it is
    // missing or cannot be decoded. Without a usable @2x file (missing, undecodable or
    // not twice the size) the picture has its 1x pixels alone.
    static std::shared_ptr<Picture> OpenFromApp(const std::string& fileName);
    ~Picture();
    int Width() const;
    int Height() const;

    struct Image;
    const Image& Pixels() const { return *image_; }  // the framework's own use

private:
    explicit Picture(std::unique_ptr<Image> image);
    std::unique_ptr<Image> image_;
};

// resources/ beside the executable when it exists, else the installed share folder.
std::string ResourcesFolder();
void SetResourcesFolder(const std::string& folder);  // tests point it elsewhere

}  // namespace fw
