#include "server/https_server.h"

#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <variant>

#include "protocol/paths.h"
#include "protocol/wire_limits.h"
#include "server/service.h"

namespace qx {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;
using FormHandler = std::function<Answer(const Form&)>;

void send(Answer answer, Response& response) {
    response.status = static_cast<int>(answer.status);
    response.body = std::move(answer.body);
    response.set_header("Content-Type", answer.contentType);
}

/// The posted form, or the answer that refuses it. The body is not kept while the form is worked on.
std::variant<Form, Answer> readForm(const Request& request, const ContentReader& read) {
    // The library's own limit only sees a declared length, not a body that comes in chunks or compressed. A body that
    // is somewhat too long is still heard out, since most clients read no answer before they have sent everything.
    std::string body;
    body.reserve(kMaxBodySize);  // Growing would copy it, and room that stays unused takes no memory.
    std::size_t received = 0;
    const bool complete = !request.is_multipart_form_data() && read([&](const char* data, std::size_t size) {
        received += size;
        if (received <= kMaxBodySize) body.append(data, size);
        return received <= 2 * kMaxBodySize;
    });
    if (received > kMaxBodySize || request.get_header_value<std::uint64_t>("Content-Length") > kMaxBodySize) {
        return plainLine(HttpStatus::PayloadTooLarge, "The body is larger than 64 MB.");
    }

    auto form = complete ? decodeForm(body) : std::nullopt;
    if (!form) return plainLine(HttpStatus::BadRequest, "The body is not a URL-encoded form.");
    return std::move(*form);
}

httplib::Server::HandlerWithContentReader formRoute(FormHandler handler) {
    return [handler = std::move(handler)](const Request& request, Response& response, const ContentReader& read) {
        const auto reading = readForm(request, read);
        const Form* form = std::get_if<Form>(&reading);
        send(form ? handler(*form) : std::get<Answer>(reading), response);
    };
}

/// Makes the library send the answer whole and as it is. It would spend seconds on compressing a large one, and build
/// any number of overlapping ranges in memory. It has no switch for either, but the request that it lends is writable.
void declineRangesAndCompression(const Request& request) {
    auto& writable = const_cast<Request&>(request);
    writable.ranges.clear();
    writable.headers.erase("Accept-Encoding");
}

void reportFailure(const Request&, Response& response, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        std::cerr << std::string("quorbitanix-server: ") + error.what() + '\n';
    }
    send(plainLine(HttpStatus::InternalServerError, "The server could not carry out the request."), response);
}

/// Gives the refusals that the library makes by itself their line of text.
void explainRefusal(const Request&, Response& response) {
    if (response.body.empty()) send(plainLine(HttpStatus{response.status}, "The request is not understood."), response);
}

}  // namespace

HttpsServer::HttpsServer(const ServerOptions& options)
    : address_(options.address),
      timeLimit_(options.timeLimit),
      server_(options.certificate.c_str(), options.key.c_str()) {
    // Unreadable files, and a key that is not the certificate's, leave the library without a TLS context.
    if (!server_.is_valid()) {
        for (const std::filesystem::path& file : {options.certificate, options.key}) {
            if (!std::ifstream(file)) throw std::runtime_error("cannot read " + file.string());
        }
        throw std::runtime_error("cannot use the certificate " + options.certificate.string() + " with the key " +
                                 options.key.string());
    }
    // One request to a connection: a client that has its answer then holds no thread, and the unread body of a refused
    // request is never taken for the next one.
    server_.set_keep_alive_max_count(1);
    server_.set_payload_max_length(kMaxBodySize);
    server_.set_tcp_nodelay(true);
    server_.set_default_headers({{"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; sandbox"},
                                 {"X-Content-Type-Options", "nosniff"}});
    server_.set_exception_handler(reportFailure);
    server_.set_error_handler(httplib::Server::Handler(explainRefusal));
    addRoutes();
    bind();
    // Last, so that a server that cannot start makes nothing on disk.
    store_.emplace(options.store);
}

void HttpsServer::addRoutes() {
    server_.Post(std::string(kEvaluatePath),
                 formRoute([this](const Form& form) { return answerEvaluation(form, timeLimit_); }));
    server_.Post(std::string(kUploadPath), formRoute([this](const Form& form) { return answerUpload(form, *store_); }));

    // All else is answered ahead of the library's routing, which would read a body without limit and match a long
    // name against a pattern by recursion.
    server_.set_pre_routing_handler([this](const Request& request, Response& response) {
        declineRangesAndCompression(request);
        if (request.method == "POST" && (request.path == kEvaluatePath || request.path == kUploadPath)) {
            return HandlerResponse::Unhandled;
        }
        const bool viewing = request.method == "GET" || request.method == "HEAD";
        send(viewing ? answerViewing(request.path, *store_) : plainLine(HttpStatus::NotFound, "No such service."),
             response);
        return HandlerResponse::Handled;
    });
}

void HttpsServer::bind() {
    // In place of the library's SO_REUSEPORT, with which a second server would silently share the port.
    socket_t listener = INVALID_SOCKET;
    server_.set_socket_options([&listener](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });
    int port = address_.port;
    if (port == 0) {
        port = server_.bind_to_any_port(address_.host);
    } else if (!server_.bind_to_port(address_.host, port)) {
        port = -1;
    }
    server_.set_socket_options(nullptr);

    // The library's queue of five waiting connections would stall a burst of requests for a second.
    if (port < 0 || ::listen(listener, SOMAXCONN) != 0) throw std::runtime_error("cannot listen on " + address_.text());
    address_.port = port;
}

bool HttpsServer::run() {
    const bool stopped = server_.listen_after_bind();
    ended_ = true;
    return stopped;
}

void HttpsServer::stop() {
    // The library ignores a stop that comes before its loop has begun.
    while (!server_.is_running() && !ended_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_.stop();
}

}  // namespace qx
