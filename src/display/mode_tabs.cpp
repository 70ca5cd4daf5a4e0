/*
 * Puts three tabs on the page, one for each graph mode, and passes a tap on to onPicked. A tap
 * alone changes neither the mode nor the look of a tab: followMode() has to be called once
 * ui.state.mode has changed.
 */
#include "display/mode_tabs.h"

#include "platform/picture.h"
#include "ui/mode_captions.h"

namespace qx {
namespace {

struct ModeTab {
    GraphMode mode;
    const char* caption;
    double y;
};

constexpr ModeTab kModeTabs[] = {
    {GraphMode::Function, kFunctionCaption, 1399},
    {GraphMode::Plane, kPlaneCaption, 1504},
    {GraphMode::Space, kSpaceCaption, 1609},
};

}  // namespace

ModeTabs::ModeTabs(const Context& context) : Screen(context) {
    for (const ModeTab& tab : kModeTabs) {
        auto& face = ui.page.add<Picture>({636, tab.y}, "tab.svg", QSizeF(354, 105));
        face.add<TextField>({0, 20}, QSizeF(354, 85), TextFormat{50, Weight::Plain, 0x11111F, Align::Centre},
                            tab.caption);
        // The reference to `tab` stays valid because kModeTabs has static storage. onPicked must
        // be set before the first tap, as calling an empty std::function throws.
        face.on(Touch::Tap, [this, &tab] { onPicked(tab.mode); });
        tabs_.emplace_back(tab.mode, &face);
    }
}

void ModeTabs::followMode() {
    for (const auto& [mode, face] : tabs_) face->setOpacity(mode == ui.state.mode ? 0.8 : 1);
}

}  // namespace qx
