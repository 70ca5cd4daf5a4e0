#pragma once

#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/stage.h"
#include "ui/shared_state.h"
#include "ui/wording.h"

namespace qx {

/// Everything on the page is laid out in page units, and the page is scaled to the window's width.
constexpr double kPageWidth = 1000;
constexpr double kPageHeight = 3750;

/// A finger never stands quite still: the plot pans and a text is marked only once the finger is further than this from
/// its press, so one that strays less still taps. About a millimetre on a phone, a little less than touch platforms let
/// a tap drift.
constexpr double kDragStart = 16;

/// What every screen is built with. It outlives them all.
struct Context {
    Stage& stage;
    Clock& clock;
    Node& pageRoot;  ///< Holds the page; its y is the scroll position in window pixels.
    Node& page;
    SharedState& state;
    Wording& wording;
    const Fonts& fonts;
};

/// A screen hands `this` to the handlers of its nodes, so it must stay where it was made.
class Screen {
public:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

protected:
    explicit Screen(const Context& context) : ui(context) {}
    ~Screen() = default;

    const Context& ui;
};

}  // namespace qx
