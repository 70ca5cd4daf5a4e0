#pragma once

#include <optional>

#include "base/vec.h"
#include "ui/artwork.h"
#include "ui/buttons.h"

namespace qx {

/// The next value of the spinner, which runs from 0.01 to 99.9 in tenths, and in hundredths below a tenth.
double spinUp(double factor);
double spinDown(double factor);

/// Stretches the values of the calculus layer on show: a button beside the plot and the panel that it opens.
class ScalePanel : Screen {
public:
    ScalePanel(const Context& context, Node& layer2D);

    /// The stretch along x and y with which calculus layers are drawn.
    Vec2 factors() const { return factors_; }
    /// Shows the button for a layer whose values lie along `axis`.
    void offer(Axis axis);
    /// Back to no stretch, with the panel covered and hidden. The button stays.
    void reset();
    void hideButton() { scaleButton_.hide(); }
    void raise() const { panel_.frame.raise(); }

    /// New `factors` were chosen.
    Action onFactorApplied;

private:
    void buildScaleButton();
    Node& addFactorButton(Node& area, Axis axis);
    void buildSpinner();
    void pressFactorButton(Axis axis);
    void showFactor(double factor);

    Shape& scaleButton_;
    Frame panel_;
    Node* cover_ = nullptr;
    Node* symbols_ = nullptr;
    Node* spinner_ = nullptr;
    TextField* factorField_ = nullptr;
    Node* horizontalButton_ = nullptr;
    Node* verticalButton_ = nullptr;

    Vec2 factors_{1, 1};
    double spinnerValue_ = 1;
    std::optional<Axis> liveAxis_;
    HoldRepeat repeat_;
};

}  // namespace qx
