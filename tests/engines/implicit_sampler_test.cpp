/*
 * Checks the local plane and space engines against a slow reference sampler, number for number,
 * and then against facts that can be worked out by hand, such as point counts or the distance from
 * a known curve. The fallback engines serve for partly undefined equations, point limits and
 * stopping. Calls come from callFor, which without a level or view gives a plane grid of 51 lines
 * from -4 to 4.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engines/equation_call.h"
#include "engines/fallback_engines.h"
#include "engines/local_engines.h"
#include "engines/reference_evaluator.h"
#include "engines/reference_sampler.h"

namespace qx {
namespace {

// The points must agree in order too, and NaN matches NaN. A failed ASSERT leaves just this
// helper, so the caller goes on with its next equation.
void expectSameResult(const EngineResult& actual, const EngineResult& expected) {
    EXPECT_EQ(actual.error, expected.error);
    EXPECT_EQ(actual.metImaginary, expected.metImaginary);
    ASSERT_EQ(actual.points.size(), expected.points.size());
    for (std::size_t index = 0; index < actual.points.size(); ++index) {
        const PointRecord& a = actual.points[index];
        const PointRecord& b = expected.points[index];
        ASSERT_TRUE(sameNumber(a.x, b.x) && sameNumber(a.y, b.y) && sameNumber(a.z, b.z) && a.cell == b.cell) << index;
    }
}

TEST(ImplicitSampler, FindsThePointsOfACellByCellSearchInItsOrder) {
    const char* const equations[] = {
        "X^2+Y^2+Z^2=8",
        "sin(XY)=cos(X+Y+Z)",
        "XYZ+XY=0",           // Zeros on the grid.
        "Y=1/X+Z",            // Infinities on the grid.
        "|X|=6.25",           // The first and the last column of the plane,
        "|X+1|=5",            // and of space.
        "Y+Z=X^.5",           // Undefined in half the window.
        "X^.5=9",             // Imaginary, but no point to report it with.
        "X=In(3-X-Y-Z)+1",    // The grid fails within a row.
        "Y=In(X)+1",          // It fails at once.
        "Y=(cos(8πX))^.5+Z",  // Only the refinement fails.
        "Y=(cos(8πX))^.5",    // Only the refinement is imaginary.
        "XDeg=Y",
        "Deg=Y",
    };
    for (const char* equation : equations) {
        SCOPED_TRACE(equation);
        EngineCall call = callFor(equation);
        call.view.zoom = 32;  // Makes the plane's grid lines exact: quarters from -6.25 on.
        expectSameResult(Vexa2D().execute2D(call), referenceSample(call, 2, {-6.25, -6.25}, {0.25, 0.25}, 51, 3));
        // This window has x from -6 to 4, y from -4.7 to 5.3 and z from -3 to 2: panX and panZ
        // move it down, panY moves it up, and stretchZ halves its extent in z. |X+1|=5 thus holds
        // at both ends of x.
        call.view = {.zoom = 40, .stretchZ = 2, .panX = 1, .panY = 0.3, .panZ = 0.5};
        expectSameResult(Vexa3D().executeCube(call), referenceSample(call, 3, {-6, -5 + 0.3, -3}, {1, 1, 0.5}, 11, 2));
    }
}

// cellSize is the grid's cell before halving. On the plane, 0.02 halved once and 0.16 halved four
// times both end at 0.01, while level 5 stops at 0.02.
TEST(ImplicitSampler, LevelsSetTheGridAndTheRounds) {
    const struct {
        double planeCell;
        int planeRounds;
        double spaceCell;
        int spaceRounds;
    } levels[] = {{0.02, 1, 0.2, 2}, {0.04, 2, 0.4, 3}, {0.08, 3, 0.2, 1}, {0.16, 4, 0.4, 2}, {0.16, 3, 0.8, 2}};
    for (int level = 1; level <= 5; ++level) {
        const EngineCall call = callFor("X^2+Y^2+Z^2=8", level);
        const EngineResult circle = Vexa2D().execute2D(call);
        const EngineResult sphere = Vexa3D().executeCube(call);
        EXPECT_DOUBLE_EQ(circle.cellSize.y, levels[level - 1].planeCell);
        EXPECT_EQ(circle.rounds, levels[level - 1].planeRounds);
        EXPECT_DOUBLE_EQ(sphere.cellSize.z, levels[level - 1].spaceCell);
        EXPECT_EQ(sphere.rounds, levels[level - 1].spaceRounds);
        for (const EngineResult* result : {&circle, &sphere}) {
            EXPECT_GT(result->points.size(), 1000);
            for (const PointRecord& p : result->points) ASSERT_NEAR(std::hypot(p.x, p.y, p.z), std::sqrt(8), 0.002);
        }
    }
}

// The even numerator makes the power of a negative base positive, so (-1, -1) lies on the curve: 1
// + 1 = 2.
TEST(ImplicitSampler, EvenNumeratorsDrawTheWholeAstroid) {
    const EngineResult result = Vexa2D().execute2D(callFor("X^(2/3)+Y^(2/3)=2"));
    EXPECT_TRUE(std::any_of(result.points.begin(), result.points.end(),
                            [](const PointRecord& p) { return p.x < -0.9 && p.y < -0.9; }));
    for (const PointRecord& p : result.points) ASSERT_NEAR(std::cbrt(p.x * p.x) + std::cbrt(p.y * p.y), 2, 0.03);
}

TEST(ImplicitSampler, FallbackDrawsWhereTheEquationIsDefined) {
    const EngineCall call = callFor("Y=In(X)+1");
    for (const EngineResult& result : {Math2D().eval2D(call), Math3D().eval3D(call)}) {
        EXPECT_EQ(result.error, EvalErrorCode::None);
        EXPECT_GT(result.points.size(), 200);
        for (const PointRecord& p : result.points) ASSERT_NEAR(p.x, std::exp(p.y - 1), 0.02);
    }
}

// Points of equality are left out even for >=. Of the 51 * 51 grid points the 51 on the diagonal
// drop out, and half of the rest remain: 1275.
TEST(ImplicitSampler, RegionListsTheGridPointsThatStrictlySatisfyTheInequality) {
    const std::vector<Vec2> above = Vexa2D().execute2D(callFor("Y>=X")).region;
    EXPECT_EQ(above.size(), 51 * 50 / 2);
    EXPECT_EQ(above.front(), (Vec2{-4, -4 + 0.16}));
    EXPECT_EQ(Vexa2D().execute2D(callFor("Y<=X")).region.front(), (Vec2{-4 + 0.16, -4}));
    EXPECT_TRUE(Vexa2D().execute2D(callFor("Y=X")).region.empty());

    // At the window's corners X^2+Y^2 is 32, so the region is the whole grid and no curve is in
    // sight. isBlank does not take the region into account.
    const EngineResult everywhere = Vexa2D().execute2D(callFor("X^2+Y^2<=100"));
    EXPECT_TRUE(everywhere.isBlank());
    EXPECT_EQ(everywhere.region.size(), 51 * 51);
}

// The equation holds everywhere, so no cell is dropped and a round multiplies the points by 4. Of
// the 1 + 3 rounds asked for, two give 2,560,000 points; a third would give 10,240,000.
TEST(ImplicitSampler, StopsHalvingBeforeThereAreTooManyPoints) {
    EngineCall call = callFor("X-X=0", 1);
    call.extraRounds = 3;
    const EngineResult result = Vexa2D().execute2D(call);
    EXPECT_EQ(result.rounds, 2);
    EXPECT_EQ(result.points.size(), 400 * 400 * 16);
}

TEST(ImplicitSampler, GivesUpBeyondTheCallersPointLimit) {
    EngineCall call = callFor("X-X=0");
    // Two halvings split each of the 10 * 10 * 10 cells into 64 parts. Exactly maxPoints is still
    // allowed; with a limit one lower the whole result is refused, not cut short.
    call.limits.maxPoints = 10 * 10 * 10 * 64;
    EXPECT_EQ(Math3D().eval3D(call).points.size(), call.limits.maxPoints);
    --call.limits.maxPoints;
    const EngineResult refused = Math3D().eval3D(call);
    EXPECT_TRUE(refused.gaveUp);
    EXPECT_TRUE(refused.points.empty());
}

TEST(ImplicitSampler, GivesUpAtOnceWheneverItIsToldToStop) {
    EngineCall call = callFor("X^2+Y^2=8");
    int questions = 0;
    int stopAt = 0;
    // While stopAt is 0 this is never true, as the count is raised before the comparison, so the
    // first run just counts the questions. The captures by reference let the loop below move the
    // stop.
    call.limits.shouldStop = [&] { return ++questions == stopAt; };
    ASSERT_FALSE(Math2D().eval2D(call).gaveUp);
    const int questionsOfAWholeRun = questions;
    EXPECT_GT(questionsOfAWholeRun, 51 + 3) << "one for each row, and several for each round";

    for (stopAt = 1; stopAt <= questionsOfAWholeRun; ++stopAt) {
        questions = 0;
        const EngineResult result = Math2D().eval2D(call);
        EXPECT_TRUE(result.gaveUp && result.points.empty()) << stopAt;
        EXPECT_EQ(questions, stopAt);
    }
}

TEST(ImplicitSampler, AddsExtraRoundsToThoseOfTheLastLevel) {
    Vexa2D engine;
    const auto roundsOf = [&](int level, int extraRounds) {
        // The circle of radius 0.1 fits between the grid lines around the origin, so few cells are
        // halved and the point limit does not cut the rounds short.
        EngineCall call = callFor("X^2+Y^2=.01", level);
        call.extraRounds = extraRounds;
        return engine.execute2D(call).rounds;
    };
    EXPECT_EQ(roundsOf(0, 1), 0) << "nothing is sampled without a level";
    EXPECT_EQ(roundsOf(5, -2), 3);
    EXPECT_EQ(roundsOf(5, 3), 6);
    EXPECT_EQ(roundsOf(7, 1), 7);

    // X=9 lies outside the window, so there is nothing to halve and the call must return despite
    // the huge number of rounds.
    EngineCall endless = callFor("X=9");
    endless.extraRounds = std::numeric_limits<int>::max();
    EXPECT_TRUE(engine.execute2D(endless).isBlank());
}

TEST(Samplers, GiveNothingForAViewThatCannotBeSampled) {
    // Dividing a window's width by 1e-320 overflows to infinity, as does 1e300 * 1e300. A zoom of
    // 1e12 makes cells of about 8e-12, but doubles near 2e6 are about 2e-10 apart, so neighbouring
    // grid lines would coincide.
    const ViewState views[] = {{.zoom = 0},
                               {.zoom = -50, .stretchX = -1},
                               {.zoom = 1e-320},
                               {.stretchX = std::nan("")},
                               {.panX = std::numeric_limits<double>::infinity()},
                               {.zoom = 1e12, .panX = 2e6},
                               {.zoom = 1e300, .stretchX = 1e300}};
    for (const ViewState& view : views) {
        EngineCall call = callFor("Y=Y");
        call.view = view;
        EXPECT_TRUE(Vexa1D().execute1D(call).isBlank()) << view.zoom;
        EXPECT_TRUE(Vexa2D().execute2D(call).isBlank()) << view.zoom;
        EXPECT_TRUE(Vexa3D().executeCube(call).isBlank()) << view.zoom;
    }
}

}  // namespace
}  // namespace qx
