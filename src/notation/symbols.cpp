/*
 * Converts between UTF-8 and the one-byte symbols that the rewriting and the tokenizer index.
 * Spaces are dropped on the way in, so converting back does not restore them.
 */
#include "notation/symbols.h"

namespace qx {
namespace {

constexpr std::string_view kSecondBarUtf8 = "ι";
constexpr std::string_view kPiUtf8 = "π";

}  // namespace

Symbols::Symbols(std::string_view utf8) {
    while (!utf8.empty()) {
        std::size_t length = 1;
        if (utf8.starts_with(kSecondBarUtf8)) {
            append(kSecondBar);
            length = kSecondBarUtf8.size();
        } else if (utf8.starts_with(kPiUtf8)) {
            append(kPi);
            length = kPiUtf8.size();
        } else if (const char byte = utf8.front(); byte != ' ') {
            // A stray byte equal to a reserved value would pass for a bar, π or the end of the
            // text, so it turns into "?".
            const bool isReserved = byte == '\0' || byte == kSecondBar || byte == kPi;
            append(isReserved ? '?' : byte);
        }
        utf8.remove_prefix(length);
    }
}

std::string Symbols::toUtf8() const {
    std::string utf8;
    for (const char symbol : text_) {
        switch (symbol) {
            case kSecondBar: utf8 += kSecondBarUtf8; break;
            case kPi: utf8 += kPiUtf8; break;
            default: utf8 += symbol;
        }
    }
    return utf8;
}

// Stops at the end of the text at the latest, since that reads as '\0'. Without a number at
// `position` it returns `position` itself.
std::size_t Symbols::endOfNumber(std::size_t position) const {
    while (isNumberSymbol((*this)[position])) ++position;
    return position;
}

}  // namespace qx
