#pragma once

#include <array>
#include <optional>

#include "display/view_steps.h"
#include "platform/shape.h"
#include "ui/buttons.h"

namespace qx {

/// The lowest and highest x, y and z of the 3D window. A tap on one opens a panel that shifts or stretches its axis.
class RangeReadout : Screen {
public:
    RangeReadout(const Context& context, Node& layer3D);

    void writeReadouts();
    /// No range is selected, nor will be by a tap that came before.
    void deselect() {
        selection_.stop();
        select(std::nullopt);
    }
    /// Lets a held shift button go without changing the view any more.
    void endHold() { repeat_.stop(); }

    /// A held shift button was let go.
    Action onViewChanged;

private:
    void addRange(Node& readout, Axis axis);
    void writeRange(Axis axis);
    void buildShiftPanel();
    void select(std::optional<Axis> axis);
    void frame(Axis axis, bool framed);
    std::array<TextField*, 2>& fieldsOf(Axis axis) { return fields_.at(static_cast<int>(axis)); }

    std::array<std::array<TextField*, 2>, 3> fields_{};
    /// Behind each range, so that no edge of the box runs through its figures.
    std::array<Shape*, 3> backings_{};
    Node* shiftPanel_ = nullptr;
    std::optional<Axis> selected_;
    Timer selection_;
    HoldRepeat repeat_;
};

}  // namespace qx
