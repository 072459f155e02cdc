/*
 * Runs the server program as a child process whose printed output goes to a log file in a
 * temporary folder. The constructor waits for the first line of that log, which names the host,
 * and options hands this host and the certificate file to a game. The log is read afresh from the
 * file at each call.
 */
#include "support/Server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "support/Paths.h"

namespace kuorimo::test {

Server::Server(const std::string& fault) {
    std::vector<std::string> words{program("kuorimo-server"), "--cert-file", folder_.path() / "cert.pem"};
    if (!fault.empty()) words.insert(words.end(), {"--fault", fault});
    std::vector<char*> arguments;
    // These pointers reach into the strings of words, so words must be complete before this loop
    // and stay unchanged until execv.
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int output = creat((folder_.path() / "log").c_str(), 0600);
    process_ = fork();
    if (process_ == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only if execv failed; _exit skips the exit handlers and buffered output that the
        // child copied from the test.
        _exit(1);
    }
    close(output);
    // A server that hangs is given up on long before the test itself would time out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waiting for the line's end keeps half a host name from being read.
    while (!saw("\n")) {
        if (process_ < 0 || waitpid(process_, nullptr, WNOHANG) != 0 || std::chrono::steady_clock::now() > deadline) {
            // The destructor does not run for an object whose constructor throws, so the child is
            // ended here.
            stop();
            throw std::runtime_error("kuorimo-server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    host_ = log().substr(0, log().find('\n'));
}

void Server::stop() {
    // Not -1 either, which would reach every process there is.
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    // Setting process_ to 0 lets stop be called again, as the destructor does after a stop by
    // hand.
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

Options Server::options(const std::string& device) const {
    Options options;
    options.device = device;
    options.servers.apiHost = options.servers.pushHost = host_;
    options.caFile = folder_.path() / "cert.pem";
    return options;
}

std::string Server::log() const {
    std::ifstream file(folder_.path() / "log");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace kuorimo::test
