// Each instruction is one tight loop over the lanes, so the cost of interpreting is spread over a whole batch and the
// compiler can vectorise the arithmetic. The loops know nothing of errors: both a failure and an imaginary power leave
// a NaN in their lane's value, and only such lanes get a second look.

#include "engines/batch_evaluator.h"

#include <algorithm>
#include <bit>

#include "engines/operations.h"

namespace qx {
namespace {

struct Operand {
    const double* lanes;
    bool varies;
};

// When neither operand varies, only out[0] is written, and varies() tells later readers to look
// there.
template <typename Operation>
void applyToLanes(Operation operation, Operand first, Operand second, double* __restrict out, std::size_t lanes) {
    const double* a = first.lanes;
    const double* b = second.lanes;
    if (first.varies && second.varies) {
        for (std::size_t lane = 0; lane < lanes; ++lane) out[lane] = operation(a[lane], b[lane]);
    } else if (first.varies) {
        const double uniform = *b;
        for (std::size_t lane = 0; lane < lanes; ++lane) out[lane] = operation(a[lane], uniform);
    } else if (second.varies) {
        const double uniform = *a;
        for (std::size_t lane = 0; lane < lanes; ++lane) out[lane] = operation(uniform, b[lane]);
    } else {
        *out = operation(*a, *b);
    }
}

// In integers, because that vectorises: only a NaN's magnitude lies above infinity's, and borrows from the top bit.
bool holdsNan(std::span<const double> values) {
    constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    constexpr auto kInfinity = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
    std::uint64_t borrows = 0;
    // Infinity is 0x7FF0 followed by zeros. Subtracting 1.0, which is 0x3FF0 and zeros, leaves
    // 0x4000 and zeros with a clear top bit. A NaN such as 0x7FF8 and zeros is larger, so the
    // difference wraps round to 0xFFF8 and zeros, which sets the bit.
    for (const double value : values) borrows |= kInfinity - (std::bit_cast<std::uint64_t>(value) & ~kTopBit);
    return (borrows & kTopBit) != 0;
}

/// What a formula that is not well formed runs: it only holds the coordinates, and leaves every lane to be examined.
Program undefinedProgram() {
    return compile(Formula::valueOf({}, NanRule::Undefined));
}

}  // namespace

// The initialiser of program_ reads isWellFormed_, so the members must stay declared in that
// order. Slots 1 and 2 of an axis have no registers until setAxis fills them, and evaluate may
// name them only after that.
BatchEvaluator::BatchEvaluator(const Formula& formula, std::size_t width)
    : formula_(formula),
      isWellFormed_(formula.isWellFormed()),
      program_(isWellFormed_ ? compile(formula) : undefinedProgram()),
      width_(width) {
    bank(Program::Constant).registers = program_.literals;
    bank(Program::Constant).registers.resize(program_.stages[Program::Constant].registerCount);
    bank(Program::Mixed).registers.resize(program_.stages[Program::Mixed].registerCount * width_);
    // Comes before setAxis, whose stages can read the constant registers.
    run(Program::Constant, 1);
    for (std::size_t axis = 0; axis < 3; ++axis) setAxis(axis, 0.0);
}

// The coordinates are copied into register 0 of the axis, so a caller may reuse its buffer at
// once, as Probe::along does for the values.
void BatchEvaluator::setAxis(std::size_t axis, std::span<const double> coordinates, std::size_t slot) {
    Bank& target = banks_[axis][slot];
    target.registers.resize(program_.stages[axis].registerCount * width_);
    target.isUniform = coordinates.size() == 1;
    std::copy(coordinates.begin(), coordinates.end(), target.registers.begin());
    // Must precede run, which finds its bank through slots_ and its varying operands through
    // varyingAxes_.
    select(axis, slot);
    run(static_cast<Program::StageIndex>(axis), coordinates.size());
}

void BatchEvaluator::evaluate(std::span<double> values, Findings& findings, Slots slots) {
    for (std::size_t axis = 0; axis < slots.size(); ++axis) select(axis, slots[axis]);
    run(Program::Mixed, values.size(), values.data());

    // If the result belongs to the mixed stage, run has already written it to `values`, and its
    // own register is left untouched.
    const bool isInPlace = program_.value.stage == Program::Mixed;
    const double* value = isInPlace ? values.data() : data(program_.value);
    if (!varies(program_.value)) {
        std::fill(values.begin(), values.end(), double{*value});
    } else if (!isInPlace) {
        std::copy_n(value, values.size(), values.begin());
    }
    examineNans(values, findings);
}

// Keeps the mask in step with the slots. With 400 values of x and a single y and z it is 0b001, so
// a register whose axes are 0b010 is computed once for the batch.
void BatchEvaluator::select(std::size_t axis, std::size_t slot) {
    slots_[axis] = slot;
    varyingAxes_ &= ~(1U << axis);
    if (!banks_[axis][slot].isUniform) varyingAxes_ |= 1U << axis;
}

void BatchEvaluator::run(Program::StageIndex stage, std::size_t lanes, double* valueTarget) {
    bool metImaginary = false;
    for (const Program::Instruction& instruction : program_.stages[stage].code) {
        const Operand first{data(instruction.first), varies(instruction.first)};
        const Operand second{data(instruction.second), varies(instruction.second)};
        double* out = valueTarget && instruction.result == program_.value ? valueTarget : data(instruction.result);
        withOperation(instruction.operation, metImaginary,
                      [&](auto operation) { applyToLanes(operation, first, second, out, lanes); });
    }
    // Kept with the bank, so the mark lasts as long as the values in that slot and is replaced
    // when they are.
    bank(stage).metImaginary = metImaginary;
}

void BatchEvaluator::examineNans(std::span<double> values, Findings& findings) {
    bool mayBeImaginary = false;
    for (std::size_t stage = 0; stage < banks_.size(); ++stage) {
        mayBeImaginary |= banks_[stage][slots_[stage]].metImaginary;
    }
    const bool nanFails = formula_.nanRule() == NanRule::Fails;
    // For a well-formed formula under NanRule::Undefined a NaN is a valid answer, and the scan can
    // only serve to find an earlier imaginary power. With firstImaginary at 0 there is none
    // earlier.
    const bool nanMatters = nanFails || !isWellFormed_ || (mayBeImaginary && findings.firstImaginary > 0);
    if (!nanMatters || !holdsNan(values)) return;

    for (std::size_t lane = 0; lane < values.size(); ++lane) {
        if (!std::isnan(values[lane])) continue;
        const auto isNan = [&](Program::Register operand) { return std::isnan(read(operand, lane)); };
        EvalErrorCode error = EvalErrorCode::None;
        // The marks cover whole batches, so the formula is worked out again for this lane to learn
        // whether the lane itself met an imaginary power. If lane 7 did, later lanes of a
        // well-formed formula skip this slow step.
        if (!isWellFormed_ || (mayBeImaginary && lane < findings.firstImaginary)) {
            const PointValue exact = formula_.at(pointIn(lane));
            if (exact.metImaginary) findings.firstImaginary = std::min(findings.firstImaginary, lane);
            error = exact.error;
        } else if (nanFails && std::any_of(program_.lastOperands.begin(), program_.lastOperands.end(), isNan)) {
            // An operand of a last operation was already NaN. A NaN that the last operation itself
            // produces is no error and stays in the lane.
            error = EvalErrorCode::Irreducible;
        }
        if (error == EvalErrorCode::None) continue;
        values[lane] = 0;
        if (lane < findings.firstFailure) {
            findings.firstFailure = lane;
            findings.error = error;
        }
    }
}

// Reads back the coordinates that setAxis stored in register 0 of each selected axis bank; a
// uniform axis has only lane 0 filled.
Vec3 BatchEvaluator::pointIn(std::size_t lane) {
    const auto coordinate = [&](Program::StageIndex axis) {
        return bank(axis).registers[bank(axis).isUniform ? 0 : lane];
    };
    return {coordinate(Program::OnlyX), coordinate(Program::OnlyY), coordinate(Program::OnlyZ)};
}

}  // namespace qx
