#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <iostream>
#include <thread>
#include <variant>
#include <vector>

#include "server/https_server.h"
#include "server/options.h"

namespace {

constexpr int kExitUsage = 2;

/// How long a stop waits for the requests under way. Cutting one off harms nothing: uploads are written atomically.
constexpr std::chrono::seconds kGracePeriod{3};

/// Serves until SIGTERM or SIGINT.
bool serve(const qx::ServerOptions& options) {
    // Blocked before any thread starts, so that they reach only the one that waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    qx::HttpsServer server(options);
    std::cout << "listening on " << server.address().text() << std::endl;

    std::promise<void> ended;
    const std::jthread stopper([&, end = ended.get_future()] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
        if (end.wait_for(kGracePeriod) == std::future_status::timeout) std::_Exit(EXIT_SUCCESS);
    });
    const bool stopped = server.run();
    ended.set_value();
    if (!stopped) {
        std::cerr << "quorbitanix-server: cannot accept connections\n";
        kill(getpid(), SIGTERM);  // Ends the stopper's wait.
    }
    return stopped;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const qx::ServerCommand command = qx::parseServerCommand(arguments);
    if (const auto* bad = std::get_if<qx::BadCommand>(&command)) {
        if (!bad->reason.empty()) std::cerr << "quorbitanix-server: " << bad->reason << '\n';
        std::cerr << qx::kServerUsage;
        return kExitUsage;
    }
    if (std::holds_alternative<qx::ShowUsage>(command)) {
        std::cout << qx::kServerUsage;
        return EXIT_SUCCESS;
    }
    return serve(std::get<qx::ServerOptions>(command)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "quorbitanix-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
