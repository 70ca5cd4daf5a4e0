#pragma once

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
    bool warns() const { return warningMark_.visible(); }

    /// Replaces the text and checks it.
    void setEquation(const std::string& text);
    /// Replaces the text and leaves the warning as it is.
    void setUnchecked(const std::string& text);
    /// Empties the field; in mode y= it then holds "Y=".
    void clearField();
    void insertKey(const QString& key);
    void deleteBack();

    Action onTapped;
    Action onReturn;

private:
    /// The caret stays behind the "Y=" of mode y=.
    int firstCaret() const { return ui.state.mode == GraphMode::Function ? 2 : 0; }
    void apply(const EditedText& edited);
    void refreshField();
    void raise();

    TextField& field_;
    Node& warningMark_;
    Node& title_;
    /// Where the last edit began. Back acts there while the caret is at the very start.
    int lastEditAt_ = 0;
};

}  // namespace qx
