#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "calculus/calculus_bar.h"
#include "calculus/data_panel.h"
#include "calculus/scale_panel.h"

namespace qx {

/// What a press of a calculus tool sets going.
///
/// The first press has the equation evaluated again, more finely and in the order that the tool needs, and lays the
/// first order over the curve. In mode y= three more presses each add an order; the next one switches the tool off.
/// The work is done a tenth of a second after the press, or when the evaluation has ended if that is later.
class CalculusTools : Screen {
public:
    CalculusTools(const Context& context, Node& layer2D, DataPanel& table);

    CalculusBar& bar() { return bar_; }
    ScalePanel& scalePanel() { return scalePanel_; }

    /// Switches every tool off and drops the work of a press that is still waiting.
    void reset();
    void evaluationEnded();
    /// The evaluation was refused, or had nothing to evaluate.
    void evaluationAbandoned();

    /// The first press since start-up.
    Action onFirstUse;
    std::function<void(int extraRounds)> onEvaluate;
    std::function<void(int order, std::span<const Vec2> dots, Vec2 factors)> onLayer;
    Action onLayersCleared;

private:
    enum class Work { FirstOrder, NextOrder, SwitchOff };

    /// A press whose work is still to be done.
    struct Cycle {
        CalculusTool tool;
        Work work;
        bool evaluated;
    };

    void press(CalculusTool tool);
    void applyFactor();
    void startFirstOrder(CalculusTool tool);
    void startNextOrder(CalculusTool tool);
    void startSwitchOff(CalculusTool tool);
    void arm(Cycle cycle);
    void finishCycle();
    void dropCycle();
    void beginSeries(CalculusTool tool);
    void publishNextOrder(CalculusTool tool);
    void putOut(CalculusTool tool);
    void switchOff(CalculusTool tool);
    int& orderOf(CalculusTool tool) { return orders_.at(static_cast<int>(tool)); }

    CalculusBar bar_;
    ScalePanel scalePanel_;
    DataPanel& table_;

    /// The highest order on show, 0 while the tool is off.
    std::array<int, std::size(kCalculusTools)> orders_{};
    std::optional<CalculusSeries> series_;
    std::optional<Cycle> cycle_;
    Timer poll_;
    CalculusTool lastTool_ = CalculusTool::DerivativeOfY;
    bool used_ = false;
    /// The scale panel is running its tool again, and must not be reset on the way.
    bool applyingFactor_ = false;
};

}  // namespace qx
