#pragma once

#include <httplib.h>

#include <csignal>
#include <thread>

#include "support/served.h"

namespace qx {

/// Stands in for `real`, with its certificate, and answers every post with `status` and a body of `blanks` blanks
/// followed by `text`.
class CannedServer {
public:
    CannedServer(const RunningServer& real, int status, std::size_t blanks, const std::string& text)
        : options_(servedBy(real)), server_(real.certificate().c_str(), real.key().c_str()) {
        std::signal(SIGPIPE, SIG_IGN);
        server_.set_keep_alive_max_count(1);
        server_.Post(".*", [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body.reserve(blanks + text.size());
            response.body.append(blanks, ' ').append(text);
            response.set_header("Content-Type", "application/octet-stream");  // Which the library does not compress.
        });
        options_.evalHost = options_.fileHost = QString("127.0.0.1:%1").arg(server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~CannedServer() { server_.stop(); }

    /// Of a calculator that uses and trusts this server.
    const Options& options() const { return options_; }

private:
    Options options_;
    httplib::SSLServer server_;
    std::jthread serving_;
};

}  // namespace qx
