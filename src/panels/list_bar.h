#pragma once

#include "ui/artwork.h"

namespace qx {

/// The hidden bar that heads a list, with the arrow that closes it.
inline Node& addListBar(Node& page, Action onBack) {
    auto& bar = page.add<Shape>({}, Box{400, 66}, rgb(0x006699));
    bar.alignToPixels();
    bar.hide();
    addPanelArrow(bar, {10, 10}, 2.3, Pointing::Left, {0, 0, 49 * 2.3, 36 * 2.3}).on(Touch::Tap, std::move(onBack));
    return bar;
}

}  // namespace qx
