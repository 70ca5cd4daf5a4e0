/*
 * Writes and reads form bodies such as "a=1&b=x+y", and escapes address segments. Encoding looks
 * each byte up in a table built at compile time; the two tables differ only in how they write a
 * blank. Decoding gives up the whole form at the first variable that it rejects.
 */
#include "protocol/form.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "protocol/field_reader.h"
#include "protocol/large_text.h"

namespace qx {
namespace {

// This also bounds the search for duplicates, which compares each new name with all earlier ones.
constexpr std::size_t kMaxVariables = 64;

/// How one byte is written.
struct Spelling {
    std::array<char, 3> text;
    // Either 1 or 3; the rest of the text is padding.
    std::uint8_t length;
};
using Alphabet = std::array<Spelling, 256>;

constexpr Alphabet makeAlphabet(bool blankAsPlus) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    Alphabet alphabet{};
    for (std::size_t byte = 0; byte < alphabet.size(); ++byte) {
        // Byte 47, the slash, gives 2 and 15, hence "%2F". The plain characters then replace their
        // entries below.
        alphabet[byte] = {{'%', kHexDigits[byte / 16], kHexDigits[byte % 16]}, 3};
    }
    for (const char plain : kUnreserved) alphabet[plain] = {{plain}, 1};
    if (blankAsPlus) alphabet[' '] = {{'+'}, 1};
    return alphabet;
}

constexpr Alphabet kAddressAlphabet = makeAlphabet(false);
constexpr Alphabet kFormAlphabet = makeAlphabet(true);

std::size_t encodedLength(std::string_view text, const Alphabet& alphabet) {
    std::size_t length = 0;
    // A signed char from 0x80 up would be negative and index outside the table.
    for (const unsigned char byte : text) length += alphabet[byte].length;
    return length;
}

// An upload runs to megabytes, so the loop has no branch: it always copies a whole table entry, and the next one
// overwrites the excess.
void appendEncoded(std::string& out, std::string_view text, const Alphabet& alphabet) {
    const std::size_t start = out.size();
    const std::size_t end = start + encodedLength(text, alphabet);
    // The last copy writes a whole entry too. For "a b" the end is 3 and the buffer 7, and the
    // last copy fills 2 to 5.
    out.resize(end + sizeof(Spelling));
    char* next = out.data() + start;
    for (const unsigned char byte : text) {
        std::memcpy(next, &alphabet[byte], sizeof(Spelling));
        next += alphabet[byte].length;
    }
    out.resize(end);
}

std::optional<std::string> decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Fewer than two digits were read, as in "%4" at the end or "%G1".
        if (end - digits.data() != 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

}  // namespace

std::string encodeForm(const Form& form) {
    // Room for the worst case, since growing would copy the whole body.
    std::size_t room = sizeof(Spelling);
    // Three bytes for each character, two for "=" and "&"; the initial room covers the excess of
    // the last copy.
    for (const auto& [name, value] : form) room += 3 * (name.size() + value.size()) + 2;
    std::string body;
    reserveLarge(body, room);

    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        appendEncoded(body, name, kFormAlphabet);
        body += '=';
        appendEncoded(body, value, kFormAlphabet);
    }
    return body;
}

std::optional<Form> decodeForm(std::string_view body) {
    Form form;
    for (FieldReader variables(body, '&'); !variables.atEnd();) {
        const std::string_view variable = variables.next();
        // Accepts an empty body, which gives an empty form, and stray separators as in
        // "a=1&&b=2&".
        if (variable.empty()) continue;

        // Only the first "=" divides: "a=b=c" has the value "b=c".
        const std::size_t equals = variable.find('=');
        if (equals == std::string_view::npos || form.size() == kMaxVariables) return std::nullopt;
        auto name = decode(variable.substr(0, equals));
        auto value = decode(variable.substr(equals + 1));
        // Names are compared decoded, so "a" and "%61" count as the same.
        if (!name || !value || formValue(form, *name)) return std::nullopt;
        form.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

std::optional<std::string_view> formValue(const Form& form, std::string_view name) {
    for (const auto& variable : form) {
        if (variable.first == name) return variable.second;
    }
    return std::nullopt;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    appendEncoded(encoded, text, kAddressAlphabet);
    return encoded;
}

}  // namespace qx
