#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "engines/formula.h"
#include "engines/program.h"

namespace qx {

/// Where in a batch of points something first happened. `BatchEvaluator::evaluate` only ever lowers the lanes, so one
/// `Findings` can gather several evaluations.
struct Findings {
    static constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

    /// A run that has met an imaginary power need not look for another.
    explicit Findings(bool metImaginaryBefore = false) : firstImaginary(metImaginaryBefore ? 0 : kNowhere) {}

    bool failed() const { return firstFailure != kNowhere; }
    bool metImaginaryUpTo(std::size_t lane) const { return firstImaginary != kNowhere && firstImaginary <= lane; }

    std::size_t firstImaginary;
    std::size_t firstFailure = kNowhere;
    EvalErrorCode error = EvalErrorCode::None;  ///< Of the first failure.
};

/// Evaluates a formula at many points at once, one in each lane, with the answers of `Formula::at`.
///
/// What depends on one coordinate alone is computed when that coordinate is set, and kept until it is set again. Each
/// axis (0, 1, 2 for x, y, z) has three slots for coordinates, and an evaluation combines one slot of each: the 27
/// points of a 3 × 3 × 3 lattice cost the one-axis work of three. Slot 0 starts as 0 in all lanes.
class BatchEvaluator {
public:
    static constexpr std::size_t kSlots = 3;
    using Slots = std::array<std::size_t, 3>;

    /// `formula` must outlive the evaluator. No batch may have more than `width` lanes.
    BatchEvaluator(const Formula& formula, std::size_t width);

    /// A coordinate for each lane, or a single one for all lanes.
    void setAxis(std::size_t axis, std::span<const double> coordinates, std::size_t slot = 0);
    void setAxis(std::size_t axis, double coordinate) { setAxis(axis, {&coordinate, 1}); }

    /// Fills `values`, whose size is the number of lanes. A point that fails has the value 0.
    void evaluate(std::span<double> values, Findings& findings, Slots slots = {});

private:
    /// The registers of one stage.
    struct Bank {
        std::vector<double> registers;
        bool isUniform = false;  ///< Of an axis: it was given a single coordinate.
        bool metImaginary = false;
    };

    void select(std::size_t axis, std::size_t slot);
    void run(Program::StageIndex stage, std::size_t lanes, double* valueTarget = nullptr);
    void examineNans(std::span<double> values, Findings& findings);
    Vec3 pointIn(std::size_t lane);

    Bank& bank(Program::StageIndex stage) { return banks_[stage][slots_[stage]]; }
    std::size_t widthOf(Program::StageIndex stage) const { return stage == Program::Constant ? 1 : width_; }
    double* data(Program::Register reg) { return bank(reg.stage).registers.data() + reg.index * widthOf(reg.stage); }
    /// A value that is the same in all lanes is computed in lane 0 only.
    bool varies(Program::Register reg) const { return (reg.axes & varyingAxes_) != 0; }
    double read(Program::Register reg, std::size_t lane) { return data(reg)[varies(reg) ? lane : 0]; }

    const Formula& formula_;
    bool isWellFormed_;
    Program program_;
    std::size_t width_;
    std::array<std::array<Bank, kSlots>, Program::Mixed + 1> banks_;
    std::array<std::size_t, Program::Mixed + 1> slots_{};  ///< The bank in use, by stage.
    unsigned varyingAxes_ = 0;
};

}  // namespace qx
