#pragma once

#include <array>
#include <functional>

#include "analysis/calculus_series.h"
#include "ui/context.h"

namespace qx {

constexpr CalculusTool kCalculusTools[] = {CalculusTool::DerivativeOfY, CalculusTool::DerivativeOfX,
                                           CalculusTool::IntegralOfY, CalculusTool::IntegralOfX};

/// The buttons of the four calculus tools on the plot, and the labels that name the layer on show.
class CalculusBar : Screen {
public:
    CalculusBar(const Context& context, Node& layer2D);

    /// Folds the row of tools away behind its toggle; in mode y= the tools over y carry a warning.
    void followMode();
    /// Order 0 is off.
    void showOrder(CalculusTool tool, int order);

    std::function<void(CalculusTool)> onPressed;
    /// A tool that is on stays dimmed when the pointer leaves it.
    std::function<bool(CalculusTool)> isOn;

private:
    struct ToolButton {
        Node* face = nullptr;
        TextField* caption = nullptr;
        Node* limitMarks = nullptr;
        Node* warning = nullptr;
        Node* label = nullptr;
        TextField* layerName = nullptr;
    };

    void addButton(CalculusTool tool);
    void addLabel(CalculusTool tool, Node& layer2D);
    void writeRestingCaption(CalculusTool tool);
    ToolButton& buttonOf(CalculusTool tool) { return buttons_.at(static_cast<int>(tool)); }

    Node& toggle_;
    Node& row_;
    std::array<ToolButton, std::size(kCalculusTools)> buttons_;
};

}  // namespace qx
