#pragma once

#include "app/screens.h"
#include "equation/local_evaluators.h"
#include "notation/parser.h"

namespace qx {

/// The road of an equation: from the last entered text through the parser and an evaluator to plot, table and notices.
class Evaluation {
public:
    explicit Evaluation(Screens& screens) : screens_(screens), state_(screens.ui.state) {}

    /// The result is listed in the order that the table was last asked for.
    void evaluate(int extraRounds);
    /// Drops a pending remote evaluation, and lights the controls that waited for it.
    void abandonRemote();
    /// Drops a pending remote evaluation for another that follows at once. Tells whether there was one.
    bool dropRequest();

    /// The last equation was refused, and the next key of the keypad starts afresh.
    bool refusalPending = false;

private:
    void begin();
    void refuse(Refusal refusal);
    void calculate(const EngineCall& call);
    void askServer(const EngineCall& call);
    void endRun();

    enum class Source { Device, Server };
    void handleResult(EngineResult result, const EngineCall& call, Source source);
    void plot(std::vector<Vec2> region, const EngineCall& call);
    void finish(EvalErrorCode error, bool metImaginary, GraphMode mode);

    Screens& screens_;
    SharedState& state_;
    LocalEvaluators engines_;
    RunningTokenTotals tokenTotals_;
};

}  // namespace qx
