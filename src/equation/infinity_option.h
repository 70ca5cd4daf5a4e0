#pragma once

#include <optional>

#include "engines/asymptote_filter.h"
#include "ui/artwork.h"
#include "ui/buttons.h"

namespace qx {

/// The button on the 2D plot that takes the false lines of asymptotes out of a graph, and the dialog that explains it.
class InfinityOption : Screen {
public:
    InfinityOption(const Context& context, Node& layer2D);

    /// Nothing while the option is off.
    std::optional<FilterPreset> filter() const;
    /// Switches the option off, returns to the standard preset, and shows the button in 2D only.
    void followMode();
    void closeDialog();

    Action onSwitchedOn;

private:
    void buildButton();
    Node& addCard(double x, const char* graph);
    void buildCardWithLine();
    void buildCardWithoutLine();
    void buildCloseButton();
    /// The left end of the switch keeps curves that are nearly steps.
    void choosePreset(bool left);
    void setExcludeInfinity(bool exclude);

    Node& button_;
    Node* offIcon_ = nullptr;
    Node* onIcon_ = nullptr;
    Node& veil_;
    Frame dialog_;
    std::optional<Knob> knob_;
    bool excludeInfinity_ = false;
    FilterPreset preset_ = FilterPreset::Standard;
};

}  // namespace qx
