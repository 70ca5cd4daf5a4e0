/*
 * Builds the keys from a table and slides their panel in and out behind a mask. Character keys
 * hand their text to onKey if the mode allows them, while the command keys act in every mode.
 * Opening scrolls the page until the field is at the top and lets the panel down; closing moves it
 * up, and a sideways swipe moves it off the page. Both ways out end hidden and back at the resting
 * place, from which sliding() tells rest from movement.
 */
#include "equation/keypad.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "equation/equation_field.h"
#include "ui/artwork.h"
#include "ui/buttons.h"

namespace qx {

// One key of the table; captions and widths are in the panel's units, which the panel doubles.
struct KeypadKey {
    enum class Active { Always, OutsideFunction, InPlane, InSpace };

    const char* caption;
    int row;
    double x;
    double width;
    Active active = Active::Always;
    const char* inserts = nullptr;  ///< If that is not the caption.
    double captionY = 4;
    double captionSize = 21;

    bool activeIn(GraphMode mode) const {
        switch (active) {
            case Active::Always: return true;
            case Active::OutsideFunction: return mode != GraphMode::Function;
            case Active::InPlane: return mode == GraphMode::Plane;
            case Active::InSpace: return mode == GraphMode::Space;
        }
        // Each enumerator has returned by now; this covers values outside the enum.
        return false;
    }
};

namespace {

using enum KeypadKey::Active;

// clang-format off
constexpr KeypadKey kKeys[] = {
    {"log", 0, 10, 58, Always, "log[10]"}, {"csc", 0, 77, 58}, {"sin", 0, 135, 58},
    {"(", 0, 200, 38}, {")", 0, 240, 38}, {"^", 0, 285, 40, Always, nullptr, 6}, {"+", 0, 325, 40},
    {"1", 0, 370, 40}, {"2", 0, 410, 40}, {"3", 0, 450, 40},

    {"In", 1, 10, 58}, {"sec", 1, 77, 58}, {"cos", 1, 135, 58},
    {"|", 1, 200, 38}, {"ι", 1, 240, 38}, {"Deg", 1, 285, 40, Always, nullptr, 8, 16}, {"-", 1, 325, 40},
    {"4", 1, 370, 40}, {"5", 1, 410, 40}, {"6", 1, 450, 40},

    {"π", 2, 10, 58}, {"cot", 2, 77, 58}, {"tan", 2, 135, 58},
    {">=", 2, 200, 38, InPlane}, {"=", 2, 240, 38, OutsideFunction}, {"X", 2, 285, 40}, {"*", 2, 325, 40},
    {"7", 2, 370, 40}, {"8", 2, 410, 40}, {"9", 2, 450, 40},

    {"e", 3, 10, 58}, {"a", 3, 106, 58},
    {"<=", 3, 200, 38, InPlane}, {"Z", 3, 240, 38, InSpace}, {"Y", 3, 285, 40, OutsideFunction}, {"/", 3, 325, 40},
    {".", 3, 370, 40}, {"0", 3, 410, 40}, {"(-1)", 3, 450, 40, Always, nullptr, 7, 16},
};
// clang-format on

constexpr double kKeyHeight = 40;
constexpr double kPressedKey = 0.3;
constexpr double kInactiveKey = 0.2;

// Its height is that of the panel, 235, at twice the size.
constexpr QRectF kRestingPlace(0, 240, kPageWidth, 470);
// 240 - 470: the panel's lower edge then just touches the top of the mask, so nothing of it shows.
constexpr double kStowedY = -230;
constexpr int kSlideFrames = 6;
constexpr double kSwipeLength = 100;

/// The page's scroll that shows the field at the top of the window, in page units.
constexpr double kFieldAtTop = EquationField::kTop - 3;
/// A window flatter than 12:1 leaves no room below the field, and the keypad then keeps a tenth of its size.
constexpr double kSmallestShare = 0.1;

// The mask belongs to the slot and not to the panel, so it stays in place while the panel slides
// beneath it.
Node& addSlot(Node& page) {
    Node& slot = page.add();
    slot.setMask(kRestingPlace);
    return slot;
}

Node& addPanel(Node& slot) {
    return slot.add<Shape>(kRestingPlace.topLeft(), Box{500, 235, 10}, rgb(0x3377FF), stroke(0x444444, 4, 0.8));
}

}  // namespace

Keypad::Keypad(const Context& context) : Screen(context), slot_(addSlot(ui.page)), panel_(addPanel(slot_)) {
    panel_.setScale(2);
    panel_.alignToPixels();
    panel_.hide();
    followSwipes();

    // The handlers keep references to the entries, which is sound because the table lives as long
    // as the program.
    for (const KeypadKey& key : kKeys) addKey(key);
    // The callbacks are passed by reference because they are assigned after construction; a copy
    // taken here would stay empty.
    for (Node* key : {&addCommandKey(10, "closee", "Close", [this] { close(); }),
                      &addCommandKey(133, "bspace", "Back", std::cref(onBack)),
                      &addCommandKey(257, "clearr", "Clear", std::cref(onClear))}) {
        onLetGo(*key, [key] { key->setOpacity(1); });
    }
    enter_ = &addCommandKey(380, "evall", "Enter", std::cref(onEnter));
    // Enter stays dimmed while the server that it asked is at work; whether it asked is known only after its tap.
    onLetGo(*enter_, [this] {
        if (!ui.state.awaitingServer) restoreEnter();
    });
    // Added after the handler that calls onEnter, because the flag is to be read once Enter has
    // acted.
    enter_->on(Touch::Tap, [this] {
        if (ui.state.awaitingServer) enter_->setOpacity(kPressedKey);
    });
}

Node& Keypad::addFace(QPointF position, double width) {
    return panel_.add<Shape>(position, Box{width, kKeyHeight, 10}, rgb(0xAABBFF), stroke(kNavy, 1));
}

void Keypad::addKey(const KeypadKey& key) {
    // Rows are 40 apart: the last, row 3, covers 130 to 170 and leaves 5 units above the command
    // keys.
    Node& face = addFace({key.x, 10 + kKeyHeight * key.row}, key.width);
    const TextFormat format{key.captionSize, Weight::Bold, 0x333333, Align::Centre};
    face.add<TextField>({0, key.captionY}, QSizeF(key.width, kKeyHeight - key.captionY), format, key.caption);
    // Only keys that depend on the mode are kept for fading.
    if (key.active != Always) modeKeys_.emplace_back(&key, Fade(ui.clock, face, kInactiveKey));

    // The mode is looked up at each touch, not when the key is built. Letting go is guarded as
    // well, or an inactive key would light up fully.
    const auto ifActive = [this, &key](const Action& action) {
        return [this, &key, action] {
            if (key.activeIn(ui.state.mode)) action();
        };
    };
    face.on(Touch::Press, ifActive([&face] { face.setOpacity(kPressedKey); }));
    onLetGo(face, ifActive([&face] { face.setOpacity(1); }));
    face.on(Touch::Tap, ifActive([this, &key] { onKey(key.inserts ? key.inserts : key.caption); }));
}

Node& Keypad::addCommandKey(double x, const char* languageKey, const char* caption, Action action) {
    Node& face = addFace({x, 175}, 110);
    auto& label = ui.wording.addLabel(
        face, {.key = languageKey, .style = Style::KeyCaption, .box = {0, 0, 110, 32}, .startText = caption});
    ui.wording.followY(Place::KeyCaptionY, label);
    face.on(Touch::Press, [&face] { face.setOpacity(kPressedKey); });
    face.on(Touch::Tap, std::move(action));
    return face;
}

void Keypad::followSwipes() {
    panel_.on(Touch::Press, [this](const TouchEvent& event) {
        const QPointF start = ui.state.inPageUnits(event.position);
        // The start is cut to whole page units, so 120.7 counts as 120.
        swipeStart_ = {std::trunc(start.x()), std::trunc(start.y())};
    });
    ui.page.on(Touch::Release, [this] { swipeStart_.reset(); });
    // The finger is followed off the keypad as well: from its top row, a swipe up is long enough only above it. A way
    // that leads further down than aside is no swipe, so a finger that slides off a key downward takes it back.
    ui.page.on(Touch::Move, [this](const TouchEvent& event) {
        if (!swipeStart_) return;
        const QPointF travel = ui.state.inPageUnits(event.position) - *swipeStart_;
        // Tested first, so a way of 200 aside and 110 up still closes upward. A way of 120 to the
        // left and 50 down goes out at the left, but with 130 down it does nothing.
        if (travel.y() < -kSwipeLength) {
            close();
        } else if (std::abs(travel.x()) > kSwipeLength && travel.y() < std::abs(travel.x())) {
            slideOut(&Node::setX, 0, std::copysign(kPageWidth, travel.x()));
        }
    });
}

bool Keypad::sliding() const {
    // Strict comparisons, because at -230 and at 240 the panel is at rest.
    return panel_.x() != 0 || (panel_.y() > kStowedY && panel_.y() < kRestingPlace.y());
}

void Keypad::open() {
    if (shown() || ui.state.moving) return;
    // The page root is placed in window units, hence the scale: at 0.5, the scroll of 159 page
    // units becomes 79.5.
    ui.clock.tween(ui.pageRoot, {&Node::setY, ui.pageRoot.y(), -kFieldAtTop * ui.state.pageScale, kSlideFrames});
    // The slide changes only y, so x must be right beforehand.
    panel_.setX(0);
    slide(&Node::setY, kStowedY, kRestingPlace.y(), {});
    panel_.show();
}

void Keypad::fitToWindow() {
    const double windowHeight = ui.stage.size().height() / ui.state.pageScale;
    // The room below the keypad's top once the page has scrolled. A window 316 page units high
    // leaves 159 + 316 - 240 = 235, which is half of 470, so the share is 0.5.
    const double room = kFieldAtTop + windowHeight - kRestingPlace.top();
    const double share = std::clamp(room / kRestingPlace.height(), kSmallestShare, 1.0);
    slot_.setScale(share);
    // Makes up for the shift that scaling causes, so the middle of the top edge stays put: at a
    // share of 0.5, y = 240 shrinks to 120 and the slot adds 120.
    slot_.setPosition(QPointF(kRestingPlace.center().x(), kRestingPlace.top()) * (1 - share));
}

void Keypad::close() {
    slideOut(&Node::setY, kRestingPlace.y(), kStowedY);
}

void Keypad::followMode() {
    for (auto& [key, fade] : modeKeys_) fade.to(key->activeIn(ui.state.mode));
}

void Keypad::slide(void (Node::*coordinate)(double), double from, double to, Action onEnd) {
    // A slide still under way is stopped first, or two would move the panel at once.
    ui.clock.stop(slide_);
    slide_ = ui.clock.tween(panel_, {coordinate, from, to, kSlideFrames}, std::move(onEnd));
}

void Keypad::slideOut(void (Node::*coordinate)(double), double from, double to) {
    // Forgetting the start keeps further moves of the same finger from setting off another slide,
    // and cancelling the tap keeps the swipe from pressing a key.
    if (std::exchange(swipeStart_, {})) ui.stage.cancelTap();
    slide(coordinate, from, to, [this] {
        // Hidden before it is put back, so the panel does not flash up at its resting place.
        hide();
        panel_.setPosition(kRestingPlace.topLeft());
    });
}

}  // namespace qx
