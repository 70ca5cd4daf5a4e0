#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "protocol/form.h"
#include "server/document_store.h"

// What the server answers, apart from how a request reaches it.

namespace qx {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    Conflict = 409,
    PayloadTooLarge = 413,
    InternalServerError = 500,
    ServiceUnavailable = 503,
};

struct Answer {
    HttpStatus status = HttpStatus::Ok;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

/// An answer of one line of plain text.
Answer plainLine(HttpStatus status, std::string_view line);

/// The points of the equation that `form` asks for. Too many points, or none found within `timeLimit`, stop at the
/// server's limit and not at a fault of the equation: they are refused with `ServiceUnavailable`, not given a reply.
Answer answerEvaluation(const Form& form, std::chrono::seconds timeLimit);

/// Keeps the document in `form`.
Answer answerUpload(const Form& form, const DocumentStore& store);

/// The page or the document at `path`, which is not percent-encoded.
Answer answerViewing(std::string_view path, const DocumentStore& store);

}  // namespace qx
