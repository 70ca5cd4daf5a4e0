// Table orderings and calculus orders of results at the finest level in the default view.

#include <benchmark/benchmark.h>

#include "analysis/calculus_series.h"
#include "analysis/sampled_graph.h"

namespace qx {
namespace {

struct OrderCase {
    const char* name;
    const char* equation;
    GraphMode mode;
    Axis column;
};

constexpr OrderCase kOrderCases[] = {
    {"table/function/x", "Y=sin(9X)", GraphMode::Function, Axis::X},
    {"table/function/y", "Y=sin(9X)", GraphMode::Function, Axis::Y},
    {"table/function/scattered", "Y=sin(9999X)", GraphMode::Function, Axis::Y},
    {"table/plane/circle", "X^2+Y^2=8", GraphMode::Plane, Axis::X},
    {"table/plane/heart", "(Y-|2X/3|)^2+(|X|-2)^2=20", GraphMode::Plane, Axis::X},
    {"table/plane/waves", "sin(3X)+cos(2Y)=.5", GraphMode::Plane, Axis::Y},
    {"table/plane/everywhere", "X-X=0", GraphMode::Plane, Axis::X},
    {"table/space/sphere", "X^2+Y^2+Z^2=8", GraphMode::Space, Axis::X},
    {"table/space/gyroid", "sinXcosY+sinYcosZ+sinZcosX=0", GraphMode::Space, Axis::Z},
    {"table/space/everywhere", "X-X=0", GraphMode::Space, Axis::X},
};

// Times graph.orderBy on a graph that is sampled once, outside the loop. The sampling is not part
// of the figure.
void timeOrdering(benchmark::State& state, const OrderCase& subject) {
    SampledGraph graph(subject.equation, subject.mode, kFinestAccuracy);
    // orderBy works on graph.result.rows, so a copy is kept aside. Every iteration gets the rows
    // back as they were sampled and none sorts what an earlier one left in order. Putting them
    // back is inside the timing.
    const std::vector<PointIndex> freshRows = graph.result.rows;
    for ([[maybe_unused]] auto iteration : state) {
        graph.result.rows = freshRows;
        graph.orderBy(subject.column);
    }
    state.counters["points"] = freshRows.size();
}

struct CalculusCase {
    const char* name;
    CalculusTool tool;
};

constexpr CalculusCase kCalculusCases[] = {
    {"calculus/derivative/y", CalculusTool::DerivativeOfY},
    {"calculus/derivative/x", CalculusTool::DerivativeOfX},
    {"calculus/integral/y", CalculusTool::IntegralOfY},
    {"calculus/integral/x", CalculusTool::IntegralOfX},
};

/// The first order, which also sets up the series, and the ordering of its table.
void timeCalculus(benchmark::State& state, const CalculusCase& subject) {
    SampledGraph graph("Y=sinX", GraphMode::Function, kFinestAccuracy);
    // The table column that matches the tool's variable: x for y' and ∫ y, y for the other two.
    const Axis column = isOverX(subject.tool) ? Axis::X : Axis::Y;
    // The series expects its rows in this order. Only DerivativeOfX changes them: rows without an
    // x are dropped and the rest ordered by y.
    orderFunctionFor(graph.result, subject.tool, graph.precision);
    const std::vector<PointIndex> curveRows = graph.result.rows;
    for ([[maybe_unused]] auto iteration : state) {
        // nextOrder clears and refills the rows, so the next series needs the curve's own rows
        // again.
        graph.result.rows = curveRows;
        // A new series in each iteration keeps nextOrder at order 1. A series kept across
        // iterations would go on to higher orders.
        CalculusSeries series(subject.tool, graph.mode, graph.result, graph.precision, {});
        state.counters["dots"] = series.nextOrder(graph.result).size();
        graph.orderBy(column);
    }
}

// Registration runs as the initialiser of a namespace-scope constant, so the cases are known
// before main asks for them.
[[maybe_unused]] const bool kRegistered = [] {
    for (const OrderCase& subject : kOrderCases) {
        benchmark::RegisterBenchmark(subject.name, timeOrdering, subject)->Unit(benchmark::kMillisecond);
    }
    for (const CalculusCase& subject : kCalculusCases) {
        benchmark::RegisterBenchmark(subject.name, timeCalculus, subject)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace qx
