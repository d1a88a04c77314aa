#pragma once
#include "framework/Picture.h"

#include <QImage>

namespace fw {

struct Picture::Image {
    QImage image;
    QImage doubleSize;  // drawn for twice the size, for screens above one device pixel a pixel; or null
};

}  // namespace fw
