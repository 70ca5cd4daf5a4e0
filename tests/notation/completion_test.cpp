/*
 * Checks how an equation typed without one side is completed, and which graph mode results.
 */
#include "notation/completion.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Completion, AddsTheMissingSideAndChoosesTheMode) {
    using enum GraphMode;
    // The variables decide: X alone gets Y= and Y alone gets X=, both in Plane, while Z in a text
    // typed in Function leads to Space. Texts without variables stay unchanged.
    const struct {
        Completion typed;
        Completion completed;
    } cases[] = {
        {{"X^2", Space}, {"Y=X^2", Plane}},        {{"Y^2", Function}, {"X=Y^2", Plane}},
        {{"XYY+Z", Function}, {"Z=XYY+Z", Space}}, {{"X+Z", Plane}, {"X+Z", Plane}},
        {{"2+3", Space}, {"2+3", Space}},          {{"Y=X", Function}, {"Y=X", Function}},
        {{"Y=XY", Function}, {"Y=XY", Plane}},     {{"Y=XY", Space}, {"Y=XY", Space}},
    };
    for (const auto& c : cases) EXPECT_EQ(complete(c.typed.text, c.typed.mode), c.completed) << c.typed.text;
}

}  // namespace
}  // namespace qx
