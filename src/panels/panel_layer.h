#pragma once

#include <optional>
#include <vector>

#include "ui/context.h"
#include "ui/panel_parts.h"

namespace qx {

/// Which panel is open or opening. While one closes, the code is its digit written twice; see `closing`.
enum class PanelCode {
    None = 0,
    Languages = 1,
    About = 2,
    Examples = 3,
    CalculusHelp = 5,
    Data = 6,
    DeviceGraphs = 7,
    UploadedGraphs = 8,
    LanguagePicked = 111,
};

constexpr PanelCode closing(PanelCode open) {
    constexpr int kDigitTwice = 11;
    return static_cast<PanelCode>(static_cast<int>(open) * kDigitTwice);
}

/// Something that scrolls up and down, in the units of its y.
struct Scrollable {
    Node* node;
    double restingY;
    double height;
};

/// Slides the seven panels in over their veils and out again.
class PanelLayer : Screen {
public:
    explicit PanelLayer(const Context& context) : Screen(context) {}

    void attach(PanelCode code, PanelParts parts);

    PanelCode code() const { return panelCode_; }
    /// Sets the code and scrolls the page to its top. Then it takes effect, unless another has been set meanwhile.
    void transition(PanelCode code);
    /// Hides an open panel without a slide.
    void dismiss(PanelCode code);
    /// Stretches the open data table over the whole width of the page, unless it is wide or on its way; says whether it
    /// does.
    bool widenDataPanel();

    /// The open panel, unless it is closing.
    std::optional<Scrollable> scrollable() const;
    bool anyShown() const;
    /// After a resize: every panel back at its resting height, and one that was caught in a slide opened again.
    void repair();

    struct Motion;

private:
    struct Panel {
        const Motion* motion;
        PanelParts parts;
        Node* veil;
        Clock::TweenId closingStep = 0;
    };

    Panel& panelOf(PanelCode code);
    void open(Panel& panel);
    void close(Panel& panel);
    void finishClosing(Panel& panel);
    Clock::TweenId slide(const Panel& panel, double from, double to, Action onEnd);
    static void hide(const Panel& panel);

    std::vector<Panel> panels_;
    PanelCode panelCode_ = PanelCode::None;
    Clock::TweenId scrollToTop_ = 0;
};

}  // namespace qx
