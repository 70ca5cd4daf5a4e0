#include "panels/page_gestures.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// In page units.
constexpr double kSwipeLength = 100;
/// A drag up or down scrolls once it has gone further than this.
constexpr double kScrollStart = 10;
constexpr double kRightEdge = 900;
constexpr double kPageEnd = 2904;

/// Every move aims this many times the whole travel beyond where the content is, so it runs ahead of the finger.
constexpr double kScrollGain = 2;

}  // namespace

PageGestures::PageGestures(const Context& context, PanelLayer& panels, std::function<bool()> keypadShown)
    : Screen(context), panels_(panels), keypadShown_(std::move(keypadShown)) {
    ui.page.on(Touch::Press, [this](const TouchEvent& event) { start_ = ui.state.inPageUnits(event.position); });
    ui.page.on(Touch::Release, [this] { start_.reset(); });
    ui.page.on(Touch::Move, [this](const TouchEvent& event) {
        if (start_ && !ui.state.graphHeld) follow(ui.state.inPageUnits(event.position) - *start_);
    });
}

void PageGestures::stopPageScroll() {
    stopScroll(ui.pageRoot);
}

void PageGestures::stopScroll(Node& node) {
    if (const auto running = scrolls_.extract(&node)) {
        ui.clock.stop(running.mapped());
        ui.state.moving = false;
    }
}

void PageGestures::follow(QPointF travel) {
    const double across = std::abs(travel.x());
    const double along = std::abs(travel.y());
    const bool pageOnShow = panels_.code() == PanelCode::None;

    if (across > kSwipeLength && along < (pageOnShow ? across : kSwipeLength)) {
        swipe(travel.x(), start_ && start_->x() > kRightEdge);
    } else if (across < kSwipeLength && along > kScrollStart && !keypadShown_()) {
        const double height = ui.stage.size().height();
        if (pageOnShow) {
            scroll({&ui.pageRoot, 0, kPageEnd * ui.state.pageScale}, height, travel.y());
        } else if (const auto panel = panels_.scrollable()) {
            scroll(*panel, height / ui.state.pageScale, travel.y());
        }
    }
}

void PageGestures::swipe(double across, bool fromRightEdge) {
    const PanelCode code = panels_.code();
    const bool leftwards = across < 0;
    if (code == PanelCode::None) {
        if (!leftwards || !fromRightEdge) return;
        // The table opens at the top of the page, where a scroll still under way would no longer leave it.
        stopPageScroll();
        panels_.transition(PanelCode::Data);
    } else if (code == PanelCode::Data && leftwards) {
        if (!panels_.widenDataPanel()) return;
    } else if (code == PanelCode::Data || (leftwards && panels_.scrollable())) {
        panels_.transition(closing(code));
    } else {
        return;
    }
    // A swipe that moved nothing leaves the touch its tap, and the text that it marks.
    ui.stage.cancelTap();
}

void PageGestures::scroll(const Scrollable& content, double windowHeight, double travel) {
    Node& node = *content.node;
    const double wanted =
        std::max(std::trunc(node.y() + kScrollGain * travel), std::trunc(windowHeight - content.height));
    const double target = std::min(wanted, content.restingY);
    // Content that cannot follow the finger, at either end, is not scrolled: it stays, with no guard on the buttons,
    // and the touch keeps its tap and its mark.
    if (target == node.y()) return stopScroll(node);
    ui.state.moving = target < content.restingY;
    // Content that follows the finger takes its tap, also once it has come to rest before the release, when `moving`
    // no longer guards the buttons. A knob that follows the finger takes the tap that ends its drag.
    if (!ui.stage.dragging()) ui.stage.cancelTap();

    const int frames = ui.stage.size().width() >= ui.stage.size().height() ? 3 : 7;
    ui.clock.stop(scrolls_[&node]);
    scrolls_[&node] = ui.clock.tween(node, {&Node::setY, node.y(), target, frames, Ease::Out}, [this, &node] {
        scrolls_.erase(&node);
        ui.state.moving = false;
    });
}

}  // namespace qx
