#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "protocol/wire_limits.h"

namespace qx {

struct ListenAddress {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 picks a free one.

    /// "HOST:PORT", with an IPv6 host in square brackets.
    std::string text() const;
};

struct ServerOptions {
    ListenAddress address;
    std::filesystem::path certificate;
    std::filesystem::path key;
    std::filesystem::path store;
    std::chrono::seconds timeLimit = kMaxEvaluationTime;  ///< Of an evaluation.
};

inline constexpr std::string_view kServerUsage =
    "usage: quorbitanix-server [-h] [--listen [HOST:]PORT] --cert FILE --key FILE --store DIR [--time-limit SECONDS]\n"
    "\n"
    "  -h, --help    show this help and end\n"
    "  --listen      where to listen; the default host is 127.0.0.1, and port 0, the default, picks a free one\n"
    "  --cert        the TLS certificate or chain, in PEM form\n"
    "  --key         its private key, in PEM form\n"
    "  --store       the folder of the uploaded graphs; made if it is missing\n"
    "  --time-limit  the most seconds that an evaluation may take; 10 by default\n";

/// `-h` or `--help`: the usage is asked for, in place of serving.
struct ShowUsage {};

/// A command line that does not fit `kServerUsage`.
struct BadCommand {
    /// One line that names the word to blame, as "Unknown option 'colour'." for `--colour`; empty when the usage says
    /// enough.
    std::string reason;
};

using ServerCommand = std::variant<ServerOptions, ShowUsage, BadCommand>;

/// What `arguments`, the command line without the program's name, ask for. `-h` asks for the usage despite missing
/// options and unusable values, but not beside an unknown option or an option without its value; in the place of a
/// value, it is that value.
ServerCommand parseServerCommand(std::span<const std::string_view> arguments);

}  // namespace qx
