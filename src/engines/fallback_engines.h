#pragma once

#include <string>

#include "engines/curve_sampler.h"
#include "engines/implicit_sampler.h"

// The same samplers as the local engines, except that an equation is simply not drawn where it is undefined. They fail
// only on a list that cannot be reduced at any point. Engine objects share nothing, so each thread may have its own.

namespace qx {

/// The outcome of plain arithmetic.
struct Calculation {
    std::string text;  ///< Can be entered again and means the same. Empty after an error.
    EvalErrorCode error = EvalErrorCode::None;
    bool metImaginary = false;
};

class Math1D {
public:
    EngineResult eval1D(const EngineCall& call) { return sampler_.sample(call, NanRule::Undefined); }

    /// The value of the call's left side, any variable counting as 0. One that is not finite is `Irreducible`.
    static Calculation calculate(const EngineCall& call);

private:
    CurveSampler sampler_;
};

class Math2D {
public:
    EngineResult eval2D(const EngineCall& call) { return sampler_.sample(call, NanRule::Undefined); }

private:
    ImplicitSampler<2> sampler_;
};

class Math3D {
public:
    EngineResult eval3D(const EngineCall& call) { return sampler_.sample(call, NanRule::Undefined); }

private:
    ImplicitSampler<3> sampler_;
};

}  // namespace qx
