/*
 * Puts a saved graph's title together from stamp, equation and suffix, and derives the other names
 * from the title alone. The shorter names come from cutting known parts off its ends, so the order
 * in which `savedGraphTitle` joins the parts and the cuts made further down must change together.
 * The viewing path builds on the upload name, which a digest replaces if it is too long.
 */
#include "protocol/graph_title.h"

#include <algorithm>
#include <array>

#include "protocol/digest.h"
#include "protocol/form.h"
#include "protocol/paths.h"

namespace qx {
namespace {

constexpr std::string_view kFolder = "Quorbitanix/";
constexpr std::string_view kNamePrefix = "XML-";
constexpr std::string_view kExtension = ".xml";

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

/// Month, day, year and time, each ended by "_" in a title.
constexpr int kStampFields = 4;

/// Web servers, ours included, refuse a request line of more than 8 KB.
constexpr std::size_t kMaxEncodedName = 8000;

std::string_view withoutPrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

}  // namespace

std::string dateStamp(int year, int month, int day, int hour, int minute) {
    using std::to_string;
    // `at` throws `std::out_of_range` for a month outside 1 to 12; month 0 wraps to a huge index.
    return std::string(kMonths.at(month - 1)) + '_' + to_string(day) + '_' + to_string(year) + '_' + to_string(hour) +
           ':' + to_string(minute);
}

std::string calculusSuffix(std::string_view calculusLabel) {
    if (calculusLabel.empty()) return {};
    std::string suffix = std::string("_").append(calculusLabel);
    // Only the first blank goes, so "y' 2" gives "_y'2".
    if (const std::size_t blank = suffix.find(' '); blank != std::string::npos) suffix.erase(blank, 1);
    return suffix;
}

SavedGraphTitle savedGraphTitle(std::string_view stamp, std::string_view equation, std::string_view suffix) {
    SavedGraphTitle title(kFolder);
    title.append(kNamePrefix).append(stamp).append("_").append(equation).append(suffix).append(kExtension);
    return title;
}

std::string uploadName(std::string_view title) {
    std::string name(withoutPrefix(title, kFolder));
    // The folder has to be cut off first: its own slash would become a "D" too, and the prefix
    // would no longer match.
    std::replace(name.begin(), name.end(), '/', 'D');
    return name;
}

std::string rowText(std::string_view title) {
    std::string text(withoutPrefix(withoutPrefix(title, kFolder), kNamePrefix));
    if (text.ends_with(kExtension)) text.resize(text.size() - kExtension.size());

    int fields = 0;
    for (char& character : text) {
        // Only the fourth "_" becomes the line break. The count runs on past it, so a later one,
        // such as that of the suffix, stays as it is.
        if (character == '_' && ++fields == kStampFields) character = '\n';
    }
    return text;
}

std::string viewingPath(std::string_view title) {
    return std::string(kViewingFolder) + percentEncode(viewingName(uploadName(title)));
}

std::string viewingName(std::string_view name) {
    // A name may run to megabytes, and encoding can triple it.
    const bool fits = name.size() <= kMaxEncodedName && percentEncode(name).size() <= kMaxEncodedName;
    return fits ? std::string(name) : digest(name).append(kExtension);
}

}  // namespace qx
