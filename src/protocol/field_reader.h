#pragma once

#include <string_view>

namespace qx {

/// Hands out the fields between the separators of a text. A text always has one field more than separators.
class FieldReader {
public:
    FieldReader(std::string_view text, char separator) : rest_(text), separator_(separator) {}

    bool atEnd() const { return atEnd_; }

    /// The empty text once the end is reached.
    std::string_view next() {
        const std::string_view field = rest_.substr(0, rest_.find(separator_));
        atEnd_ = field.size() == rest_.size();
        rest_.remove_prefix(atEnd_ ? field.size() : field.size() + 1);
        return field;
    }

private:
    std::string_view rest_;
    char separator_;
    bool atEnd_ = false;
};

}  // namespace qx
