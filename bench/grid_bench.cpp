// grid/<case>/{ours,muparser,native}: the difference of an equation's sides on the 401 × 401 grid of the finest level,
// by our evaluator, by a general expression library and as compiled C++. Each writes the same rows of values, and the
// `sum` counter shows that they agree. Ours alone is timed with its compilation.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <numeric>

#include "engines/batch_evaluator.h"
#include "engines/equation_call.h"
#include "engines/steps.h"

namespace qx {
namespace {

using Row = std::vector<double>;

/// Times `makeRowFiller(lines)`, and its result `fill(y, row)` for every line of the grid.
template <typename MakeRowFiller>
void timeGrid(benchmark::State& state, MakeRowFiller makeRowFiller) {
    // 401 values from -4 to 4, since 400 steps of 0.02 make 8. The bound lies half a step beyond
    // 4, so rounding can neither lose the last line nor add one at 4.02.
    const Row lines = stepsBelow(-4, 4.01, 0.02);
    Row row(lines.size());
    for ([[maybe_unused]] auto iteration : state) {
        // Called inside the loop, so whatever the maker builds is timed again in every iteration.
        // For timeOurs that is the evaluator; the other two only return a small lambda.
        auto fill = makeRowFiller(lines);
        for (const double y : lines) {
            fill(y, row);
            // Every line overwrites the same row. These two calls make the compiler assume that
            // the values are read, or it could drop the work for all lines but the last.
            benchmark::DoNotOptimize(row.data());
            benchmark::ClobberMemory();
        }
    }
    // The row still holds the last line, y = 4, so this sums one line and not the grid. For the
    // circle each value is x^2 + 8, and the sum is about 5357.36.
    state.counters["sum"] = std::accumulate(row.begin(), row.end(), 0.0);
}

void timeOurs(benchmark::State& state, const char* equation) {
    const EngineCall call = callFor(equation);
    // Left side minus right side, the same quantity that the expression and the native lambda
    // compute. It is built before the timing starts.
    const Formula formula = Formula::difference(call.left.tokens, call.right.tokens, NanRule::Fails);
    timeGrid(state, [&](const Row& xs) {
        BatchEvaluator evaluator(formula, xs.size());
        // The x values are the same for every line, so they are set once. Only y changes from row
        // to row.
        evaluator.setAxis(0, xs);
        // The evaluator moves into the returned lambda, which outlives this scope. The lambda is
        // mutable because a captured evaluator would otherwise be const.
        return [evaluator = std::move(evaluator)](double y, Row& row) mutable {
            Findings findings;
            evaluator.setAxis(1, y);
            evaluator.evaluate(row, findings);
        };
    });
}

void timeMuparser(benchmark::State& state, const char* expression) {
    Vec2 point;
    mu::Parser parser;
    // The parser keeps these addresses and reads the variables through them in Eval. The point
    // must therefore stay in place for as long as the parser is used.
    parser.DefineVar("x", &point.x);
    parser.DefineVar("y", &point.y);
    parser.SetExpr(expression);
    timeGrid(state, [&](const Row& xs) {
        return [&](double y, Row& row) {
            for (std::size_t column = 0; column < xs.size(); ++column) {
                point = {xs[column], y};
                row[column] = parser.Eval();
            }
        };
    });
}

// The lambda's own type is the template parameter, so the compiler can inline it into the loop.
template <typename Native>
void timeNative(benchmark::State& state, Native native) {
    timeGrid(state, [&](const Row& xs) {
        return [&](double y, Row& row) {
            for (std::size_t column = 0; column < xs.size(); ++column) row[column] = native(xs[column], y);
        };
    });
}

template <typename Native>
void addCase(const std::string& name, const char* equation, const char* expression, Native native) {
    const auto add = [&](const char* variant, auto time, auto subject) {
        benchmark::RegisterBenchmark(("grid/" + name + variant).c_str(), time, subject)->Unit(benchmark::kMillisecond);
    };
    add("/ours", timeOurs, equation);
    add("/muparser", timeMuparser, expression);
    add("/native", timeNative<Native>, native);
}

[[maybe_unused]] const bool kRegistered = [] {
    using std::abs, std::cos, std::pow, std::sin;
    // The three forms of a case must stay in step. The equation keeps its two sides, while the
    // other two are already left minus right.
    addCase("circle", "X^2+Y^2=8", "x^2+y^2-8", [](double x, double y) { return x * x + y * y - 8; });
    addCase("heart", "(Y-|2X/3|)^2+(|X|-2)^2=20", "(y-abs(2*x/3))^2+(abs(x)-2)^2-20",
            [](double x, double y) { return pow(y - abs(2 * x / 3), 2) + pow(abs(x) - 2, 2) - 20; });
    addCase("egg", "(X/2)^3=Y^2+X/1.5", "(x/2)^3-(y^2+x/1.5)",
            [](double x, double y) { return pow(x / 2, 3) - (y * y + x / 1.5); });
    addCase("waves", "sin(3X)+cos(2Y)=.5", "sin(3*x)+cos(2*y)-0.5",
            [](double x, double y) { return sin(3 * x) + cos(2 * y) - 0.5; });
    addCase("mixed", "sin(XY)=cos(X+Y)", "sin(x*y)-cos(x+y)",
            [](double x, double y) { return sin(x * y) - cos(x + y); });
    return true;
}();

}  // namespace
}  // namespace qx
