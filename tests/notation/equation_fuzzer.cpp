// Any text gets a verdict, and whatever is accepted evaluates as the round-by-round reference does.

#include <cstdint>
#include <cstdlib>

#include "engines/batch_evaluator.h"
#include "engines/fallback_engines.h"
#include "engines/reference_evaluator.h"
#include "notation/completion.h"
#include "notation/live_check.h"
#include "notation/parser.h"

// The data has no terminating zero, so the text is bounded by size. An abort is what reports a
// finding to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qx;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkSyntax(text);

    const Completion completion = complete(text, GraphMode::Plane);
    const ParsedEquation equation = parse(completion.text, completion.mode);
    // Aborts unless a refusal code is present exactly when the verdict is Refused.
    if ((equation.verdict == ParseVerdict::Refused) == (equation.refusal.code == EvalErrorCode::None)) std::abort();
    if (equation.verdict != ParseVerdict::Evaluate) return 0;
    Math1D::calculate({.left = equation.left});

    const Formula formula = Formula::difference(equation.left.tokens, equation.right.tokens, NanRule::Fails);
    // The values reach negative bases, division by zero and overflow: 1e300 squared is infinite.
    const std::array xs{-8.0, 0.0, 0.5, 1e300};
    std::array<double, xs.size()> values{};
    BatchEvaluator evaluator(formula, xs.size());
    evaluator.setAxis(0, xs);
    evaluator.setAxis(1, -2.0);
    Findings findings;
    evaluator.evaluate(values, findings);

    bool metImaginary = false;
    for (std::size_t lane = 0; lane < xs.size(); ++lane) {
        const PointValue expected = referenceDifference(equation.left.tokens, equation.right.tokens, {xs[lane], -2, 0});
        // Accumulated, because the evaluator reports on the lanes from 0 up to this one together.
        metImaginary |= expected.metImaginary;
        if (!sameNumber(values[lane], expected.value) || findings.metImaginaryUpTo(lane) != metImaginary) std::abort();
        // Lanes before the first failure must be free of errors and the failing lane must have the
        // same error. Later lanes are compared by value and metImaginary alone.
        if (lane <= findings.firstFailure &&
            expected.error != (lane == findings.firstFailure ? findings.error : EvalErrorCode::None))
            std::abort();
    }
    return 0;
}
