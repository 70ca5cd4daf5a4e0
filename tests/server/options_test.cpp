#include "server/options.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qx
