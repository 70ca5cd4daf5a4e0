#include "equation/equation_field.h"

#include <algorithm>

#include "notation/live_check.h"
#include "ui/artwork.h"

namespace qx {
namespace {

/// The text begins clear of the warning mark, which overlaps the corner of the field.
constexpr double kIndent = 26;
constexpr TextFormat kEquationFormat{26, Weight::Bold, 0x333333, Align::Left, Typeface::Equation, kIndent};

std::optional<QChar> englishTyping(QChar typed) {
    if (QStringView(u"xyz").contains(typed)) return typed.toUpper();
    if (QStringView(u"XYZ0123456789!^=+-*/.[]|()").contains(typed)) return typed;
    return std::nullopt;
}

std::optional<QChar> noTyping(QChar /*typed*/) {
    return std::nullopt;
}

}  // namespace

EquationField::EquationField(const Context& context, const QString& deviceLanguage, Node& title)
    : Screen(context),
      field_(ui.page.add<TextField>({10, kTop}, QSizeF(783, 60), kEquationFormat, QString(), TextFlow::Clipped)),
      warningMark_(addWarningTriangle(ui.page, {0, 200}, 0.55, 0xFF9900)),
      title_(title) {
    field_.setScale(1.25);
    field_.setBackground(0xDDEEFF);
    field_.setBorder(0x000000);
    field_.makeEditable(deviceLanguage.startsWith("en") ? englishTyping : noTyping);
    field_.onReturn = std::cref(onReturn);
    field_.on(Touch::Tap, [this] {
        onTapped();
        lastEditAt_ = std::max(field_.caret(), firstCaret());
        apply({field_.text(), lastEditAt_});
    });
    warningMark_.hide();
}

void EquationField::setEquation(const std::string& text) {
    setUnchecked(QString::fromStdString(text).remove(' ').toStdString());
    refreshField();
}

void EquationField::setUnchecked(const std::string& text) {
    field_.setText(QString::fromStdString(text));
    field_.setCaret(static_cast<int>(field_.text().size()));
    raise();
}

void EquationField::clearField() {
    setEquation(ui.state.mode == GraphMode::Function ? "Y=" : "");
}

void EquationField::insertKey(const QString& key) {
    lastEditAt_ = field_.caret();
    const EditedText edited = qx::insertKey({field_.text(), lastEditAt_}, key);
    apply(key.front().isDigit() ? limitDigits(edited) : edited);
}

void EquationField::deleteBack() {
    if (field_.caret() > 0) lastEditAt_ = field_.caret();
    if (lastEditAt_ <= firstCaret()) return refreshField();
    apply(qx::deleteBack({field_.text(), lastEditAt_}));
}

void EquationField::apply(const EditedText& edited) {
    field_.setText(edited.text);
    field_.setCaret(edited.caret);
    refreshField();
}

void EquationField::refreshField() {
    field_.takeFocus();
    warningMark_.setVisible(!checkSyntax(text()));
    raise();
}

void EquationField::raise() {
    field_.raise();
    warningMark_.raise();
    title_.raise();
}

}  // namespace qx
