#include "display/graph_layers.h"

#include <utility>

namespace qx {
namespace {

constexpr double kFaded = 0.4;
constexpr int kFadeFrames = 10;

}  // namespace

void GraphLayers::crossFadeTo(GraphMode mode) {
    // An earlier fade would still swap to its own layer when it ends.
    stopFades();
    fades_.push_back(ui.clock.tween(otherLayer(mode), {&Node::setOpacity, 1, kFaded, kFadeFrames}, [this, mode] {
        swapTo(mode);
        fades_.push_back(ui.clock.tween(layerOf(mode), {&Node::setOpacity, kFaded, 1, kFadeFrames}));
    }));
}

void GraphLayers::showAtOnce(GraphMode mode) {
    stopFades();
    swapTo(mode);
}

void GraphLayers::stopFades() {
    for (const Clock::TweenId fade : std::exchange(fades_, {})) ui.clock.stop(fade);
}

void GraphLayers::swapTo(GraphMode mode) {
    otherLayer(mode).hide();
    layerOf(mode).show();
    layerOf(mode).setOpacity(1);
}

}  // namespace qx
