#pragma once

#include <functional>

#include "platform/clock.h"

namespace qx {

/// What the panel layer needs of a panel in order to slide and scroll it. All nodes are children of the page.
struct PanelParts {
    Node* sheet = nullptr;
    /// In the sheet's own units.
    std::function<double()> height;
    /// Slides and shows with the sheet, above it, but does not scroll.
    Node* bar = nullptr;
    /// Slides and hides with the sheet; the panel shows it by itself.
    Node* box = nullptr;
    Action onOpening;
    Action onClosed;
};

}  // namespace qx
