/*
 * Checks the engines that sample Y as a function of X. Vexa1D ends its run at an undefined
 * operand, while Math1D carries on and records NaN there. Vexa1D also remembers its step between
 * calls, so tests that reuse one engine depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engines/equation_call.h"
#include "engines/fallback_engines.h"
#include "engines/local_engines.h"

namespace qx {
namespace {

TEST(CurveSampler, StepsAcrossTheWindowByLevel) {
    const double steps[] = {0.0001, 0.00025, 0.0005, 0.001, 0.0025};
    for (int level = 1; level <= 5; ++level) {
        const EngineResult result = Vexa1D().execute1D(callFor("Y=X^2+Y+Z", level));
        // The default window runs from -4 to 4, so level 5 gives 8 / 0.0025 = 3200 points.
        EXPECT_DOUBLE_EQ(result.cellSize.x, steps[level - 1]);
        EXPECT_EQ(result.cellSize.y, 1);
        EXPECT_NEAR(result.points.size(), 8 / steps[level - 1], 1);
        double x = -4;
        for (const PointRecord& point : result.points) {
            // The comparison is exact, so x has to be summed step by step as here; computing it as
            // -4 + i * step could round differently. Y and Z on the right side count as 0.
            ASSERT_EQ(point, (PointRecord{x, x * x, 0, {x, x * x, 0}}));
            x += result.cellSize.x;
        }
    }
}

// The window becomes 2 wide around x = -3: a positive panX moves the visible range to the left.
TEST(CurveSampler, FollowsTheView) {
    EngineCall call = callFor("Y=X");
    call.view = {.zoom = 100, .stretchX = 2, .panX = 3};
    const EngineResult result = Vexa1D().execute1D(call);
    EXPECT_NEAR(result.points.front().x, -4, 1e-9);
    EXPECT_NEAR(result.points.back().x, -2, 1e-3);
}

TEST(CurveSampler, LocalEngineStopsAtTheFirstUndefinedOperand) {
    const EngineResult stopped = Vexa1D().execute1D(callFor("Y=In(1-X)+(2-X)^.5"));
    EXPECT_EQ(stopped.error, EvalErrorCode::Irreducible);
    EXPECT_NEAR(stopped.points.back().x, 1, 0.003);
    EXPECT_FALSE(stopped.metImaginary) << "the root turns imaginary only after the end";

    // Here the undefined root is the final result and no operand of a further operation, so the
    // run goes on and stores NaN.
    const EngineResult root = Vexa1D().execute1D(callFor("Y=X^.5"));
    EXPECT_EQ(root.error, EvalErrorCode::None);
    EXPECT_TRUE(root.metImaginary);
    EXPECT_TRUE(std::isnan(root.points.front().y));
}

TEST(CurveSampler, FallbackDrawsWhereTheFunctionIsDefined) {
    const EngineResult result = Math1D().eval1D(callFor("Y=(4-X^2)^.5*2"));
    EXPECT_EQ(result.error, EvalErrorCode::None);
    EXPECT_TRUE(result.metImaginary);
    // At the coarsest level this is 8 / 0.0025 steps plus one, as both ends of the window are
    // sampled.
    ASSERT_EQ(result.points.size(), 3201);
    for (const PointRecord& point : result.points) ASSERT_EQ(std::isnan(point.y), std::abs(point.x) > 2) << point.x;

    EXPECT_EQ(Math1D().eval1D(callFor("Y=XDeg")).error, EvalErrorCode::LeftoverValues);
    EXPECT_EQ(Math1D().eval1D(callFor("Y=XDeg+1")).error, EvalErrorCode::Irreducible);
}

// Level 3 leaves a step of 0.0005 behind, and level 7 then reuses it: 8 / 0.0005 = 16,000 points.
// A new engine has no step to fall back on and returns a blank result.
TEST(CurveSampler, KeepsItsStepForAnUnknownLevel) {
    Vexa1D engine;
    EXPECT_TRUE(engine.execute1D(callFor("Y=X", 7)).isBlank());
    engine.execute1D(callFor("Y=X", 3));
    EngineCall call = callFor("Y=X", 7);
    EXPECT_EQ(engine.execute1D(call).points.size(), 16'000);
    call.view.zoom = 1e-6;
    EXPECT_TRUE(engine.execute1D(call).isBlank()) << "the old step would take 10^12 samples";
}

}  // namespace
}  // namespace qx
