#pragma once

#include <vector>

#include "ui/context.h"

namespace qx {

/// Shows either the 2D or the 3D layer of the graph.
class GraphLayers : Screen {
public:
    GraphLayers(const Context& context, Node& layer2D, Node& layer3D)
        : Screen(context), layer2D_(layer2D), layer3D_(layer3D) {}

    /// Fades the other layer down, swaps the two, and fades the layer of `mode` up. A fade under way stops where it is.
    void crossFadeTo(GraphMode mode);
    /// Ends every fade under way.
    void showAtOnce(GraphMode mode);

private:
    Node& layerOf(GraphMode mode) const { return mode == GraphMode::Space ? layer3D_ : layer2D_; }
    Node& otherLayer(GraphMode mode) const { return mode == GraphMode::Space ? layer2D_ : layer3D_; }
    void swapTo(GraphMode mode);
    void stopFades();

    Node& layer2D_;
    Node& layer3D_;
    std::vector<Clock::TweenId> fades_;
};

}  // namespace qx
