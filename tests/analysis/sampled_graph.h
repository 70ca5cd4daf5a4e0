/*
 * Runs an equation through the engine of its graph mode and keeps the rows beside the precision
 * that the same sampling gave. Orderings build on one another, since each rearranges the rows that
 * the last one left.
 */
#pragma once

#include <limits>
#include <string>
#include <utility>

#include "analysis/table_order.h"
#include "engines/equation_call.h"
#include "engines/fallback_engines.h"

namespace qx {

/// An equation's fresh result in the default view, with what it takes to order it.
struct SampledGraph {
    SampledGraph(const std::string& equation, GraphMode graphMode, int accuracy = kCoarsestAccuracy,
                 int extraRounds = 0)
        : mode(graphMode) {
        EngineCall call = callFor(equation, accuracy);
        call.extraRounds = extraRounds;
        EngineResult sampled = mode == GraphMode::Function ? Math1D().eval1D(call)
                               : mode == GraphMode::Plane  ? Math2D().eval2D(call)
                                                           : Math3D().eval3D(call);
        const double header = mode == GraphMode::Function ? kNan : std::numeric_limits<double>::infinity();
        result = GraphResult::of(equation, std::move(sampled.points), header);
        // Nothing was sampled before, so the previous precision, from which z is kept outside 3D,
        // is passed empty.
        precision = precisionOf(mode, sampled.cellSize, sampled.rounds, {});
    }

    void orderBy(Axis column) { orderPoints(result, mode, column, precision); }

    GraphMode mode;
    GraphResult result;
    Vec3 precision;
};

}  // namespace qx
