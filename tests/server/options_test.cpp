#include "server/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qx {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(ServerOptions, ListensOnLoopbackUnlessToldOtherwise) {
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
        const auto options = parseServerOptions(arguments);
        EXPECT_EQ(options ? options->address.text() : "refused", expected);
    }
}

TEST(ServerOptions, GiveAnEvaluationTenSecondsUnlessToldOtherwise) {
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
        const auto options = parseServerOptions(arguments);
        EXPECT_EQ(options ? std::optional<int>(options->timeLimit.count()) : std::nullopt, seconds);
    }
}

}  // namespace
}  // namespace qx
