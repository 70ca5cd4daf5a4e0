#pragma once

#include <functional>
#include <map>
#include <optional>

#include "panels/panel_layer.h"

namespace qx {

/// Swipes that open, widen and close panels, and drags that scroll the page or the open panel.
/// All are measured from where the finger went down.
class PageGestures : Screen {
public:
    /// Nothing scrolls while `keypadShown`.
    PageGestures(const Context& context, PanelLayer& panels, std::function<bool()> keypadShown);

    /// Stops a scroll of the page, whose target a resize or a panel has made void.
    void stopPageScroll();

private:
    void follow(QPointF travel);
    void swipe(double across, bool fromRightEdge);
    void scroll(const Scrollable& content, double windowHeight, double travel);
    void stopScroll(Node& node);

    PanelLayer& panels_;
    std::function<bool()> keypadShown_;
    std::optional<QPointF> start_;
    /// The scroll under way, for each node that has one.
    std::map<Node*, Clock::TweenId> scrolls_;
};

}  // namespace qx
