// Whole engine calls at the finest level in the default view.

#include <benchmark/benchmark.h>

#include "engines/asymptote_filter.h"
#include "engines/equation_call.h"
#include "engines/fallback_engines.h"
#include "engines/local_engines.h"

namespace qx {
namespace {

struct Case {
    const char* name;
    const char* equation;
    // A plain function pointer, so that one constexpr table can hold engines of different types as
    // well as runFiltered.
    EngineResult (*run)(const EngineCall&);
};

// Turns an engine's member function into a plain function. Each call constructs its own engine, so
// nothing carries over between iterations, and the construction is part of the time.
template <typename Engine, EngineResult (Engine::*Sample)(const EngineCall&)>
EngineResult run(const EngineCall& call) {
    return (Engine().*Sample)(call);
}

constexpr auto kFunction = run<Vexa1D, &Vexa1D::execute1D>;
constexpr auto kPlane = run<Vexa2D, &Vexa2D::execute2D>;
constexpr auto kSpace = run<Vexa3D, &Vexa3D::executeCube>;

// Times the plane engine and the filter on its points together. The cost of the filter alone is
// the difference from kPlane on the same equation.
EngineResult runFiltered(const EngineCall& call) {
    return {MaxDiffer2D::evalMaxDiffer2D(call, FilterPreset::Close, kPlane(call))};
}

// The fallback cases name their engine directly. Nothing here chooses an engine from the equation.
constexpr Case kCases[] = {
    {"engine/function/parabola", "Y=X^2+3X", kFunction},
    {"engine/function/sine", "Y=Xsin(3X)", kFunction},
    {"engine/function/root", "Y=X^.5", kFunction},
    {"engine/function/fallback", "Y=In(X)+1", run<Math1D, &Math1D::eval1D>},
    {"engine/plane/circle", "X^2+Y^2=8", kPlane},
    {"engine/plane/heart", "(Y-|2X/3|)^2+(|X|-2)^2=20", kPlane},
    {"engine/plane/egg", "(X/2)^3=Y^2+X/1.5", kPlane},
    {"engine/plane/waves", "sin(3X)+cos(2Y)=.5", kPlane},
    {"engine/plane/mixed", "sin(XY)=cos(X+Y)", kPlane},
    {"engine/plane/region", "X^2+Y^2<=8", kPlane},
    {"engine/plane/fallback", "Y=(4-X^2)^.5*2", run<Math2D, &Math2D::eval2D>},
    {"engine/plane/filtered", "Y=tanX", runFiltered},
    {"engine/space/sphere", "X^2+Y^2+Z^2=8", kSpace},
    {"engine/space/gyroid", "sinXcosY+sinYcosZ+sinZcosX=0", kSpace},
};

void timeEngine(benchmark::State& state, const Case& subject) {
    // The call is prepared once, before the loop, so reading the equation is not timed.
    const EngineCall call = callFor(subject.equation, kFinestAccuracy);
    // The counter is overwritten in each iteration, so it shows the point count of the last run
    // and does not add up.
    for ([[maybe_unused]] auto iteration : state) state.counters["points"] = subject.run(call).points.size();
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Case& subject : kCases) {
        benchmark::RegisterBenchmark(subject.name, timeEngine, subject)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace qx
