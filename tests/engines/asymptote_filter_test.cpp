/*
 * Checks the filter that takes false lines at poles out of a sampled 2D graph. Each equation is
 * sampled by Math2D, and the same call and result then go to the filter, so the kept points can be
 * compared with all points. The tests cover curves with poles, graphs without them, and a steep
 * but continuous rise against a true jump.
 */
#include "engines/asymptote_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engines/equation_call.h"
#include "engines/fallback_engines.h"

namespace qx {
namespace {

/// Runs `check(all points, kept points)` for both presets at every level, in views with and without a grid line on 0.
template <typename Check>
void forEverySetting(const char* equation, Check check) {
    for (const ViewState& view :
         {ViewState{}, ViewState{.zoom = 64}, ViewState{.zoom = 35, .panX = 0.123, .panY = 1}}) {
        // With three views, five levels and two presets, the check runs 30 times for an equation.
        // The trace names the level and the zoom, but not the preset.
        for (int level = 1; level <= 5; ++level) {
            EngineCall call = callFor(equation, level);
            call.view = view;
            const EngineResult result = Math2D().eval2D(call);
            for (const FilterPreset preset : {FilterPreset::Standard, FilterPreset::Close}) {
                SCOPED_TRACE(testing::Message() << equation << " at level " << level << ", zoom " << view.zoom);
                check(result.points, MaxDiffer2D::evalMaxDiffer2D(call, preset, result));
            }
        }
    }
}

// The conditions are multiplied out so that they stay usable near a pole, where y is huge. For
// Y=1/X the point (0.01, 100) gives 0 and passes, while (0.01, 0) on the false line gives 1 and
// does not.
TEST(AsymptoteFilter, RemovesFalseLinesAndKeepsTheCurve) {
    const struct {
        const char* equation;
        bool (*isOnCurve)(const PointRecord&);
    } cases[] = {
        {"Y=1/X", [](const PointRecord& p) { return std::abs(p.x * p.y - 1) < 0.1; }},
        {"X=1/Y", [](const PointRecord& p) { return std::abs(p.x * p.y - 1) < 0.1; }},
        {"Y=tanX", [](const PointRecord& p) { return std::abs(std::sin(p.x) - p.y * std::cos(p.x)) < 0.1; }},
        {"Y=1/(X^2-1)", [](const PointRecord& p) { return std::abs(p.y * (p.x * p.x - 1) - 1) < 0.1; }},
    };
    for (const auto& c : cases) {
        forEverySetting(c.equation, [&](const auto& all, const auto& kept) {
            const auto truePoints = std::count_if(all.begin(), all.end(), c.isOnCurve);
            // Guards against an almost empty sample, with which the next two checks would prove
            // little.
            EXPECT_GT(truePoints, 500);
            EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), c.isOnCurve));
            // Every kept point is on the curve by the check above, so the size counts true points:
            // of 1000, at most 10 may be lost.
            EXPECT_GE(kept.size(), 0.99 * truePoints);
        });
    }
}

// These graphs include vertical and steep parts, such as Y=X^(1/9) at 0, which must not be taken
// for poles. The order is by cell column first, then by row.
TEST(AsymptoteFilter, OnlySortsAGraphWithoutPoles) {
    for (const char* equation : {"X=1", "Y=100X", "X^2+Y^2=8", "XY=0", "Y=X^(1/9)"}) {
        forEverySetting(equation, [](const auto& all, const auto& kept) {
            EXPECT_EQ(kept.size(), all.size());
            EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](const PointRecord& a, const PointRecord& b) {
                return std::tie(a.cell.x, a.cell.y) < std::tie(b.cell.x, b.cell.y);
            }));
        });
    }
}

// The arctangent climbs through every value between 0.1 and 0.9, though within about 10^-12 of x =
// 0, whereas X/|X| jumps from -1 to 1 and has no points of its own there.
TEST(AsymptoteFilter, OnlyTheClosePresetTellsACliffFromAStep) {
    const auto pointsOnTheRise = [](const char* equation, FilterPreset preset) {
        const EngineCall call = callFor(equation);
        const auto kept = MaxDiffer2D::evalMaxDiffer2D(call, preset, Math2D().eval2D(call));
        return std::count_if(kept.begin(), kept.end(), [](const PointRecord& p) { return p.y > 0.1 && p.y < 0.9; });
    };
    EXPECT_EQ(pointsOnTheRise("Y=atan(10^12X)", FilterPreset::Standard), 0);
    EXPECT_GT(pointsOnTheRise("Y=atan(10^12X)", FilterPreset::Close), 35);
    EXPECT_EQ(pointsOnTheRise("Y=X/|X|", FilterPreset::Close), 0);
}

}  // namespace
}  // namespace qx
