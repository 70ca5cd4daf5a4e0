/*
 * Draws a gear between two pieces of cloud and lets a tap switch the shared evaluator choice to
 * Remote and back, while opacity and the turning gear show the state.
 */
#include "equation/remote_toggle.h"

#include <utility>

#include "platform/picture.h"

namespace qx {
namespace {

constexpr double kOffOpacity = 0.6;

}  // namespace

RemoteToggle::RemoteToggle(const Context& context)
    : Screen(context), cloud_(ui.page.add({325, 1383})), turning_(ui.clock) {
    cloud_.setScale(1.7);
    cloud_.setOpacity(kOffOpacity);
    cloud_.add<Picture>({112, 58}, "cloud_back.svg", QSizeF(67, 48));
    gear_ = &cloud_.add<Picture>({142, 82}, "gear.svg", QSizeF(26, 26), Picture::Origin::Centre);
    gear_->setRotation(15);
    cloud_.add<Picture>({97, 87}, "cloud_front.svg", QSizeF(43, 25));
    cloud_.on(Touch::Tap, [this] { toggle(); });
}

void RemoteToggle::toggle() {
    if (ui.state.evaluator == EvaluatorChoice::Remote) {
        // If the choice was Fallback when the cloud was switched on, it returns to Fallback, not
        // to Local.
        ui.state.evaluator = choiceBefore_;
        cloud_.setOpacity(kOffOpacity);
        turning_.stop();
    } else {
        choiceBefore_ = std::exchange(ui.state.evaluator, EvaluatorChoice::Remote);
        cloud_.setOpacity(1);
        // Stopping keeps the angle reached, so the gear later turns on from there.
        turning_.startRepeating(1000, [this] { gear_->setRotation(gear_->rotation() + 6); });
    }
}

}  // namespace qx
