// Whatever the document reader accepts can be evaluated, and reads back the same once it is written.

#include "fuzz_support.h"
#include "protocol/graph_document.h"
#include "protocol/wire_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qx;
    if (const auto document = readDocument(fuzzText(data, size))) {
        require(document->view.usable());
        require(document->accuracy >= kFinestAccuracy && document->accuracy <= kCoarsestAccuracy);
        require(document->extraRounds >= 0 && document->extraRounds <= kMaxExtraRounds);
        require(readDocument(writeDocument(*document)) == document);
    }
    return 0;
}
