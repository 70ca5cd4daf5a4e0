#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engines/formula.h"

namespace qx {

/// A formula as straight-line code on registers, split into stages by the coordinates that a value depends on, so that
/// nothing is computed more often than its inputs change.
struct Program {
    /// The first three have the numbers of their axes.
    enum StageIndex : std::uint8_t { OnlyX, OnlyY, OnlyZ, Constant, Mixed };

    /// Every stage has registers of its own. Register 0 of an axis's stage is the coordinate.
    struct Register {
        StageIndex stage = Constant;
        std::uint8_t axes = 0;  ///< Bit n: the value depends on axis n.
        std::uint32_t index = 0;

        bool operator==(const Register&) const = default;
    };

    /// The result is never an operand's register. An operation of one operand names it twice.
    struct Instruction {
        TokenKind operation;
        Register result;
        Register first;
        Register second;
    };

    struct Stage {
        std::vector<Instruction> code;
        std::uint32_t registerCount = 0;
    };

    std::array<Stage, Mixed + 1> stages;
    std::vector<double> literals;  ///< What the first registers of the constant stage start with.
    Register value;                ///< Of the formula. No other value ever uses its register.
    /// The operands of each side's last token. One of them is NaN exactly if some token was handed a NaN.
    std::vector<Register> lastOperands;
};

/// `formula` must be well formed. The program does the formula's operations on the same operands, so its results are
/// the same to the last bit: equal terms are shared, but nothing is regrouped.
Program compile(const Formula& formula);

}  // namespace qx
