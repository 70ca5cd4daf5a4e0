#pragma once

#include <algorithm>
#include <cstdint>

#include "base/vec.h"

namespace qx {

/// A point in the units of a plot, from the centre of the window.
using Particle = Vec3;

/// Somebody else's pixels, row after row, each 0xFFRRGGBB. Whatever falls outside is dropped.
struct Raster {
    static constexpr std::uint32_t kOpaque = 0xFF000000;

    std::uint32_t* pixels;
    int width;
    int height;

    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    int redAt(int x, int y) const { return contains(x, y) ? static_cast<int>(pixels[y * width + x] >> 16 & 0xFF) : 0; }

    void set(int x, int y, std::uint32_t colour) const {
        if (contains(x, y)) pixels[y * width + x] = kOpaque | colour;
    }

    /// From `left` to `right`, both included.
    void fillRow(int y, int left, int right, std::uint32_t colour) const {
        if (y < 0 || y >= height) return;
        for (int x = std::max(left, 0); x <= std::min(right, width - 1); ++x) pixels[y * width + x] = kOpaque | colour;
    }

    // Copying a row is faster than filling one, since the C library copies with the widest instructions that there are.
    void clear(std::uint32_t colour) const {
        std::fill_n(pixels, width, kOpaque | colour);
        for (int y = 1; y < height; ++y) std::copy_n(pixels, width, pixels + y * width);
    }
};

}  // namespace qx
