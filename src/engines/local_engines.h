#pragma once

#include "engines/curve_sampler.h"
#include "engines/implicit_sampler.h"

// The engines that the calculator starts with. An undefined intermediate value is an error to them, which the caller
// answers by changing to the fallback engines. Engine objects share nothing, so each thread may have its own.

namespace qx {

class Vexa1D {
public:
    EngineResult execute1D(const EngineCall& call) { return sampler_.sample(call, NanRule::Fails); }

private:
    CurveSampler sampler_;
};

class Vexa2D {
public:
    EngineResult execute2D(const EngineCall& call) { return sampler_.sample(call, NanRule::Fails); }

private:
    ImplicitSampler<2> sampler_;
};

class Vexa3D {
public:
    EngineResult executeCube(const EngineCall& call) { return sampler_.sample(call, NanRule::Fails); }

private:
    ImplicitSampler<3> sampler_;
};

}  // namespace qx
