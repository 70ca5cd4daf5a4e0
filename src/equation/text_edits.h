#pragma once

#include <QString>

namespace qx {

struct EditedText {
    QString text;
    int caret = 0;

    bool operator==(const EditedText&) const = default;
};

/// Puts a key's text in at the caret. A logarithm in front of a base does not bring its own.
EditedText insertKey(EditedText edited, const QString& key);

/// Takes back the digit before the caret if the text ends in more than ten digits.
EditedText limitDigits(const EditedText& edited);

/// Removes the whole function name, degree mark or comparison that the caret is in or behind, or else one character.
EditedText deleteBack(EditedText edited);

}  // namespace qx
