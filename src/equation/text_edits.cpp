#include "equation/text_edits.h"

#include <algorithm>

namespace qx {
namespace {

constexpr int kMostDigits = 10;

/// Where two overlap, the earlier one goes.
constexpr QStringView kUnits[] = {u"Deg", u"csc", u"sec", u"cot", u"sin", u"cos", u"tan", u"log", u"In", u"<=", u">="};

EditedText without(EditedText edited, int start, qsizetype length) {
    return {edited.text.remove(start, length), start};
}

}  // namespace

EditedText insertKey(EditedText edited, const QString& key) {
    const bool baseFollows = QStringView(edited.text).mid(edited.caret).startsWith('[');
    const QString inserted = baseFollows ? key.section('[', 0, 0) : key;
    return {edited.text.insert(edited.caret, inserted), edited.caret + static_cast<int>(inserted.size())};
}

EditedText limitDigits(const EditedText& edited) {
    const auto last = edited.text.crbegin();
    const auto digits = std::find_if_not(last, edited.text.crend(), [](QChar c) { return c.isDigit(); }) - last;
    return digits > kMostDigits ? without(edited, edited.caret - 1, 1) : edited;
}

EditedText deleteBack(EditedText edited) {
    for (const QStringView unit : kUnits) {
        for (int start = std::max(0, edited.caret - static_cast<int>(unit.size())); start < edited.caret; ++start) {
            if (QStringView(edited.text).mid(start).startsWith(unit)) return without(edited, start, unit.size());
        }
    }
    if (edited.caret == 0 || edited.caret > edited.text.size()) return edited;
    return without(edited, edited.caret - 1, 1);
}

}  // namespace qx
