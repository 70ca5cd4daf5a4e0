/*
 * Walks the window in batches: setAxis puts the x values in lanes, evaluate gives the y values,
 * and the points before the first failure are kept. An error ends the walk after its batch. The
 * step outlives the call in step_, so a call with an invalid level repeats the last step only on
 * the same sampler object.
 */
#include "engines/curve_sampler.h"

#include <algorithm>
#include <array>

#include "engines/batch_evaluator.h"
#include "engines/operations.h"
#include "engines/steps.h"

namespace qx {
namespace {

constexpr std::size_t kBatchSize = 400;

/// By level, from the finest: the step is level / divisor view units.
constexpr double kStepDivisors[] = {200, 160, 120, 80, 40};

}  // namespace

EngineResult CurveSampler::sample(const EngineCall& call, NanRule nanRule) {
    if (!call.view.usable()) return {};

    const WindowAxis window = call.view.along(Axis::X);
    if (isAccuracyLevel(call.accuracy)) {
        // Level 1 gives 1 / 200 = 0.005 view units, level 3 gives 3 / 120 = 0.025.
        step_ = window.worldLength(call.accuracy) / kStepDivisors[call.accuracy - kFinestAccuracy];
    }
    const std::vector<double> xs = stepsBelow(window.low(), window.high(), step_);

    const Formula formula = Formula::valueOf(call.right.tokens, nanRule);
    BatchEvaluator evaluator(formula, kBatchSize);
    EngineResult result{.cellSize = {step_, 1, kNan}};
    result.points.reserve(xs.size() + 1);  // The table adds a header record.

    std::array<double, kBatchSize> ys{};
    for (std::size_t start = 0; start < xs.size() && result.error == EvalErrorCode::None; start += kBatchSize) {
        const std::size_t lanes = std::min(kBatchSize, xs.size() - start);
        Findings findings(result.metImaginary);
        evaluator.setAxis(0, {&xs[start], lanes});
        evaluator.evaluate({ys.data(), lanes}, findings);

        result.error = findings.error;
        // An imaginary power past the failing lane does not count. Without a failure the bound is
        // kNowhere, which covers the whole batch.
        result.metImaginary = findings.metImaginaryUpTo(findings.firstFailure);
        for (std::size_t lane = 0; lane < std::min(lanes, findings.firstFailure); ++lane) {
            const double x = xs[start + lane];
            result.points.push_back({x, ys[lane], 0, {x, ys[lane], 0}});
        }
    }
    return result;
}

}  // namespace qx
