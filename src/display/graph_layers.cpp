#include "display/graph_layers.h"

#include <utility>

namespace qx {
namespace {

constexpr double kFaded = 0.4;
constexpr int kFadeFrames = 10;

}  // namespace

void GraphLayers::crossFadeTo(GraphMode mode) {
    std::erase_if(fades_, [this](Clock::TweenId fade) { return !ui.clock.running(fade); });
    fades_.push_back(ui.clock.tween(otherLayer(mode), {&Node::setOpacity, 1, kFaded, kFadeFrames}, [this, mode] {
        swapTo(mode);
        fades_.push_back(ui.clock.tween(layerOf(mode), {&Node::setOpacity, kFaded, 1, kFadeFrames}));
    }));
}

void GraphLayers::showAtOnce(GraphMode mode) {
    for (const Clock::TweenId fade : std::exchange(fades_, {})) ui.clock.stop(fade);
    swapTo(mode);
}

void GraphLayers::swapTo(GraphMode mode) {
    otherLayer(mode).hide();
    layerOf(mode).show();
    layerOf(mode).setOpacity(1);
}

}  // namespace qx
