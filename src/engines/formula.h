#pragma once

#include <initializer_list>
#include <vector>

#include "base/vec.h"
#include "engines/eval_error.h"
#include "engines/nan_rule.h"
#include "engines/postfix_token.h"
#include "engines/reduction.h"

namespace qx {

struct PointValue {
    double value = 0;  ///< 0 after an error.
    EvalErrorCode error = EvalErrorCode::None;
    bool metImaginary = false;
};

/// The quantity that an engine samples: one side of an equation, or the difference of both. It refers to the token
/// lists, which must outlive it. An empty list and a lone "Deg" have the value NaN.
class Formula {
public:
    struct Side {
        TokenSpan tokens;
        Reduction reduction;
    };

    static Formula valueOf(TokenSpan side, NanRule nanRule) { return {{side}, nanRule}; }
    static Formula difference(TokenSpan left, TokenSpan right, NanRule nanRule) { return {{left, right}, nanRule}; }

    const std::vector<Side>& sides() const { return sides_; }
    NanRule nanRule() const { return nanRule_; }

    /// Each side comes down to one value in time. Otherwise the formula fails at every point.
    bool isWellFormed() const;

    /// One point, token by token. `BatchEvaluator` gives the same answers far faster for many.
    PointValue at(Vec3 point) const;

private:
    Formula(std::initializer_list<TokenSpan> sides, NanRule nanRule);

    std::vector<Side> sides_;
    NanRule nanRule_;
};

}  // namespace qx
