#pragma once

#include <vector>

#include "ui/buttons.h"

namespace qx {

/// The twelve buttons that pan, stretch and zoom, and the Clear and Data buttons below them.
class ViewButtons : Screen {
public:
    explicit ViewButtons(const Context& context);

    /// Lights the z buttons for 3D and dims them otherwise.
    void followMode();
    /// Lights the buttons that stayed dimmed for a remote evaluation.
    void restore();

    Action onViewChanged;
    Action onClear;
    Action onData;

private:
    struct Button {
        Node* face;
        bool alongZ;
    };

    bool idle(const Button& button) const { return button.alongZ && ui.state.mode != GraphMode::Space; }
    void addWideButton(QPointF position, const char* artwork, const char* key, const char* caption,
                       const Action& action);

    std::vector<Button> buttons_;
    std::vector<Fade> zButtonFades_;
    Node& zBox_;
    Fade zBoxFade_;
};

}  // namespace qx
