// Whatever the reply reader accepts reads back the same once it is written.

#include "fuzz_support.h"
#include "protocol/remote_eval.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qx;
    for (const GraphMode mode : {GraphMode::Plane, GraphMode::Space}) {
        if (const auto result = readReply(fuzzText(data, size), mode)) {
            const std::string text = writeReply(*result, mode);
            require(writeReply(readReply(text, mode).value(), mode) == text);
        }
    }
    return 0;
}
