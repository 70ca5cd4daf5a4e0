#pragma once

#include <optional>
#include <string>

#include "equation/text_edits.h"
#include "ui/context.h"

namespace qx {

/// The field that holds the equation, with the triangle that warns while the text is not well formed.
class EquationField : Screen {
public:
    static constexpr double kTop = 162;

    /// A hardware keyboard types only on a device whose language is English. `title` is kept in front of the field.
    EquationField(const Context& context, const QString& deviceLanguage, Node& title);

    std::string text() const { return field_.text().toStdString(); }
    /// What the text starts with, out of reach of every edit: "Y=" in mode y=, and otherwise nothing.
    QString fixedStart() const { return ui.state.mode == GraphMode::Function ? "Y=" : ""; }
    bool warns() const { return warningMark_.visible(); }

    /// Replaces the text and checks it.
    void setEquation(const std::string& text);
    /// Replaces the text and leaves the warning as it is, but an empty field warns of nothing.
    void setUnchecked(const std::string& text);
    /// Leaves only the fixed start.
    void clearField();
    void insertKey(const QString& key);
    void deleteBack();

    Action onTapped;
    Action onReturn;
    /// The keyboard or the clipboard has changed the text.
    Action onTyped;

private:
    EditedText atCaret() const { return {field_.text(), field_.caret()}; }
    EditedText withoutSelection() const;
    void takeFromKeyboard(const TextField::Edit& edit);
    std::optional<EditedText> outcomeOf(const TextField::Edit& edit) const;
    bool apply(const EditedText& edited);
    void refreshField();
    void raise();

    TextField& field_;
    Node& warningMark_;
    Node& title_;
    bool typingAllowed_;
};

}  // namespace qx
