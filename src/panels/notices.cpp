/*
 * Builds three message boxes at the same spot on the page and fills them with text when there is
 * something to say. Errors are shown on every call, while the two notices first ask the
 * preferences whether they are still wanted. A notice's tick box only changes its own mark; the
 * preference is written when the close button is tapped.
 */
#include "panels/notices.h"

#include "ui/buttons.h"

namespace qx {

Notices::Notices(const Context& context, Preferences& preferences)
    : Screen(context),
      preferences_(preferences),
      errorBox_(addBox(200)),
      imaginaryNotice_(addBox(200)),
      calculusNotice_(addBox(220)) {
    addTickBox(imaginaryNotice_, Notice::Imaginary);
    addTickBox(calculusNotice_, Notice::Calculus);
}

void Notices::showError(const Refusal& refusal) {
    TextFormat format = ui.wording.format(Style::ErrorMessage);
    format.colour = refusal.textColour;
    // A refusal without a key gets a fixed message that is not looked up in the wording.
    const bool translated = !refusal.messageKey.empty();
    present(errorBox_, translated ? ui.wording.text(refusal.messageKey) : QString::fromUtf8(kEmptyLogBaseMessage),
            format);
}

void Notices::show(Notice notice) {
    if (!preferences_.wants(notice)) return;
    if (notice == Notice::Imaginary) {
        present(imaginaryNotice_, ui.wording.text("imagTextz"), ui.wording.format(Style::ImaginaryNotice));
    } else {
        present(calculusNotice_, ui.wording.text("imagText2"), ui.wording.format(Style::CalculusNotice));
    }
}

void Notices::hideVerdicts() {
    hideError();
    imaginaryNotice_.frame.hide();
}

std::optional<QString> Notices::error() const {
    return errorBox_.frame.visible() ? std::optional(errorBox_.message.text()) : std::nullopt;
}

Notices::MessageBox Notices::addBox(double messageWidth) {
    const Frame box = addFrame(ui.page, {60, 250}, {260, 140}, 10, 3.4);
    // Centres the message on x 120: a width of 200 spans 20 to 220, one of 220 spans 10 to 230.
    auto& message = box.sheet.add<TextField>({120 - messageWidth / 2, 12}, QSizeF(messageWidth, 57), TextFormat(),
                                             QString(), TextFlow::Paragraph);
    auto& close = box.sheet.add<Picture>({84, 70}, "close_button.svg", QSizeF(190, 62));
    close.setScale(0.4);
    ui.wording.followY(
        Place::NoticeCloseY,
        ui.wording.addLabel(close, {"closee", Style::NoticeClose, {10, 0, 170, 55}, TextFlow::Line, "Close"}));
    dimWhilePressed(ui.state, close);
    // The capture binds to the node itself, not to the local `box`, which is gone by the time of
    // the tap.
    close.on(Touch::Tap, [&frame = box.frame] { frame.hide(); });
    return {box.frame, box.sheet, message, close};
}

void Notices::addTickBox(const MessageBox& box, Notice notice) {
    auto& tick = box.sheet.add<TextField>({20, 97}, QSizeF(15, 15), TextFormat());
    tick.setBorder(0x000000);
    // The field's text is the only record of the tick: "X" when set, empty when not.
    tick.on(Touch::Tap,
            [this, &tick] { tick.setText(tick.text().isEmpty() ? "X" : "", ui.wording.format(Style::TickMark)); });
    ui.wording.addLabel(
        box.sheet, {"crossText2a", Style::TickCaption, {35, 97, 205, 15}, TextFlow::Line, "Do not show this agian."});
    // `addBox` has already given this button a handler that hides the frame. This one comes on top
    // of it, and both have to run for the same tap.
    box.closeButton.on(Touch::Tap, [this, &tick, notice] {
        if (!tick.text().isEmpty()) preferences_.switchOffForGood(notice);
    });
}

void Notices::present(const MessageBox& box, const QString& text, const TextFormat& format) {
    box.message.setText(text, format);
    // The boxes overlap, so the latest message has to be brought in front of the others.
    box.frame.raise();
    box.frame.show();
}

}  // namespace qx
