/*
 * Turns what is typed, pasted or keyed into a new text with a caret, and puts that into the field
 * only if the caret stays clear of the locked start. After such an edit, taken or not, the field
 * gets the focus and the syntax is checked again. Texts that replace the whole equation bypass
 * that test and set the lock anew from the current mode.
 */
#include "equation/equation_field.h"

#include <algorithm>

#include "notation/live_check.h"
#include "ui/artwork.h"

namespace qx {
namespace {

/// The text begins clear of the warning mark, which overlaps the corner of the field.
constexpr double kIndent = 26;
constexpr TextFormat kEquationFormat{26, Weight::Bold, 0x333333, Align::Left, Typeface::Equation, kIndent};

}  // namespace

EquationField::EquationField(const Context& context, const QString& deviceLanguage, Node& title)
    : Screen(context),
      field_(ui.page.add<TextField>({10, kTop}, QSizeF(783, 60), kEquationFormat, QString(), TextFlow::Clipped)),
      warningMark_(addWarningTriangle(ui.page, {0, 200}, 0.55, 0xFF9900)),
      title_(title),
      typingAllowed_(deviceLanguage.startsWith("en")) {
    field_.setScale(1.25);
    field_.setBackground(0xDDEEFF);
    field_.setBorder(0x000000);
    field_.makeEditable([this](const TextField::Edit& edit) { takeFromKeyboard(edit); });
    // Applying the unchanged text still brings the focus, the check and the order of the nodes up
    // to date.
    field_.on(Touch::Tap, [this] {
        onTapped();
        apply(atCaret());
    });
    warningMark_.hide();
}

void EquationField::setEquation(const std::string& text) {
    setUnchecked(QString::fromStdString(text).remove(' ').toStdString());
    refreshField();
}

void EquationField::setUnchecked(const std::string& text) {
    field_.setText(QString::fromStdString(text));
    // A saved graph may bring any text.
    field_.lockStart(field_.text().startsWith(fixedStart()) ? static_cast<int>(fixedStart().size()) : 0);
    // The end is never before the lock, so the next insertion there is accepted.
    field_.setCaret(static_cast<int>(field_.text().size()));
    if (field_.text().isEmpty()) warningMark_.hide();
    raise();
}

void EquationField::clearField() {
    // Goes through the setter so that the lock fits the mode as well.
    setEquation(fixedStart().toStdString());
}

void EquationField::insertKey(const QString& key) {
    apply(qx::insertKey(atCaret(), key));
}

void EquationField::deleteBack() {
    apply(qx::deleteBack(atCaret()));
}

EditedText EquationField::withoutSelection() const {
    // The caret may be at either end of the selection: with the anchor at 5 and the caret at 2,
    // three characters go from 2 on.
    const int start = std::min(field_.anchor(), field_.caret());
    return {QString(field_.text()).remove(start, field_.selectedText().size()), start};
}

void EquationField::takeFromKeyboard(const TextField::Edit& edit) {
    if (edit.kind == TextField::Edit::Kind::Return) return onReturn();
    const std::optional<EditedText> edited = outcomeOf(edit);
    // Only the keyboard and the clipboard report here; the keypad's edits call apply directly.
    if (edited && apply(*edited)) onTyped();
}

/// Nothing for an edit that is ignored.
std::optional<EditedText> EquationField::outcomeOf(const TextField::Edit& edit) const {
    using enum TextField::Edit::Kind;
    const EditedText rest = withoutSelection();
    if (edit.kind == EraseBefore || edit.kind == EraseAfter) {
        // A difference means that there was a selection, and removing it is all that an erasing
        // key does.
        if (rest != atCaret()) return rest;
        const EditedText erased = edit.kind == EraseBefore ? qx::deleteBack(rest) : deleteForward(rest);
        // With nothing to erase there is no edit, and so no report of typing.
        return erased != rest ? std::optional(erased) : std::nullopt;
    }

    // Pasting works whatever the device's language; only typing depends on it.
    QString text = edit.kind == Paste ? pastable(edit.text, ui.state.mode).value_or("")
                                      : (typingAllowed_ ? typable(edit.text) : "");
    if (text.isEmpty()) return std::nullopt;
    // A whole equation, pasted right behind the fixed start, finds its own start there.
    if (rest.text.first(rest.caret) == fixedStart() && text.startsWith(fixedStart())) text.remove(0, rest.caret);
    return insertText(rest, text);
}

/// The one road by which an edit changes the text. Tells whether it took it.
bool EquationField::apply(const EditedText& edited) {
    // Behind "Y=" the lock is 2 long, so an edit that leaves the caret at 1 is refused.
    const bool keepsStart = edited.caret >= field_.lockedLength();
    if (keepsStart) {
        field_.setText(edited.text);
        field_.setCaret(edited.caret);
    }
    refreshField();
    return keepsStart;
}

void EquationField::refreshField() {
    field_.takeFocus();
    warningMark_.setVisible(!checkSyntax(text()));
    raise();
}

void EquationField::raise() {
    // The order counts: each call puts its node in front of those before.
    field_.raise();
    warningMark_.raise();
    title_.raise();
}

}  // namespace qx
