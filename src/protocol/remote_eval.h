#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engines/engine_call.h"
#include "engines/engine_result.h"
#include "engines/graph_mode.h"
#include "protocol/wire_limits.h"

// The two messages of a remote evaluation. A request is one line of items with a blank between them:
//
//   20 odd roots, left tokens, "outEnd", right tokens, "out2End", 13 counts of each side,
//   level, zoom, 3 stretches, 3 pans, mode, extra rounds
//
// A reply is a list of numbers with "#" between them. Each z stands only in 3D:
//
//   for each point: x, y, z, its cell's x, y, z;  then the trailer: rounds, imaginary, error, the cell size's x, y, z

namespace qx {

/// The call's `inequality` and `limits` do not travel.
struct RemoteEvalRequest {
    EngineCall call;
    GraphMode mode = GraphMode::Plane;  ///< `Plane` or `Space`.
};

/// A request counts the operators and the variables of each side over every equation evaluated since start-up.
class RunningTokenTotals {
public:
    /// Adds the tokens of `call` to the totals and writes these into its counts. Once for every evaluation, remote or
    /// not; the engines never read the counts.
    void accumulate(EngineCall& call);

private:
    struct Totals {
        int operators = 0;
        int variables = 0;

        void accumulate(PostfixSide& side);
    };

    Totals left_;
    Totals right_;
};

std::string writeRequest(const RemoteEvalRequest& request);

struct BadRequest {
    std::string_view reason;  ///< One line that quotes nothing of the request.
};

/// Takes any bytes. A request that it returns is within the limits and has a usable view. Its counts stay 0,
/// whatever the text claims.
std::variant<RemoteEvalRequest, BadRequest> readRequest(std::string_view text);

/// Leaves out the points that are not finite, and the result's `region`.
std::string writeReply(const EngineResult& result, GraphMode mode);

/// Takes any bytes. Nothing for a bad reply: one that is not whole points and a trailer, or whose first field or
/// trailer holds no number, or whose status no engine could have given. Any other field without a number reads as NaN,
/// and every z of a 2D reply as 0.
std::optional<EngineResult> readReply(std::string_view text, GraphMode mode);

}  // namespace qx
