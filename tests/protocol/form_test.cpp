/*
 * Pins the exact text of encoded forms and checks that decoding reverses encoding, tolerates
 * harmless variations and yields nothing for a malformed body.
 */
#include "protocol/form.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Form, KeepsPlusAndBlankApart) {
    EXPECT_EQ(encodeForm({{"a b", "X 1 + &=%"}, {"c", ""}, {"d", "π"}}), "a+b=X+1+%2B+%26%3D%25&c=&d=%CF%80");
    EXPECT_EQ(percentEncode("aZ9-._~ +/?#"), "aZ9-._~%20%2B%2F%3F%23");
}

TEST(Form, CarriesEveryByte) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    // The 256 bytes serve once as a value and once as a name, so both must be escaped.
    const Form form = {{"all", bytes}, {bytes, ""}};
    EXPECT_EQ(decodeForm(encodeForm(form)), form);
}

TEST(Form, ReadsTheSpellingsOfOtherClients) {
    EXPECT_EQ(decodeForm("a=1%202%2b&&b=x=y&"), (Form{{"a", "1 2+"}, {"b", "x=y"}}));
}

TEST(Form, RefusesMalformedBodies) {
    for (const char* body : {"a", "a=%", "a=%4", "a=%4g", "a=%-1", "a=% 1", "%zz=1", "a=1&b", "a=1&a=2"}) {
        EXPECT_FALSE(decodeForm(body)) << body;
    }
    std::string crowded;
    // Each pair is well formed and each name distinct, so the refusal comes from their number.
    for (int i = 0; i < 1000; ++i) crowded += std::to_string(i) + "=&";
    EXPECT_FALSE(decodeForm(crowded));
}

}  // namespace
}  // namespace qx
