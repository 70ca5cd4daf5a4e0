/*
 * Builds the server's settings from the command line in one pass over its words. Each word is
 * looked up in a table of options that take a value, and the entry's function writes the word
 * after it into the options being filled. An unknown word or a missing value ends the pass at
 * once, whereas an unusable value is only noted, because a request for help further along still
 * outranks it. Required options are checked last, when every word has been read.
 */
#include "server/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace qx {
namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both checks are needed: 70000 for a 16-bit port sets the error, but "80x" parses as 80
    // without one and shows only by the end falling short. Empty text is an error too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<ListenAddress> parseAddress(std::string_view text) {
    ListenAddress address;
    // Splitting at the last colon leaves those of a bracketed IPv6 host alone: "[::1]:8443" gives
    // the host "::1" and the port 8443. With "8443" or ":8443" the default host stays.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        std::string_view host = text.substr(0, colon);
        if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
        if (!host.empty()) address.host = host;
        text.remove_prefix(colon + 1);
    }

    const auto port = parseNumber<std::uint16_t>(text);
    if (!port) return std::nullopt;
    address.port = *port;
    return address;
}

/// On one line, with every run of white space as one space.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!space) {
            // A space is added only after a word, so leading white space leaves nothing and a run
            // leaves one; at most one trailing space is then left to remove.
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    if (line.ends_with(' ')) line.pop_back();
    return line;
}

/// Worded as the calculator words it: an option by its name without its dashes, any other word as it is.
std::string unknownWord(std::string_view word) {
    std::string_view name = word;
    // At most two dashes go, so "---x" is named "-x". A bare "-" or "--" leaves no name and is
    // reported as an unexpected argument.
    for (int dash = 0; dash < 2 && name.starts_with('-'); ++dash) name.remove_prefix(1);
    if (name.size() < word.size() && !name.empty()) return "Unknown option '" + oneLine(name) + "'.";
    return "Unexpected argument '" + oneLine(word) + "'.";
}

/// An option that takes a value; `take` stores it and tells whether it was usable.
struct ValuedOption {
    std::string_view name;
    bool (*take)(ServerOptions& options, std::string_view value);
};

/// Any value names a file or a folder.
template <std::filesystem::path ServerOptions::*path>
bool takePath(ServerOptions& options, std::string_view value) {
    options.*path = value;
    return true;
}

constexpr ValuedOption kValuedOptions[] = {
    {"--listen",
     [](ServerOptions& options, std::string_view value) {
         const auto address = parseAddress(value);
         if (address) options.address = *address;
         return address.has_value();
     }},
    {"--cert", takePath<&ServerOptions::certificate>},
    {"--key", takePath<&ServerOptions::key>},
    {"--store", takePath<&ServerOptions::store>},
    {"--time-limit",
     [](ServerOptions& options, std::string_view value) {
         const auto seconds = parseNumber<unsigned>(value);
         if (seconds) options.timeLimit = std::chrono::seconds(*seconds);
         return seconds.has_value();
     }},
};

}  // namespace

std::string ListenAddress::text() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

ServerCommand parseServerCommand(std::span<const std::string_view> arguments) {
    ServerOptions options;
    bool usage = false;
    bool usable = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "-h" || name == "--help") {
            usage = true;
            continue;
        }
        const auto* option = std::ranges::find(kValuedOptions, name, &ValuedOption::name);
        if (option == std::end(kValuedOptions)) return BadCommand{unknownWord(name)};
        if (i + 1 == arguments.size()) return BadCommand{};
        // The call stands before `&&` so that it runs even after an unusable value. A repeated
        // option keeps its last usable value, but one bad value spoils the whole line.
        usable = option->take(options, arguments[++i]) && usable;
    }
    if (usage) return ShowUsage{};
    // An empty path is the sign of an option that was not given, so a path given as an empty word
    // counts as missing too.
    if (!usable || options.certificate.empty() || options.key.empty() || options.store.empty()) return BadCommand{};
    return options;
}

}  // namespace qx
