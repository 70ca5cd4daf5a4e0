#pragma once

#include <vector>

#include "display/view_steps.h"
#include "ui/context.h"

namespace qx {

/// The numbers along the left and top edges of the plot, one for each grid line, and the two axis titles.
class TickLabels : Screen {
public:
    TickLabels(const Context& context, Node& layer2D);

    void writeReadouts();
    void formatAxisTitles();

private:
    struct Tick {
        TextField* field;
        Axis axis;
        double offset;  ///< View units right of or above the centre.
    };

    std::vector<Tick> ticks_;
    TextField& yTitle_;
    TextField& xTitle_;
};

}  // namespace qx
