/*
 * Moves panels in and out according to a single code. `transition` sets the code at once, scrolls
 * the page to its top and only then opens or closes the panel that matches. Opening shows a veil
 * and slides the sheet in with its bar and box. Closing slides them out, hides them, fades the
 * veil and finally calls `onClosed`. Tween ids are kept so that a newer request can stop an older
 * one before its end action runs.
 */
#include "panels/panel_layer.h"

#include <algorithm>
#include <cmath>

#include "ui/artwork.h"

namespace qx {

struct PanelLayer::Motion {
    PanelCode code;
    double veilOpacity;
    double scale;
    double restingY;
    // The x at which it starts to slide in, at which it stays, and to which it slides out.
    double entryX;
    double openX;
    double exitX;
};

namespace {

constexpr PanelLayer::Motion helpPage(PanelCode code) {
    constexpr double kWidth = 1003;
    return {code, 0.8, 1.334, 0, -kWidth, 0, -kWidth};
}

// A code needs a row here before it can be attached.
constexpr PanelLayer::Motion kPanels[] = {
    {PanelCode::Languages, 0.4, 1.8, 118, -600, 0, -600},
    helpPage(PanelCode::About),
    helpPage(PanelCode::Examples),
    helpPage(PanelCode::CalculusHelp),
    {PanelCode::Data, 0.4, 3.05, 0, 950, 390, 1000},
    {PanelCode::DeviceGraphs, 0.4, 1.8, 118, -600, 0, -600},
    {PanelCode::UploadedGraphs, 0.4, 1.8, 118, -600, 0, -600},
};

constexpr int kScrollToTopFrames = 5;
constexpr int kSlideFrames = 6;
constexpr int kVeilFrames = 7;

}  // namespace

// Attach every panel before the first one closes: closing actions keep a reference to their
// `Panel`, and growing the vector may move its elements.
void PanelLayer::attach(PanelCode code, PanelParts parts) {
    panels_.push_back({std::ranges::find(kPanels, code, &Motion::code), std::move(parts), &addVeil(ui.page)});
}

void PanelLayer::transition(PanelCode code) {
    panelCode_ = code;
    ui.clock.stop(scrollToTop_);
    // The action reads `panelCode_` when the scroll ends. Closing the data panel, for example,
    // sets 66, which equals `closing(PanelCode::Data)`.
    scrollToTop_ = ui.clock.tween(ui.pageRoot, {&Node::setY, ui.pageRoot.y(), 0, kScrollToTopFrames}, [this] {
        for (Panel& panel : panels_) {
            if (panelCode_ == panel.motion->code) open(panel);
            if (panelCode_ == closing(panel.motion->code)) close(panel);
        }
        // Without this the open language list would no longer match the code, and `scrollable`
        // would not find it.
        if (panelCode_ == PanelCode::LanguagePicked) panelCode_ = PanelCode::Languages;
    });
}

void PanelLayer::dismiss(PanelCode code) {
    // No panel has the code 0, so the end of this scroll opens and closes nothing. The panel is
    // hidden directly, and `onClosed` is not called.
    transition(PanelCode::None);
    hide(panelOf(code));
    panelOf(code).veil->hide();
}

bool PanelLayer::widenDataPanel() {
    const Panel& panel = panelOf(PanelCode::Data);
    Node& sheet = *panel.parts.sheet;
    // Only a sheet resting at 390 passes. One still sliding in fails, as does a widened one, which
    // rests at 0.
    if (std::abs(sheet.x() - panel.motion->openX) >= 1) return false;
    ui.clock.tween(sheet, {&Node::setScaleX, panel.motion->scale, 5, kSlideFrames});
    ui.clock.tween(sheet, {&Node::setScaleY, panel.motion->scale, 4, kSlideFrames});
    slide(panel, panel.motion->openX, 0, {});
    return true;
}

std::optional<Scrollable> PanelLayer::scrollable() const {
    for (const Panel& panel : panels_) {
        if (panel.motion->code != panelCode_) continue;
        Node* sheet = panel.parts.sheet;
        // Uses the sheet's current scale, because widening changes it: a data table 100 high
        // counts as 305 at first and as 400 once widened.
        return Scrollable{sheet, panel.motion->restingY, panel.parts.height() * sheet->scale().y()};
    }
    return std::nullopt;
}

bool PanelLayer::anyShown() const {
    return std::ranges::any_of(panels_, [](const Panel& panel) { return panel.parts.sheet->visible(); });
}

void PanelLayer::repair() {
    for (const Panel& panel : panels_) {
        const Motion& motion = *panel.motion;
        Node& sheet = *panel.parts.sheet;
        sheet.setY(motion.restingY);
        // The widened data table rests at 0, like every panel that comes from the left.
        const bool between = sheet.x() > std::min(motion.entryX, 0.0) && sheet.x() < std::max(motion.entryX, 0.0);
        // The data panel enters from 950, so caught at 700 it is opened again, while at 390 or 0
        // it is left alone.
        if (between && sheet.x() != motion.openX) transition(motion.code);
    }
}

PanelLayer::Panel& PanelLayer::panelOf(PanelCode code) {
    return *std::ranges::find_if(panels_, [code](const Panel& panel) { return panel.motion->code == code; });
}

void PanelLayer::open(Panel& panel) {
    const Motion& motion = *panel.motion;
    // The end of an earlier closing would take the veil and the code from under the reopened panel.
    ui.clock.stop(panel.closingStep);
    panel.veil->raise();
    panel.veil->show();
    ui.clock.tween(*panel.veil, {&Node::setOpacity, 0, motion.veilOpacity, kVeilFrames});

    panel.parts.sheet->setY(motion.restingY);
    for (Node* node : {panel.parts.sheet, panel.parts.bar}) {
        if (!node) continue;
        // Also undoes the widening of the data table from its last opening.
        node->setScale(motion.scale);
        node->raise();
        node->show();
    }
    // The box is raised but not shown; its owner decides when it appears.
    if (panel.parts.box) panel.parts.box->raise();
    slide(panel, motion.entryX, motion.openX, {});
    if (panel.parts.onOpening) panel.parts.onOpening();
}

void PanelLayer::close(Panel& panel) {
    ui.clock.stop(panel.closingStep);
    // `closingStep` first holds the slide and then the fade, so `open` can stop whichever is under
    // way.
    panel.closingStep = slide(panel, panel.motion->openX, panel.motion->exitX, [this, &panel] {
        hide(panel);
        const Tween fade{&Node::setOpacity, panel.motion->veilOpacity, 0, kVeilFrames};
        panel.closingStep = ui.clock.tween(*panel.veil, fade, [this, &panel] { finishClosing(panel); });
    });
}

void PanelLayer::finishClosing(Panel& panel) {
    panel.veil->hide();
    if (panel.parts.onClosed) panel.parts.onClosed();
    // A panel that was closed before it ever showed had no veil to keep another from opening meanwhile.
    if (!anyShown()) panelCode_ = PanelCode::None;
}

// Only the sheet's tween carries `onEnd`, so the action runs once however many companions move
// along. The returned id stands for that tween alone.
Clock::TweenId PanelLayer::slide(const Panel& panel, double from, double to, Action onEnd) {
    const Tween tween{&Node::setX, from, to, kSlideFrames};
    for (Node* companion : {panel.parts.bar, panel.parts.box}) {
        if (companion) ui.clock.tween(*companion, tween);
    }
    return ui.clock.tween(*panel.parts.sheet, tween, std::move(onEnd));
}

void PanelLayer::hide(const Panel& panel) {
    for (Node* node : {panel.parts.sheet, panel.parts.bar, panel.parts.box}) {
        if (node) node->hide();
    }
}

}  // namespace qx
