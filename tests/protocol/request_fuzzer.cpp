// Whatever the form and request readers accept is within the limits, and reads back the same once it is written.

#include "fuzz_support.h"
#include "protocol/form.h"
#include "protocol/remote_eval.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qx;
    if (const auto form = decodeForm(fuzzText(data, size))) require(decodeForm(encodeForm(*form)) == form);

    const auto reading = readRequest(fuzzText(data, size));
    if (const auto* request = std::get_if<RemoteEvalRequest>(&reading)) {
        const EngineCall& call = request->call;
        require(call.view.usable() && call.left.tokens.size() + call.right.tokens.size() <= kMaxRequestTokens);
        require(call.accuracy >= kFinestAccuracy && call.accuracy <= kCoarsestAccuracy);
        require(call.extraRounds >= 0 && call.extraRounds <= kMaxExtraRounds);

        const std::string text = writeRequest(*request);
        require(writeRequest(std::get<RemoteEvalRequest>(readRequest(text))) == text);
    }
    return 0;
}
