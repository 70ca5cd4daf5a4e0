#include "display/graph_layers.h"

namespace qx {
namespace {

constexpr double kFaded = 0.4;
constexpr int kFadeFrames = 10;

}  // namespace

void GraphLayers::crossFadeTo(GraphMode mode) {
    ui.clock.tween(otherLayer(mode), {&Node::setOpacity, 1, kFaded, kFadeFrames}, [this, mode] {
        showAtOnce(mode);
        ui.clock.tween(layerOf(mode), {&Node::setOpacity, kFaded, 1, kFadeFrames});
    });
}

void GraphLayers::showAtOnce(GraphMode mode) {
    otherLayer(mode).hide();
    layerOf(mode).show();
    layerOf(mode).setOpacity(1);
}

bool GraphLayers::fading() const {
    const auto midway = [](const Node& layer) { return layer.opacity() > kFaded && layer.opacity() < 1; };
    return midway(layer2D_) || midway(layer3D_);
}

}  // namespace qx
