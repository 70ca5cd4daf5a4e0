/*
 * Runs the server as a child process: the constructor makes a certificate by script and calls
 * `start`, which learns the bound address from the child's first line of output. `start` and
 * `stop` share `process_`, which is 0 while there is no child.
 */
#include "support/running_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace qx {
namespace {

/// Starts a program that is killed when the calling thread ends, even by a crash.
pid_t spawn(std::vector<std::string> command, int output = STDOUT_FILENO) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start " + command[0]);
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copy loses close-on-exec, so it outlives `execv` while the pipe's own ends close.
        dup2(output, STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    return process;
}

bool endsCleanly(pid_t process) {
    int status = 0;
    // Zero means exit code 0 and no signal, so dying of SIGTERM itself is not clean.
    return TEMP_FAILURE_RETRY(waitpid(process, &status, 0)) == process && status == 0;
}

std::string readLine(int input) {
    std::string line;
    for (char next = 0; TEMP_FAILURE_RETRY(read(input, &next, 1)) == 1 && next != '\n';) line += next;
    return line;
}

}  // namespace

RunningServer::RunningServer(std::vector<std::string> options) : options_(std::move(options)) {
    if (!folder_.isValid() || !endsCleanly(spawn({MAKE_CERTIFICATE_SCRIPT, folder_.path().toStdString()}))) {
        throw std::runtime_error("cannot make a certificate");
    }
    start();
}

RunningServer::~RunningServer() {
    stop();
}

void RunningServer::start() {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> command = {SERVER_PROGRAM, "--listen", host_,     "--cert", certificate(),
                                        "--key",        key(),      "--store", store()};
    command.insert(command.end(), options_.begin(), options_.end());
    process_ = spawn(std::move(command), output[1]);
    // While the parent held this end, `readLine` would never see the end of file from a server
    // that died silently.
    close(output[1]);
    const std::string line = readLine(output[0]);
    close(output[0]);

    constexpr std::string_view kGreeting = "listening on ";
    if (!line.starts_with(kGreeting)) {
        stop();
        throw std::runtime_error("the server did not start");
    }
    host_ = line.substr(kGreeting.size());
}

std::size_t RunningServer::peakMemory() const {
    std::ifstream status("/proc/" + std::to_string(process_) + "/status");
    for (std::string word; status >> word;) {
        // The kernel counts in kilobytes: 2048 becomes 2097152 bytes.
        if (std::size_t kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes << 10;
    }
    throw std::runtime_error("cannot read the server's status");
}

bool RunningServer::stop() {
    // Cleared first, so that a second call, as from the destructor, returns false; `kill` with 0
    // would signal the whole process group.
    const pid_t process = std::exchange(process_, 0);
    return process != 0 && kill(process, SIGTERM) == 0 && endsCleanly(process);
}

}  // namespace qx
