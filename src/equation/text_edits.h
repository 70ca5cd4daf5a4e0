#pragma once

#include <QString>

#include <optional>

#include "engines/graph_mode.h"

// The rules by which an equation is edited, whether with the keypad, a keyboard or the clipboard.

namespace qx {

struct EditedText {
    QString text;
    int caret = 0;

    bool operator==(const EditedText&) const = default;
};

EditedText insertText(EditedText edited, const QString& text);

/// Puts a key's text in at the caret. A logarithm in front of a base does not bring its own, and no digit joins a run
/// of ten.
EditedText insertKey(const EditedText& edited, const QString& key);

/// Removes the whole function name, degree mark or comparison that the caret is in or behind, or else one character.
EditedText deleteBack(const EditedText& edited);
/// The same for what the caret is in or in front of.
EditedText deleteForward(const EditedText& edited);

/// The characters of `typed` that a keyboard may enter, with x, y and z as capitals.
QString typable(const QString& typed);

/// All of `pasted` without its blanks and line breaks and with x, y and z as capitals, or nothing if any of it could
/// not be entered with the keypad or a keyboard in `mode`.
std::optional<QString> pastable(const QString& pasted, GraphMode mode);

}  // namespace qx
