#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/context.h"

namespace qx {

class ModeTabs : Screen {
public:
    explicit ModeTabs(const Context& context);

    /// Marks the tab of the current mode.
    void followMode();

    std::function<void(GraphMode)> onPicked;

private:
    std::vector<std::pair<GraphMode, Node*>> tabs_;
};

}  // namespace qx
