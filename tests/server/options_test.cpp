/*
 * Feeds argument lists to the parser and checks what comes back: options to serve with, a request
 * for the usage, or a refusal with its reason. The tables run inside the test process; the last
 * test starts the real program to see what reaches its exit status and its two output streams.
 * Tests of a single value append it to a line that is otherwise complete, so a refusal there is
 * due to the appended part.
 */
#include "server/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "server/ended_server.h"

namespace qx {
namespace {

using Arguments = std::vector<std::string_view>;

/// The options to serve with; nothing when the line is refused or asks for the usage.
std::optional<ServerOptions> optionsOf(const Arguments& arguments) {
    const ServerCommand command = parseServerCommand(arguments);
    // The pointer leads into the local command, so the options are copied before they are
    // returned.
    const auto* options = std::get_if<ServerOptions>(&command);
    return options ? std::optional(*options) : std::nullopt;
}

TEST(ServerOptions, ListensOnLoopbackUnlessToldOtherwise) {
    // A port alone, with or without its colon, gets the loopback address. Port 0 and 65535 are the
    // ends of the range, and a host without a port is refused.
    const std::pair<Arguments, const char*> cases[] = {
        {{}, "127.0.0.1:0"},
        {{"--listen", "8443"}, "127.0.0.1:8443"},
        {{"--listen", ":8443"}, "127.0.0.1:8443"},
        {{"--listen", "0.0.0.0:65535"}, "0.0.0.0:65535"},
        {{"--listen", "[::1]:0"}, "[::1]:0"},
        {{"--listen", "localhost:65536"}, "refused"},
        {{"--listen", "localhost:-1"}, "refused"},
        {{"--listen", "localhost"}, "refused"},
        {{"--listen"}, "refused"},
        {{"--port", "1"}, "refused"},
        {{"--store", ""}, "refused"},
    };
    for (const auto& [more, expected] : cases) {
        Arguments arguments = {"--cert", "c", "--key", "k", "--store", "s"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const auto options = optionsOf(arguments);
        EXPECT_EQ(options ? options->address.text() : "refused", expected);
    }
}

TEST(ServerOptions, GiveAnEvaluationTenSecondsUnlessToldOtherwise) {
    // A limit of 0 is a real value, not a way to ask for the default; nullopt stands for a refused
    // line.
    const std::pair<Arguments, std::optional<int>> cases[] = {
        {{}, 10},
        {{"--time-limit", "0"}, 0},
        {{"--time-limit", "90"}, 90},
        {{"--time-limit", "-1"}, std::nullopt},
        {{"--time-limit", "1.5"}, std::nullopt},
        {{"--time-limit", ""}, std::nullopt},
    };
    for (const auto& [more, seconds] : cases) {
        Arguments arguments = {"--cert", "c", "--key", "k", "--store", "s"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const auto options = optionsOf(arguments);
        EXPECT_EQ(options ? std::optional<int>(options->timeLimit.count()) : std::nullopt, seconds);
    }
}

TEST(ServerOptions, AskForTheUsageBesideMissingOptionsAndUnusableValuesButNotBesideUnknownOptions) {
    // An option takes the next word as its value whatever it looks like, so "--cert -h" names a
    // certificate. Help outweighs a bad value or a missing required option, but not an unknown
    // option or a last option without its value.
    const std::pair<Arguments, const char*> cases[] = {
        {{"-h"}, "usage"},
        {{"--help"}, "usage"},
        {{"--cert", "c", "-h"}, "usage"},
        {{"--listen", "nowhere", "--help"}, "usage"},
        {{"-h", "--time-limit", "-1"}, "usage"},
        {{"--cert", "-h", "--key", "k", "--store", "s"}, "serves with the certificate -h"},
        {{"-h", "--colour", "blue"}, "refused"},
        {{"--colour", "blue", "--help"}, "refused"},
        {{"-h", "--store"}, "refused"},
        {{"-help"}, "refused"},
    };
    for (const auto& [arguments, expected] : cases) {
        const ServerCommand command = parseServerCommand(arguments);
        const auto options = optionsOf(arguments);
        const bool usage = std::holds_alternative<ShowUsage>(command);
        const std::string outcome =
            options ? "serves with the certificate " + options->certificate.string() : (usage ? "usage" : "refused");
        EXPECT_EQ(outcome, expected) << testing::PrintToString(arguments);
    }
}

TEST(ServerOptions, NameTheWordThatTheyDoNotKnowAsTheCalculatorDoes) {
    // The calculator names an option without its dashes, and any other stray word as it is, on one line.
    const std::pair<Arguments, const char*> cases[] = {
        {{"--colour", "blue"}, "Unknown option 'colour'."},
        {{"-x"}, "Unknown option 'x'."},
        {{"-help"}, "Unknown option 'help'."},
        {{"--cert", "c", "--key", "k", "--store", "s", "--colour"}, "Unknown option 'colour'."},
        {{"-h", "--cert=c"}, "Unknown option 'cert=c'."},
        {{"--cert", "c", "store", "s"}, "Unexpected argument 'store'."},
        {{"-"}, "Unexpected argument '-'."},
        {{"--new\nline"}, "Unknown option 'new line'."},
        // Known options that want their value, or a usable one, are told by the usage alone.
        {{"--cert", "c", "--key", "k", "--store"}, ""},
        {{"--cert", "c", "--key", "k", "--store", "s", "--listen", "nowhere"}, ""},
        {{"--cert", "c", "--key", "k"}, ""},
    };
    for (const auto& [arguments, reason] : cases) {
        const ServerCommand command = parseServerCommand(arguments);
        const auto* bad = std::get_if<BadCommand>(&command);
        // The text "not refused" keeps an accepted line apart from a refusal whose reason is
        // empty.
        EXPECT_EQ(bad ? bad->reason : "not refused", reason) << testing::PrintToString(arguments);
    }
}

TEST(ServerOptions, TheProgramShowsItsUsageWhenAskedAndEndsWellButRefusesAnUnknownOption) {
    for (const char* help : {"-h", "--help"}) {
        // Usage that was asked for goes to standard output with status 0, so that it can be piped.
        const Ended run = runServer({help});
        EXPECT_EQ(run.status, 0) << help;
        EXPECT_EQ(run.output, kServerUsage) << help;
        EXPECT_EQ(run.errors, "") << help;
    }
    // A refused line ends with 2, leaves standard output empty and puts the reason before the
    // usage on the error stream.
    const Ended unknown = runServer({"--colour", "blue"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.output, "");
    EXPECT_EQ(unknown.errors, "quorbitanix-server: Unknown option 'colour'.\n" + std::string(kServerUsage));
}

}  // namespace
}  // namespace qx
