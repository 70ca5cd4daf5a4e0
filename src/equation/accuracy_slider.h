#pragma once

#include "ui/buttons.h"

namespace qx {

/// Sets the accuracy level of the next evaluation: the finest at the left, the coarsest at the right.
class AccuracySlider : Screen {
public:
    explicit AccuracySlider(const Context& context);

    /// Sets the level and puts the knob at its stop at once.
    void setLevel(int level);

    Action onTapped;

private:
    void take(int level);

    Node& track_;
    Knob knob_;
};

}  // namespace qx
