#include "app/evaluation.h"

#include <limits>

namespace qx {
namespace {

/// From this level on, a 2D curve has so few points that each is drawn as a disc.
constexpr int kFirstCoarseLevel = 4;

}  // namespace

void Evaluation::evaluate(int extraRounds) {
    begin();
    const std::string text = screens_.equationField.text();
    ParsedEquation parsed = parse(text, state_.mode);
    const bool accepted = parsed.verdict == ParseVerdict::Evaluate;
    // The server draws no region, so an inequality stays on the device, as y = f(x) does.
    const bool remote = accepted && !parsed.isCalculation && state_.mode != GraphMode::Function &&
                        parsed.inequality == Inequality::None && state_.evaluator == EvaluatorChoice::Remote;
    if (!remote) abandonRemote();
    if (!accepted) {
        endRun();
        if (parsed.verdict == ParseVerdict::Refused) refuse(parsed.refusal);
        return screens_.calculus.evaluationAbandoned();
    }

    EngineCall call{std::move(parsed.left), std::move(parsed.right), state_.accuracy, state_.view, extraRounds,
                    parsed.inequality};
    tokenTotals_.accumulate(call);
    if (parsed.isCalculation) return calculate(call);

    // As it was written, not as the parser rewrote it: a saved graph keeps it, and reopened, it is parsed again.
    state_.result->equation = text;
    if (remote) {
        askServer(call);
    } else {
        handleResult(engines_.evaluate(call, state_.mode, state_.evaluator), call, Source::Device);
    }
}

void Evaluation::abandonRemote() {
    if (dropRequest()) endRun();
}

bool Evaluation::dropRequest() {
    if (!screens_.remote.cancel()) return false;
    state_.moving = false;
    return true;
}

void Evaluation::begin() {
    if (state_.enteredEquation.empty()) {
        screens_.equationField.clearField();
    } else {
        screens_.equationField.setEquation(state_.enteredEquation);
    }
    screens_.notices.hideVerdicts();
    screens_.infinityOption.closeDialog();
    screens_.plot.clearCurve();
    screens_.plot.forgetRegion();
    screens_.space.clearSurface();
    state_.result = std::make_shared<GraphResult>();
}

void Evaluation::refuse(Refusal refusal) {
    if (refusal.code == EvalErrorCode::OneSideEmpty && state_.evaluator == EvaluatorChoice::Fallback) {
        refusal.textColour = Refusal::kBlack;
    }
    screens_.notices.showError(refusal);
    refusalPending = true;
}

void Evaluation::calculate(const EngineCall& call) {
    const Calculation calculation = Math1D::calculate(call);
    if (calculation.error == EvalErrorCode::None) {
        state_.result->equation = calculation.text;
        // Checked as any text is: unchecked, the number would keep the verdict on the typed text that it replaces.
        screens_.equationField.setEquation(calculation.text);
    }
    // A number draws no graph, so the table and its trace hold nothing of the one before, as after Clear.
    screens_.dataPanel.fillTable();
    finish(calculation.error, calculation.metImaginary, GraphMode::Calculation);
}

void Evaluation::askServer(const EngineCall& call) {
    state_.moving = true;
    state_.awaitingServer = true;
    screens_.remote.evaluate({call, state_.mode}, [this, call](EngineResult result) {
        state_.moving = false;
        handleResult(std::move(result), call, Source::Server);
    });
}

/// Lights the control that stayed dimmed while the server was asked.
void Evaluation::endRun() {
    state_.awaitingServer = false;
    screens_.keypad.restoreEnter();
    screens_.viewButtons.restore();
}

void Evaluation::handleResult(EngineResult result, const EngineCall& call, Source source) {
    const bool succeeded = result.error == EvalErrorCode::None;
    if (source == Source::Server || !result.isBlank()) {
        state_.cellSize = result.cellSize;
        state_.rounds = result.rounds;
    }
    if (const auto preset = screens_.infinityOption.filter(); preset && succeeded) {
        result.points = MaxDiffer2D::evalMaxDiffer2D(call, *preset, result);
    }

    std::optional<double> header;
    if (source == Source::Device) {
        header = state_.mode == GraphMode::Function ? kNan : std::numeric_limits<double>::infinity();
    }
    *state_.result = GraphResult::of(state_.result->equation, std::move(result.points), header);
    if (succeeded) {
        plot(std::move(result.region), call);
        screens_.dataPanel.fillTable();
    }
    finish(result.error, result.metImaginary, state_.mode);
}

void Evaluation::plot(std::vector<Vec2> region, const EngineCall& call) {
    if (state_.mode == GraphMode::Space) return screens_.space.plotSurface();
    const bool coarse = state_.mode == GraphMode::Plane && call.accuracy >= kFirstCoarseLevel && call.extraRounds <= 1;
    screens_.plot.plotCurve(coarse ? PlotArea::Dots::Discs : PlotArea::Dots::Stamped);
    screens_.plot.plotRegion(std::move(region));
}

void Evaluation::finish(EvalErrorCode error, bool metImaginary, GraphMode mode) {
    endRun();
    refusalPending = false;
    // A failed request has shown its own picture: the equation is not to blame.
    if (error != EvalErrorCode::None && error != EvalErrorCode::RequestFailed) {
        screens_.notices.showError(engineFailure(error, mode));
    }
    if (metImaginary) screens_.notices.show(Notice::Imaginary);
    screens_.calculus.evaluationEnded();
}

}  // namespace qx
