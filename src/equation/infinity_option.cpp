/*
 * Keeps a switch and a preset apart: the preset can be chosen while the option is off, but
 * filter() hands it out only while it is on. A tap on the button switches off at once, whereas
 * switching on leads through the dialog, where the card without the line confirms. The constructor
 * builds the button and both cards first, since the icons and the knob that later calls use do not
 * exist before.
 */
#include "equation/infinity_option.h"

namespace qx {
namespace {

constexpr double kKnobLeft = 1;
constexpr double kKnobRight = 31;
constexpr double kTrackMiddle = 35;

Node& addIcon(Node& parent, QPointF centre, const char* name, double size) {
    return parent.add<Picture>(centre, name, QSizeF(size, size), Picture::Origin::Centre);
}

}  // namespace

InfinityOption::InfinityOption(const Context& context, Node& layer2D)
    : Screen(context),
      button_(layer2D.add<Shape>({450, 510}, Box{50, 50}, rgb(kBlue), stroke(0x444444, 1))),
      veil_(addVeil(ui.page)),
      dialog_(addFrame(ui.page, {36, 288}, {510, 390}, 10, 1.8)) {
    buildButton();
    buildCardWithLine();
    buildCardWithoutLine();
    buildCloseButton();
}

std::optional<FilterPreset> InfinityOption::filter() const {
    return excludeInfinity_ ? std::optional(preset_) : std::nullopt;
}

void InfinityOption::followMode() {
    // Does not call onSwitchedOn, which is kept for the confirmation in the dialog.
    setExcludeInfinity(false);
    button_.setVisible(ui.state.mode == GraphMode::Plane);
    preset_ = FilterPreset::Standard;
    // The knob has to show the preset set above, and here it moves without a glide.
    knob_->jumpTo(kKnobRight);
}

void InfinityOption::closeDialog() {
    dialog_.frame.hide();
    veil_.hide();
}

void InfinityOption::buildButton() {
    button_.setOpacity(0.5);
    offIcon_ = &addIcon(button_, {25, 25}, "infinity_cross.svg", 44);
    offIcon_->setOpacity(1.5);
    onIcon_ = &addIcon(button_, {25, 25}, "infinity_check.svg", 44);
    addWarningTriangle(*onIcon_, {4.4, 4.2}, 0.2, 0xFF3344);

    onUnlessMoving(ui.state, button_, Touch::Press, [this] { button_.setOpacity(0.4); });
    onLetGo(button_, [this] { button_.setOpacity(0.6); });
    button_.on(Touch::Tap, [this] {
        // Only switching on needs the explanation, so the dialog stays closed here.
        if (excludeInfinity_) return setExcludeInfinity(false);
        // The veil is raised first and so ends up behind the frame. The cast gives both pointers
        // the one type that the list needs.
        for (Node* node : {&veil_, static_cast<Node*>(&dialog_.frame)}) {
            node->raise();
            node->show();
        }
    });
}

Node& InfinityOption::addCard(double x, const char* graph) {
    auto& card = dialog_.sheet.add<Shape>({x, 10}, Box{230, 300, 30}, rgb(0xCCCCCC, 0.8), stroke(0xAAAAAA, 1));
    card.add<TextField>({10, 5}, QSizeF(210, 30), TextFormat{18, Weight::Bold, kInk, Align::Centre}, "Y = 1/X");
    addIcon(card, {115, 135}, graph, 200);
    return card;
}

void InfinityOption::buildCardWithLine() {
    Node& card = addCard(10, "pole_with_line.png");
    card.add<Picture>({52, 100}, "infinity.svg", QSizeF(38, 20), Picture::Origin::Centre);
    // One path makes both pointers, which meet at x = 72, just right of the infinity sign that
    // reaches from 33 to 71.
    QPainterPath pointers({113, 125});
    pointers.lineTo(72, 107);
    pointers.lineTo(113, 160);
    card.add<Shape>({}, pointers, Qt::NoBrush, stroke(0x000000, 1));
    addIcon(card, {115, 270}, "infinity_check.svg", 44);
}

void InfinityOption::buildCardWithoutLine() {
    Node& card = addCard(250, "pole_without_line.png");
    auto& confirm = card.add<Shape>({55, 246}, Box{48, 48, 8}, rgb(0x888888), stroke(0x555555, 2));
    addIcon(confirm, {24, 24}, "infinity_cross.svg", 40);
    dimWhilePressed(ui.state, confirm);
    onUnlessMoving(ui.state, confirm, Touch::Tap, [this] {
        // The option is set before the callback, so that whoever asks for filter() there gets the
        // preset.
        setExcludeInfinity(true);
        closeDialog();
        onSwitchedOn();
    });

    auto& track = card.add<Picture>({135, 255}, "switch_track.svg", QSizeF(72, 40));
    track.setScale(0.75);
    // Made only now because the knob needs its track, which is part of this card.
    knob_.emplace(ui, track, Knob::Look{.colour = 0xAAAAAA},
                  Knob::Travel{.left = kKnobLeft, .right = kKnobRight, .start = kKnobRight});
    // The position is converted to the track's own units, so the limit of 35 holds whatever the
    // scale.
    track.on(Touch::Tap, [this, &track](const TouchEvent& event) {
        choosePreset(track.fromWindow(event.position).x() <= kTrackMiddle);
    });
    // Wherever the finger lets go, the knob settles on the nearer end; a tap that follows on the knob decides.
    knob_->onDropped = [this](double x) { choosePreset(x - kKnobLeft < kKnobRight - x); };
}

// Stores the choice and moves the knob, but tells nobody. A knob dropped at 16, midway between the
// ends 1 and 31, goes right, since 15 < 15 is false.
void InfinityOption::choosePreset(bool left) {
    preset_ = left ? FilterPreset::Close : FilterPreset::Standard;
    knob_->glideTo(left ? kKnobLeft : kKnobRight);
}

void InfinityOption::buildCloseButton() {
    auto& close = dialog_.sheet.add<Picture>({200, 320}, "close_button.svg", QSizeF(158, 63));
    close.setScale(0.6);
    ui.wording.followY(Place::DialogCloseY,
                       ui.wording.addLabel(close, {"closee", Style::DialogClose, {10, 0, 138, 56}}));
    dimWhilePressed(ui.state, close);
    // Closing this way leaves the option as it was.
    close.on(Touch::Tap, [this] { closeDialog(); });
}

// The one place that changes the flag, so that exactly one of the two icons is set visible with
// it.
void InfinityOption::setExcludeInfinity(bool exclude) {
    excludeInfinity_ = exclude;
    offIcon_->setVisible(!exclude);
    onIcon_->setVisible(exclude);
}

}  // namespace qx
