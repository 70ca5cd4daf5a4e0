/*
 * Carries out presses of the calculus tools in two stages. A press changes the buttons at once,
 * requests a sort order and, unless it adds a further order, asks for a new evaluation; arm()
 * keeps the rest as the single waiting cycle. A repeating timer calls finishCycle(), which does
 * nothing until the cycle is marked as evaluated, then builds or extends the series and publishes
 * the layer and table. A new press replaces the waiting cycle.
 */
#include "calculus/calculus_tools.h"

#include <utility>

namespace qx {
namespace {

constexpr double kPollMs = 100;
constexpr int kHighestOrder = 4;
constexpr int kFinerRounds = 3;

struct ToolRule {
    CalculusTool partner;  ///< Goes off at the press; the other two only when the new layer is drawn.
    int roundsToSwitchOn;
    int roundsToSwitchOff;
};

/// In the order of `CalculusTool`.
constexpr ToolRule kToolRules[] = {
    {CalculusTool::DerivativeOfX, kFinerRounds, 0},
    {CalculusTool::DerivativeOfY, kFinerRounds, 0},
    {CalculusTool::IntegralOfX, kFinerRounds, kFinerRounds},
    {CalculusTool::IntegralOfY, 0, 0},
};

const ToolRule& ruleOf(CalculusTool tool) {
    return kToolRules[static_cast<int>(tool)];
}

Axis variableOf(CalculusTool tool) {
    return isOverX(tool) ? Axis::X : Axis::Y;
}

}  // namespace

CalculusTools::CalculusTools(const Context& context, Node& layer2D, DataPanel& table)
    : Screen(context), bar_(ui, layer2D), scalePanel_(ui, layer2D), table_(table), poll_(ui.clock) {
    bar_.onPressed = [this](CalculusTool tool) {
        // The other tool's button and label already show order 1, but its cycle is dropped below
        // and would never draw the layer.
        if (cycle_ && cycle_->work == Work::FirstOrder && cycle_->tool != tool) putOut(cycle_->tool);
        dropCycle();
        press(tool);
    };
    bar_.isOn = [this](CalculusTool tool) { return orderOf(tool) > 0; };
    scalePanel_.onFactorApplied = [this] { applyFactor(); };
}

void CalculusTools::reset() {
    dropCycle();
    for (const CalculusTool tool : kCalculusTools) switchOff(tool);
}

void CalculusTools::evaluationEnded() {
    if (cycle_) cycle_->evaluated = true;
}

void CalculusTools::evaluationAbandoned() {
    if (cycle_) reset();
}

void CalculusTools::press(CalculusTool tool) {
    if (!std::exchange(used_, true)) onFirstUse();
    if (ui.state.enteredEquation.empty() || ui.state.mode == GraphMode::Space) return reset();

    const int lastOrder = ui.state.mode == GraphMode::Function ? kHighestOrder : 1;
    if (orderOf(tool) == lastOrder) {
        startSwitchOff(tool);
    } else if (orderOf(tool) > 0 && series_) {
        startNextOrder(tool);
    } else {
        // Also reached by a tool that still has an order but whose series_ was dropped by the
        // press of another tool.
        startFirstOrder(tool);
    }
}

void CalculusTools::applyFactor() {
    dropCycle();
    // Set after dropCycle(), which clears it. It lasts until the cycle ends, so that the factors
    // survive the switching off here and in beginSeries().
    applyingFactor_ = true;
    // Brings the order to 0, so that press() takes the path of a first press.
    switchOff(lastTool_);
    press(lastTool_);
}

void CalculusTools::startFirstOrder(CalculusTool tool) {
    series_.reset();
    putOut(ruleOf(tool).partner);
    // In 2D the tool counts as on from its press, so that a quick second press switches it off.
    orderOf(tool) = ui.state.mode == GraphMode::Plane ? 1 : 0;
    bar_.showOrder(tool, 1);
    table_.requestSort(ui.state.mode == GraphMode::Function ? Axis::X : variableOf(tool));
    // Armed before onEvaluate, so that an evaluation that ends or is refused within the call finds
    // its cycle.
    arm({tool, Work::FirstOrder, false});
    onEvaluate(ruleOf(tool).roundsToSwitchOn);
}

void CalculusTools::startNextOrder(CalculusTool tool) {
    bar_.showOrder(tool, orderOf(tool) + 1);
    table_.requestSort(variableOf(tool));
    // No evaluation is needed, so the cycle starts out as evaluated and the first tick, after 100
    // ms, does the work.
    arm({tool, Work::NextOrder, true});
}

void CalculusTools::startSwitchOff(CalculusTool tool) {
    if (isOverX(tool) && ui.state.mode == GraphMode::Function) table_.requestSort(Axis::X);
    switchOff(tool);
    arm({tool, Work::SwitchOff, false});
    onEvaluate(ruleOf(tool).roundsToSwitchOff);
}

void CalculusTools::arm(Cycle cycle) {
    cycle_ = cycle;
    poll_.startRepeating(kPollMs, [this] { finishCycle(); });
}

void CalculusTools::finishCycle() {
    if (!cycle_ || !cycle_->evaluated) return;
    const Cycle cycle = *cycle_;
    if (cycle.work == Work::FirstOrder) beginSeries(cycle.tool);
    if (cycle.work != Work::SwitchOff) {
        publishNextOrder(cycle.tool);
        scalePanel_.offer(isOverX(cycle.tool) ? Axis::Y : Axis::X);
    }
    table_.requestSort(std::nullopt);
    lastTool_ = cycle.tool;
    dropCycle();
}

void CalculusTools::dropCycle() {
    poll_.stop();
    cycle_.reset();
    applyingFactor_ = false;
}

void CalculusTools::beginSeries(CalculusTool tool) {
    // Has to come before emplace(), because switchOff() resets series_.
    for (const CalculusTool other : kCalculusTools) {
        if (other != tool) switchOff(other);
    }
    if (ui.state.mode == GraphMode::Function) orderFunctionFor(*ui.state.result, tool, ui.state.precision);
    series_.emplace(tool, ui.state.mode, *ui.state.result, ui.state.precision, ui.state.view);
    // DataPanel uses up a request at its next sorting, so this asks anew for the table that
    // publishNextOrder() fills.
    table_.requestSort(variableOf(tool));
}

void CalculusTools::publishNextOrder(CalculusTool tool) {
    if (!series_) return;
    const std::vector<Vec2> dots = series_->nextOrder(*ui.state.result);
    orderOf(tool) = series_->order();
    onLayer(orderOf(tool), dots, scalePanel_.factors());
    table_.fillTable();
}

/// Only the tool's button and label; whatever layers there are stay.
void CalculusTools::putOut(CalculusTool tool) {
    orderOf(tool) = 0;
    bar_.showOrder(tool, 0);
}

// The series and the layers are common to the four tools, so switching off any one of them drops
// them all.
void CalculusTools::switchOff(CalculusTool tool) {
    putOut(tool);
    series_.reset();
    onLayersCleared();
    if (!applyingFactor_) scalePanel_.reset();
}

}  // namespace qx
