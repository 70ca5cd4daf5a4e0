/*
 * Hands a QImage's pixels over by address, so the image must outlive the Raster.
 */
#pragma once

#include <QImage>

#include "display/raster.h"

namespace qx {

inline Raster rasterOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height()};
}

}  // namespace qx
