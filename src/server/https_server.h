#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "server/document_store.h"
#include "server/options.h"

namespace qx {

/// Carries the service over HTTPS, and bounds the size of a request's body and the time of an evaluation. The library
/// has no setting to bound the number of header lines or the time that a request takes to arrive, and each connection
/// holds one of its few threads until it is answered: against hostile clients, a reverse proxy must do that.
class HttpsServer {
public:
    /// Loads the certificate, takes the port and opens the store, in that order; throws `std::runtime_error` when one
    /// of them fails. Only the store makes anything on disk.
    explicit HttpsServer(const ServerOptions& options);

    /// With the port that was picked, if the options left it open.
    const ListenAddress& address() const { return address_; }

    /// Serves until `stop`, then finishes the requests under way. False when the socket failed instead.
    bool run();

    /// For another thread than that of `run`, which it may overtake.
    void stop();

private:
    void addRoutes();
    void bind();

    std::optional<DocumentStore> store_;  ///< There once the server is made.
    ListenAddress address_;
    std::chrono::seconds timeLimit_;
    httplib::SSLServer server_;
    std::atomic<bool> ended_ = false;
};

}  // namespace qx
