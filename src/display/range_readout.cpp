/*
 * Shows the bounds of the three axes over the 3D layer and lets the user change them. Tapping a
 * bound selects its axis and opens the shift panel, whose arrows change the range of that axis in
 * ui.state.view. Each step rewrites the readouts at once, but onViewChanged is called only when
 * the button is released. Until writeReadouts() first runs, the fields show -4 and 4 and their
 * backings have no size.
 */
#include "display/range_readout.h"

#include "base/number_text.h"
#include "ui/artwork.h"

namespace qx {
namespace {

constexpr Axis kAxes[] = {Axis::X, Axis::Y, Axis::Z};
constexpr const char* kAxisNames[] = {"X:  ", "Y:  ", "Z:  "};
constexpr double kSelectionDelayMs = 100;
constexpr double kShiftViewUnits = 5;
constexpr double kStretchStep = 1.01;
constexpr double kBackingMargin = 5;

/// Opacities multiply, so these show the buttons at 0.9 and 0.625 inside their faint panel.
constexpr double kPanelOpacity = 0.25;
constexpr double kButtonFactor = 3.6;
constexpr double kButtonFactorUnderPointer = 2.5;

/// Panning moves the y range up and the other two down.
void shiftRange(ViewState& view, Axis axis, double viewUnits) {
    // With 5 units, y is panned by 5 and x or z by -5, so a button moves the range of whichever
    // axis is selected the same way.
    pan(view, axis, axis == Axis::Y ? viewUnits : -viewUnits);
}

}  // namespace

RangeReadout::RangeReadout(const Context& context, Node& layer3D) : Screen(context), selection_(ui.clock), repeat_(ui) {
    Node& readout = layer3D.add({-10, 0});
    readout.setScale(1.1);
    for (const Axis axis : kAxes) addRange(readout, axis);
    shiftPanel_ = &readout.add<Shape>({230, 5}, Box{150, 80, 20}, rgb(0xAAAAFF), stroke(0x05162B, 2));
    buildShiftPanel();
    repeat_.onReleased = std::cref(onViewChanged);
}

void RangeReadout::addRange(Node& readout, Axis axis) {
    // The axis value serves as an index into kAxisNames and backings_, so the order of the names
    // must match that of the enum.
    const int row = static_cast<int>(axis);
    const double y = 5 + 30 * row;
    const TextFormat format = ui.wording.format(Style::RangeField);
    // Added before the texts so that it lies behind them. writeRange() gives it its size.
    backings_.at(row) = &readout.add<Shape>({22 - kBackingMargin, y}, Box{}, rgb(0x001566));
    readout.add<TextField>({20, y}, QSizeF(30, 30), format, kAxisNames[row]);
    for (const int end : {0, 1}) {
        auto& field = readout.add<TextField>({50 + 90.0 * end, y}, QSizeF(85, 25), format, end == 0 ? "-4" : "4");
        field.makeSelectable();
        field.on(Touch::Enter, [this, axis] { frame(axis, true); });
        // The frame goes with the pointer, unless the axis is selected.
        field.on(Touch::Leave, [this, axis] { frame(axis, selected_ == axis); });
        field.on(Touch::Tap, [this, axis] { selection_.startOnce(kSelectionDelayMs, [this, axis] { select(axis); }); });
        fieldsOf(axis)[end] = &field;
    }
}

void RangeReadout::buildShiftPanel() {
    Node& panel = *shiftPanel_;
    panel.setOpacity(kPanelOpacity);
    panel.hide();
    // A lifted finger also leaves, but only one that went over the edge closes the panel.
    panel.on(Touch::Leave, [this](const TouchEvent& event) {
        // The rectangle is slightly smaller than the 150 by 80 panel, so a point right at the edge
        // counts as outside: (1, 40) closes the panel, (75, 40) does not.
        if (!QRectF(3, 2, 144, 76).contains(shiftPanel_->fromWindow(event.position))) select(std::nullopt);
    });

    // `change` and `amount` are copied into the handlers, which outlive this function.
    const auto wire = [this](Node& button, auto change, auto amount) {
        button.setOpacity(kButtonFactor);
        dimUnderPointer(button, kButtonFactorUnderPointer, kButtonFactor);
        button.on(Touch::Press, [this, change, amount] {
            repeat_.start([this, change, amount] {
                // The selection can be cleared while a button is still held; the remaining steps
                // then leave the view alone.
                if (selected_) change(ui.state.view, *selected_, amount);
                writeReadouts();
            });
        });
    };
    using enum Pointing;
    wire(addArrowButton(panel, {10, 22}, 50, 0.7, {{Left, 23.5}}), shiftRange, kShiftViewUnits);
    wire(addArrowButton(panel, {105, 22}, 50, 0.7, {{Right, 25.5}}), shiftRange, -kShiftViewUnits);
    wire(addArrowButton(panel, {55, 5}, 60, 0.65, {{Right, 18.5}, {Left, 43.5}}), stretch, Ratio{.over = kStretchStep});
    wire(addArrowButton(panel, {55, 43}, 60, 0.65, {{Left, 17.5}, {Right, 44.5}}), stretch, Ratio{kStretchStep});
}

void RangeReadout::writeReadouts() {
    for (const Axis axis : kAxes) writeRange(axis);
}

void RangeReadout::writeRange(Axis axis) {
    for (const int end : {0, 1}) {
        const double edge = end == 0 ? -kWindowReach : kWindowReach;
        TextField& field = *fieldsOf(axis)[end];
        field.setFormat(ui.wording.format(Style::RangeField));
        // A bound of z is written in full, unless it would have to be set smaller for that.
        if (axis == Axis::Z) field.setText(QString::fromStdString(shortestText(worldAt(ui.state.view, axis, edge))));
        if (axis != Axis::Z || field.shrink() < 1)
            field.setText(QString::fromStdString(readoutAt(ui.state.view, axis, edge)));
    }
    const TextField& last = *fieldsOf(axis).back();
    Shape& backing = *backings_.at(static_cast<int>(axis));
    // The width runs from the backing's left edge to 5 units past the text of the upper bound.
    // With the backing at 17, the field at 140 and its text ending at 30, that is 140 + 30 + 5 -
    // 17 = 158.
    backing.setBox({last.x() + last.textEnd() + kBackingMargin - backing.x(), 21, 8});
}

void RangeReadout::select(std::optional<Axis> axis) {
    selected_ = axis;
    shiftPanel_->setVisible(axis.has_value());
    for (const Axis each : kAxes) {
        for (TextField* field : fieldsOf(each)) {
            // An empty `axis` equals none of the three, so selecting nothing clears every
            // background and, below, every frame.
            field->setBackground(each == axis ? std::optional<QRgb>(0x0555FF) : std::nullopt);
        }
        if (each != axis) frame(each, false);
    }
}

void RangeReadout::frame(Axis axis, bool framed) {
    for (TextField* field : fieldsOf(axis)) field->setBorder(framed ? std::optional<QRgb>(0xFFFFFF) : std::nullopt);
}

}  // namespace qx
