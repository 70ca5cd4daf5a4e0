/*
 * Lays out the view buttons from a table and turns each tap into one change of the shared view
 * state. A tap first applies its row's change to `ui.state.view` and then calls `onViewChanged`,
 * whose handler therefore sees the new view. If `ui.state.awaitingServer` is set after that call,
 * the button stays dimmed until `restore()`. The z buttons work in 3D alone, so `followMode()` has
 * to run once the mode has changed.
 */
#include "display/view_buttons.h"

#include <numbers>

#include "display/view_steps.h"
#include "ui/artwork.h"
#include "ui/buttons.h"

namespace qx {
namespace {

// Two taps double or halve the scale, since the square root of 2 is applied twice.
constexpr double kZoomStep = std::numbers::sqrt2;
// Five grid steps of 20, so a graph that stands on the grid lines still does after a pan.
constexpr double kPanStep = 100;
constexpr double kIdleOpacity = 0.4;
// Also the look of a button whose change is waiting for the server.
constexpr double kPressedButton = 0.5;

struct ViewButton {
    Glyph glyph;
    QPointF position;
    void (*change)(ViewState&);
    bool alongZ = false;
};

// Positive y pans move the graph downwards, so Up takes the negative step.
constexpr ViewButton kViewButtons[] = {
    {Glyph::Plus, {10, 1180}, [](ViewState& v) { zoom(v, {kZoomStep}); }},
    {Glyph::Minus, {10, 1288}, [](ViewState& v) { zoom(v, {.over = kZoomStep}); }},
    {Glyph::Left, {170, 1180}, [](ViewState& v) { pan(v, Axis::X, -kPanStep); }},
    {Glyph::Right, {330, 1180}, [](ViewState& v) { pan(v, Axis::X, kPanStep); }},
    {Glyph::Up, {170, 1288}, [](ViewState& v) { pan(v, Axis::Y, -kPanStep); }},
    {Glyph::Down, {330, 1288}, [](ViewState& v) { pan(v, Axis::Y, kPanStep); }},
    {Glyph::Widen, {490, 1180}, [](ViewState& v) { stretch(v, Axis::X, {kZoomStep}); }},
    {Glyph::Narrow, {650, 1180}, [](ViewState& v) { stretch(v, Axis::X, {.over = kZoomStep}); }},
    {Glyph::Heighten, {490, 1288}, [](ViewState& v) { stretch(v, Axis::Y, {kZoomStep}); }},
    {Glyph::Flatten, {650, 1288}, [](ViewState& v) { stretch(v, Axis::Y, {.over = kZoomStep}); }},
    {Glyph::Left, {825, 1180}, [](ViewState& v) { pan(v, Axis::Z, kPanStep); }, true},
    {Glyph::Right, {825, 1288}, [](ViewState& v) { pan(v, Axis::Z, -kPanStep); }, true},
};

}  // namespace

ViewButtons::ViewButtons(const Context& context)
    : Screen(context),
      zBox_(ui.page.add<Shape>({815, 1135}, Box{180, 265, 10}, rgb(0xEEEEEE, 0.3))),
      zBoxFade_(ui.clock, zBox_, 0) {
    zBox_.add<TextField>({55, 0}, QSizeF(70, 45), TextFormat{34, Weight::Bold, kInk, Align::Centre}, "Z:");

    for (const ViewButton& row : kViewButtons) {
        const Button button{&addViewButtonFace(ui.page, row.position, row.glyph), row.alongZ};
        buttons_.push_back(button);
        if (row.alongZ) zButtonFades_.emplace_back(ui.clock, *button.face, kIdleOpacity);
        if (idle(button)) button.face->setOpacity(kIdleOpacity);
        // A z button outside 3D is dimmed because it has nothing to move: it answers no finger.
        onUnlessMoving(ui.state, *button.face, Touch::Press, [this, button] {
            if (!idle(button)) button.face->setOpacity(kPressedButton);
        });
        // A button stays dimmed while the server that it asked is at work; whether it asked is known after its tap.
        onLetGo(*button.face, [this, button] {
            if (!ui.state.awaitingServer) button.face->setOpacity(idle(button) ? kIdleOpacity : 1);
        });
        // `row` can be held by reference because the table is static, while `button` is a local of
        // the loop and must be copied.
        onUnlessMoving(ui.state, *button.face, Touch::Tap, [this, &row, button] {
            if (idle(button)) return;
            row.change(ui.state.view);
            onViewChanged();
            // Letting go may already have lit the button again, so it is dimmed anew.
            if (ui.state.awaitingServer) button.face->setOpacity(kPressedButton);
        });
    }
    addWideButton({10, 1609}, "clear_button.svg", "clearr", "Clear", onClear);
    addWideButton({323, 1609}, "data_button.svg", "datt", "Data", onData);
}

void ViewButtons::followMode() {
    const bool spatial = ui.state.mode == GraphMode::Space;
    for (Fade& fade : zButtonFades_) fade.to(spatial);
    zBoxFade_.to(!spatial);
}

void ViewButtons::restore() {
    for (const Button& button : buttons_) {
        // Outside 3D the z buttons keep their idle opacity.
        if (!idle(button)) button.face->setOpacity(1);
    }
}

void ViewButtons::addWideButton(QPointF position, const char* artwork, const char* key, const char* caption,
                                const Action& action) {
    auto& face = ui.page.add<Picture>(position, artwork, QSizeF(313, 105));
    ui.wording.addLabel(face, {.key = key, .style = Style::ViewCaption, .box = {0, 23, 313, 82}, .startText = caption});
    dimWhilePressed(ui.state, face, kPressedButton);
    // The action is passed by reference because `onClear` and `onData` are still empty during
    // construction; a copy would miss what is assigned later.
    onUnlessMoving(ui.state, face, Touch::Tap, std::cref(action));
}

}  // namespace qx
