/*
 * Builds the button and, as its child, a strip with a tick or cross for the upload and another for
 * the device. A tap marks a save as under way and calls onSave, which must be set by then, since
 * calling an empty function throws. The answer comes back through report(), which ends the waiting
 * state, sets the marks and sends the strip through its fades on one timer.
 */
#include "panels/save_button.h"

#include "ui/artwork.h"
#include "ui/buttons.h"

namespace qx {
namespace {

constexpr double kStripDelayMs = 100;
constexpr double kStripMs = 5000;
/// Beyond full opacity, so that the strip is there almost at once and lingers before it fades.
constexpr double kStripShown = 2;

}  // namespace

SaveButton::SaveButton(const Context& context)
    : Screen(context),
      button_(ui.page.add<Picture>({10, 2250}, "menu_save.svg", QSizeF(980, 126))),
      stripTime_(ui.clock) {
    auto& caption = ui.wording.addLabel(
        button_, {"savexmltext", Style::MenuAction, {105, 0, 770, 96}, TextFlow::Line, "Save as XML"});
    ui.wording.followY(Place::SaveCaptionY, caption);
    button_.add<Picture>({11, 11}, "cloud.svg", QSizeF(60, 40));
    button_.add<Picture>({84, 33}, "arrow_up.svg", QSizeF(22, 33), Picture::Origin::Centre);
    button_.add<Picture>({11, 80}, "disk.svg", QSizeF(36, 36));

    strip_ = &button_.add<Shape>({100, 15}, Box{780, 100}, rgb(0x111111), stroke(0xCCCCFF, 3));
    strip_->setOpacity(0);
    strip_->add<Picture>({140, 20}, "cloud.svg", QSizeF(90, 60));
    // addVerdict() puts its marks into strip_, so the strip must exist by now.
    upload_ = addVerdict({280, 50});
    strip_->add<Picture>({470, 20}, "disk.svg", QSizeF(60, 60));
    device_ = addVerdict({580, 50});

    onUnlessMoving(ui.state, button_, Touch::Press, [this] { button_.setOpacity(0.5); });
    onLetGo(button_, [this] {
        // Once a tap has begun a save, letting go leaves the opacity to report().
        if (!saving_) button_.setOpacity(1);
    });
    onUnlessMoving(ui.state, button_, Touch::Tap, [this] {
        // Set before the call, so that an onSave that reports at once can clear it again.
        saving_ = true;
        onSave();
    });
}

void SaveButton::report(SaveOutcome outcome) {
    saving_ = false;
    button_.setOpacity(1);
    upload_.show(outcome.uploaded);
    device_.show(outcome.stored);
    stripTime_.startOnce(kStripDelayMs, [this] {
        // The strip of a save before may still show: it stays, and is held anew.
        fadeStrip(strip_->opacity(), kStripShown);
        // The timer may be started again from its own action. A new report() replaces whichever
        // step is pending, so an older fade-out cannot cut the new showing short.
        stripTime_.startOnce(kStripMs, [this] { fadeStrip(kStripShown, 0); });
    });
}

SaveButton::Verdict SaveButton::addVerdict(QPointF centre) {
    const auto addMark = [&](const char* artwork) {
        return &strip_->add<Picture>(centre, artwork, QSizeF(60, 60), Picture::Origin::Centre);
    };
    return {addMark("tick.svg"), addMark("cross.svg")};
}

void SaveButton::Verdict::show(bool succeeded) const {
    tick->setVisible(succeeded);
    cross->setVisible(!succeeded);
}

void SaveButton::fadeStrip(double from, double to) {
    // From 0 to 2, the third of the ten frames already gives 2 * 0.3 * 1.7 = 1.02, which is full
    // opacity.
    ui.clock.tween(*strip_, {&Node::setOpacity, from, to, 10, Ease::Out});
}

}  // namespace qx
