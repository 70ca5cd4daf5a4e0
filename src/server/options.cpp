#include "server/options.h"

#include <charconv>
#include <cstdint>

namespace qx {
namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<ListenAddress> parseAddress(std::string_view text) {
    ListenAddress address;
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

}  // namespace

std::string ListenAddress::text() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

std::optional<ServerCommand> parseServerCommand(std::span<const std::string_view> arguments) {
    ServerOptions options;
    bool usage = false;
    bool usable = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "-h" || name == "--help") {
            usage = true;
            continue;
        }
        if (i + 1 == arguments.size()) return std::nullopt;
        const std::string_view value = arguments[++i];
        if (name == "--listen") {
            const auto address = parseAddress(value);
            if (address) options.address = *address;
            usable = usable && address;
        } else if (name == "--cert") {
            options.certificate = value;
        } else if (name == "--key") {
            options.key = value;
        } else if (name == "--store") {
            options.store = value;
        } else if (name == "--time-limit") {
            const auto seconds = parseNumber<unsigned>(value);
            if (seconds) options.timeLimit = std::chrono::seconds(*seconds);
            usable = usable && seconds;
        } else {
            return std::nullopt;
        }
    }
    if (usage) return ShowUsage{};
    if (!usable || options.certificate.empty() || options.key.empty() || options.store.empty()) return std::nullopt;
    return options;
}

}  // namespace qx
