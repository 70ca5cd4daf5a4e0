#pragma once

#include <sys/types.h>

#include <QTemporaryDir>

#include <cstddef>
#include <string>
#include <vector>

namespace qx {

/// The real quorbitanix-server on a free loopback port, with a certificate and a store of its own in a temporary
/// folder. It never outlives the test program.
class RunningServer {
public:
    /// Returns once the server takes connections; throws `std::runtime_error` when it does not start. `options` are
    /// passed on after those that it always has.
    explicit RunningServer(std::vector<std::string> options = {});
    ~RunningServer();
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    /// "127.0.0.1:PORT".
    const std::string& host() const { return host_; }

    /// The file of the certificate that a client must trust.
    std::string certificate() const { return path("cert.pem"); }

    /// The file of the certificate's key.
    std::string key() const { return path("key.pem"); }

    /// The folder of the uploads: one file for each.
    std::string store() const { return path("store"); }

    /// The most memory that the server has held so far, in bytes.
    std::size_t peakMemory() const;

    /// Sends SIGTERM and waits. True when the server was running and ended cleanly.
    bool stop();

    /// Starts a stopped server again, with the same port, certificate and store.
    void start();

private:
    std::string path(const char* name) const { return folder_.filePath(name).toStdString(); }

    QTemporaryDir folder_;
    std::vector<std::string> options_;
    std::string host_ = "127.0.0.1:0";
    pid_t process_ = 0;
};

}  // namespace qx
