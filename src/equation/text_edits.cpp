/*
 * Edits a text and its caret as plain values: each function takes the old state or raw input and
 * returns the new one. Deleting and pasting share unitAt(), which treats a word or comparison as
 * one piece. Typed input is filtered character by character, whereas pasted input is accepted or
 * refused as a whole.
 */
#include "equation/text_edits.h"

#include <algorithm>

#include "notation/symbols.h"

namespace qx {
namespace {

constexpr int kMostDigits = 10;

constexpr QStringView kKeyboardCharacters = u"XYZ0123456789!^=+-*/.[]|()";
constexpr QStringView kKeypadOnlyCharacters = u"aeπι";
constexpr std::string_view kComparisons[] = {"<=", ">="};

struct Stretch {
    int start;
    int length;
};

/// Where `unit` stands in `text` so that it takes in the character at `index`.
std::optional<Stretch> findOver(QStringView text, int index, std::string_view unit) {
    const int length = static_cast<int>(unit.size());
    // Tries each start from which the unit would still cover `index`. For "<=" in "X<=2" at index
    // 2 these are 1 and 2, and 1 matches.
    for (int start = std::max(0, index + 1 - length); start <= index; ++start) {
        if (text.mid(start).startsWith(QLatin1String(unit.data(), length))) return Stretch{start, length};
    }
    return std::nullopt;
}

/// The word or comparison that the character at `index` belongs to, or else just that character.
Stretch unitAt(QStringView text, int index) {
    for (const Word& word : kWords) {
        if (const auto found = findOver(text, index, word.text)) return *found;
    }
    for (const std::string_view comparison : kComparisons) {
        if (const auto found = findOver(text, index, comparison)) return *found;
    }
    return {index, 1};
}

EditedText withoutUnitAt(EditedText edited, int index) {
    // Deleting back at caret 0 asks for index -1, and deleting forward at the end asks for the
    // text's size; both leave the text as it is.
    if (index < 0 || index >= edited.text.size()) return edited;
    const Stretch unit = unitAt(edited.text, index);
    return {edited.text.remove(unit.start, unit.length), unit.start};
}

// Length of the unbroken run of digits on both sides of the caret: 4 for "X12|34+", where "|" is
// the caret.
qsizetype digitsAroundCaret(const EditedText& edited) {
    const auto isDigit = [](QChar character) { return character.isDigit(); };
    const auto caret = edited.text.cbegin() + edited.caret;
    return std::find_if_not(caret, edited.text.cend(), isDigit) -
           std::find_if_not(std::make_reverse_iterator(caret), edited.text.crend(), isDigit).base();
}

QString withCapitalVariables(QString text) {
    return text.replace('x', 'X').replace('y', 'Y').replace('z', 'Z');
}

}  // namespace

EditedText insertText(EditedText edited, const QString& text) {
    return {edited.text.insert(edited.caret, text), edited.caret + static_cast<int>(text.size())};
}

EditedText insertKey(const EditedText& edited, const QString& key) {
    if (key.front().isDigit() && digitsAroundCaret(edited) >= kMostDigits) return edited;
    const bool baseFollows = QStringView(edited.text).mid(edited.caret).startsWith('[');
    // With the caret before "[2]X", a key "log[" inserts just "log", which gives "log[2]X". A key
    // without "[" goes in whole.
    return insertText(edited, baseFollows ? key.section('[', 0, 0) : key);
}

EditedText deleteBack(const EditedText& edited) {
    return withoutUnitAt(edited, edited.caret - 1);
}

EditedText deleteForward(const EditedText& edited) {
    return withoutUnitAt(edited, edited.caret);
}

QString typable(const QString& typed) {
    // Capitals come first, since the filter knows only "X", "Y" and "Z" and would drop the small
    // letters.
    return withCapitalVariables(typed).removeIf(
        [](QChar character) { return !kKeyboardCharacters.contains(character); });
}

std::optional<QString> pastable(const QString& pasted, GraphMode mode) {
    const QString text = withCapitalVariables(pasted).removeIf([](QChar character) { return character.isSpace(); });
    if (mode != GraphMode::Plane && (text.contains('<') || text.contains('>'))) return std::nullopt;
    for (QStringView rest = text; !rest.isEmpty();) {
        // At index 0 only a unit that starts there can match, so the loop steps over whole words
        // and comparisons. "<=" passes as one unit of length 2, while a lone "<" has length 1, is
        // in neither list and refuses the paste.
        const int length = unitAt(rest, 0).length;
        if (length == 1 && !kKeyboardCharacters.contains(rest[0]) && !kKeypadOnlyCharacters.contains(rest[0])) {
            return std::nullopt;
        }
        rest = rest.mid(length);
    }
    return text;
}

}  // namespace qx
