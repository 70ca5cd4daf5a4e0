/*
 * Turns forms and paths into answers that are plain values, with nothing of the connection in
 * them. Each function checks its input step by step and returns at the first failure, so the
 * engines and the store get only input that has passed. An evaluation runs from form to request to
 * engine to reply, and an upload from form through the document check into the store.
 */
#include "server/service.h"

#include <utility>

#include "engines/fallback_engines.h"
#include "protocol/graph_document.h"
#include "protocol/graph_title.h"
#include "protocol/paths.h"
#include "protocol/remote_eval.h"
#include "protocol/wire_limits.h"
#include "server/site_pages.h"

namespace qx {
namespace {

// Takes a copy of the request, because the server's limits are written into its call while the
// caller's stays const.
EngineResult evaluate(RemoteEvalRequest request, std::chrono::seconds timeLimit) {
    using std::chrono::steady_clock;
    // One fixed moment, copied into the callback, so that the limit covers the evaluation as a
    // whole however often it is polled. The steady clock keeps a change of the system's time from
    // moving it.
    const auto deadline = steady_clock::now() + timeLimit;
    EngineCall& call = request.call;
    call.limits = {.maxPoints = kMaxReplyPoints, .shouldStop = [deadline] { return steady_clock::now() >= deadline; }};
    return request.mode == GraphMode::Space ? Math3D().eval3D(call) : Math2D().eval2D(call);
}

}  // namespace

Answer plainLine(HttpStatus status, std::string_view line) {
    return {status, std::string(line) + '\n'};
}

Answer answerEvaluation(const Form& form, std::chrono::seconds timeLimit) {
    const auto text = formValue(form, kRequestVariable);
    if (!text) return plainLine(HttpStatus::BadRequest, "The form holds no request.");

    const auto reading = readRequest(*text);
    if (const auto* bad = std::get_if<BadRequest>(&reading)) return plainLine(HttpStatus::BadRequest, bad->reason);

    const auto& request = std::get<RemoteEvalRequest>(reading);
    const EngineResult result = evaluate(request, timeLimit);
    // Must come before the reply is written, or a result that was cut short would pass for the
    // whole graph.
    if (result.gaveUp) return plainLine(HttpStatus::ServiceUnavailable, "The evaluation passed a limit of the server.");
    return {.body = writeReply(result, request.mode)};
}

Answer answerUpload(const Form& form, const DocumentStore& store) {
    const auto name = formValue(form, kUploadNameVariable);
    const auto document = formValue(form, kDocumentVariable);
    // An empty name is refused here, but an empty document goes on to the check below.
    if (!name || name->empty() || !document) {
        return plainLine(HttpStatus::BadRequest, "The form lacks the document or its name.");
    }
    if (!isReadableDocument(*document)) {
        return plainLine(HttpStatus::BadRequest, "The document is not a plain, well-formed Quorbitanix one.");
    }
    if (!store.add(viewingName(*name), *document)) {
        return plainLine(HttpStatus::Conflict, "A different document has this name.");
    }
    return plainLine(HttpStatus::Ok, "Stored.");
}

Answer answerViewing(std::string_view path, const DocumentStore& store) {
    // The fixed pages come first, so a stored document cannot take the place of one.
    if (auto page = sitePage(path)) return {.body = std::move(*page), .contentType = "text/html; charset=utf-8"};
    if (path.starts_with(kViewingFolder)) {
        // As plain text: shown as XML, a document could hold a script or a style sheet for the browser to run.
        if (auto document = store.find(path.substr(kViewingFolder.size()))) return {.body = std::move(*document)};
    }
    return plainLine(HttpStatus::NotFound, "No such page or document.");
}

}  // namespace qx
