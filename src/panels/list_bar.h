#pragma once

#include "ui/artwork.h"

namespace qx {

/// The hidden bar that heads a list, with the arrow that closes it.
inline Node& addListBar(Node& page, Action onBack) {
    constexpr double kHeight = 66;
    auto& bar = page.add<Shape>({}, Box{400, kHeight}, rgb(0x006699));
    bar.alignToPixels();
    bar.hide();
    // The arrow answers well beyond its face, but not below the bar, where the first row begins.
    addPanelArrow(bar, {10, 10}, 2.3, Pointing::Left, {0, 0, 49 * 2.3, kHeight}).on(Touch::Tap, std::move(onBack));
    return bar;
}

}  // namespace qx
