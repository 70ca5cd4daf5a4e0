#pragma once

#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "protocol/form.h"
#include "support/served.h"

namespace qx {

/// Stands in for `real`, with its certificate, and answers every post with `status` and a body of `blanks` blanks
/// followed by `text`. It keeps what each post carried, as the peer read it.
class CannedServer {
public:
    enum class Answer {
        AtOnce,
        /// Not before `release`: it has taken the connection and the request, and says nothing meanwhile.
        WhenReleased,
        /// Sends the head and half of the body, and then closes the connection.
        BreakingOff,
    };

    /// A post as it arrived: its path, and the variables of its form, decoded.
    struct Post {
        std::string path;
        std::map<std::string, std::string> form;
    };

    CannedServer(const RunningServer& real, int status, std::size_t blanks, const std::string& text,
                 Answer answer = Answer::AtOnce)
        : options_(servedBy(real)), server_(real.certificate().c_str(), real.key().c_str()), held_(answer) {
        std::signal(SIGPIPE, SIG_IGN);
        server_.set_keep_alive_max_count(1);
        std::string body(blanks, ' ');
        body += text;
        // A form as large as an upload is only read through a content reader.
        server_.Post(".*", [=, this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
            std::string received;
            read([&received](const char* data, std::size_t size) {
                received.append(data, size);
                return true;
            });
            {
                std::unique_lock lock(mutex_);
                posts_.push_back({request.path, decodedForm(received)});
                opened_.wait(lock, [this] { return held_ != Answer::WhenReleased; });
            }
            response.status = status;
            const char* type = "application/octet-stream";  // Which the library does not compress.
            if (answer != Answer::BreakingOff) return response.set_content(body, type);
            response.set_content_provider(body.size(), type, [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                return false;
            });
        });
        options_.evalHost = options_.fileHost = QString("127.0.0.1:%1").arg(server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~CannedServer() {
        release();
        server_.stop();
    }

    /// Of a calculator that uses and trusts this server.
    const Options& options() const { return options_; }

    /// Lets the held replies go, and answers the later posts at once.
    void release() {
        const std::lock_guard lock(mutex_);
        held_ = Answer::AtOnce;
        opened_.notify_all();
    }

    std::vector<Post> posts() const {
        const std::lock_guard lock(mutex_);
        return posts_;
    }

    /// Runs the calculator's events until `count` posts have arrived here in all. False if they do not within 20 s.
    bool awaitPosts(std::size_t count) const {
        QElapsedTimer waited;
        waited.start();
        while (posts().size() < count) {
            if (waited.elapsed() > 20'000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    /// As the server reads it; empty if it would refuse it.
    static std::map<std::string, std::string> decodedForm(const std::string& body) {
        const std::optional<Form> form = decodeForm(body);
        return form ? std::map<std::string, std::string>(form->begin(), form->end())
                    : std::map<std::string, std::string>();
    }

    Options options_;
    httplib::SSLServer server_;
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    Answer held_;
    std::vector<Post> posts_;
    std::jthread serving_;
};

}  // namespace qx
