// kuorimo-server: the local server over HTTPS on the loopback address, offering everything it has.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <iostream>
#include <mutex>

#include "backends/Options.h"
#include "backends/local_server/LocalServer.h"
#include "core/Str.h"
#include "server/Certificate.h"

namespace kuorimo {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// 32 MiB, or 33,554,432 bytes.
constexpr size_t kLargestRequest = 32 << 20;
constexpr std::chrono::seconds kSlowness{60};

// Filled from the command line. Port 0 asks for any free port, and an empty `fault` means normal
// answers.
struct Settings {
    Options game;
    std::filesystem::path certificateFile;
    int port = 0;
    std::string fault;
};

/// Answers the requests of all the server's threads, one at a time, and prints a line for each.
class Responder {
public:
    explicit Responder(const Settings& settings)
        : server_(packageDirectoryOf(settings.game) / "pages", LocalServer::Offer::Everything),
          fault_(settings.fault) {}

    void respond(const httplib::Request& request, const std::string& form, httplib::Response& response) {
        // Sleeps before taking the lock, so slow requests wait side by side. Under the lock, three
        // at once would take three minutes instead of one.
        if (fault_ == "slow") std::this_thread::sleep_for(kSlowness);
        const std::scoped_lock lock(mutex_);
        auto reply = server_.answer(request.path, form);
        // The faults are applied after the server has handled the request, so whatever the request
        // changed stays changed. "error" replaces only the status and keeps the body; "rubbish"
        // replaces only the body.
        if (fault_ == "error") reply.status = 500;
        if (fault_ == "rubbish") reply.body = "\xFF\xFE<<%zz&=&res_stat=ok&<title";
        response.status = reply.status;
        response.set_content(reply.body, reply.type);
        std::cout << request.method << ' ' << describe(request) << ' ' << reply.status << std::endl;
    }

private:
    // Rebuilds the query from the parsed parameters, so that values whose key ends in "token" are
    // masked in the log. The path is cut from the raw target; without a question mark `find` gives
    // `npos` and the whole target is kept.
    static std::string describe(const httplib::Request& request) {
        Url::Query query;
        for (const auto& [key, value] : request.params)
            query.emplace_back(key, key.ends_with("token") ? Str::masked(value) : value);
        return request.target.substr(0, request.target.find('?')) + "?" + Url::encodeForm(query);
    }

    // Guards `server_` and also keeps the printed lines of different threads from mixing.
    std::mutex mutex_;
    LocalServer server_;
    const std::string fault_;
};

void serve(const Settings& settings) {
    // The certificate is on disk before the address is printed, so a client that waits for that
    // line can load it. Certificate and responder are declared before the server, whose handlers
    // refer to the responder, and so outlive it.
    const Certificate certificate;
    certificate.write(settings.certificateFile);
    Responder responder(settings);

    httplib::SSLServer server(certificate.x509(), certificate.key());
    server.set_payload_max_length(kLargestRequest);
    server.set_tcp_nodelay(true);
    // Each open connection would hold one of the few threads.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        responder.respond(request, "", response);
    });
    // Read by hand, because the library refuses a form as long as a save.
    server.Post(".*",
                [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                    std::string form;
                    // A multipart body is not read here and goes on with an empty form. Otherwise
                    // the receiver stops the reading once the form exceeds the limit: exactly
                    // 33,554,432 bytes pass, one more does not.
                    const bool whole = request.is_multipart_form_data() || read([&](const char* data, size_t size) {
                                           return form.append(data, size).size() <= kLargestRequest;
                                       });
                    // A form cut short by a hang-up is not taken for the whole of it.
                    if (!whole) {
                        response.status = 400;
                        return;
                    }
                    responder.respond(request, form, response);
                });

    // Both ways of binding end in one value: the port in use, or a negative number on failure.
    const int port = settings.port == 0                              ? server.bind_to_any_port(kLoopback)
                     : server.bind_to_port(kLoopback, settings.port) ? settings.port
                                                                     : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", settings.port));
    // Printed after binding, so that a request for port 0 shows the port actually given.
    std::cout << kLoopback << ':' << port << std::endl;
    // Blocks while the server runs, so `serve` does not return in normal use.
    if (!server.listen_after_bind()) throw std::runtime_error("stopped listening");
}

}  // namespace
}  // namespace kuorimo

int main(int argc, char** argv) try {
    kuorimo::Settings settings;
    CLI::App app("Stands in for Kuorimo's servers. Prints its host and port, then a line for each request.",
                 "kuorimo-server");
    app.add_option("--cert-file", settings.certificateFile, "Where to write the certificate, for the game's --ca-file")
        ->required();
    app.add_option("--port", settings.port, "The port to listen on (default: any free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--package", settings.game.package, "The folder of baked assets")->check(CLI::ExistingDirectory);
    // Restricts the text to the values that `Responder` compares against.
    app.add_option("--fault", settings.fault, "Misbehave at every request")
        ->check(CLI::IsMember({"error", "rubbish", "slow"}));
    if (const auto exitCode = kuorimo::parseCommandLine(app, argc, argv)) return *exitCode;

    // A client may hang up before it has been answered.
    std::signal(SIGPIPE, SIG_IGN);
    kuorimo::serve(settings);
} catch (const std::exception& error) {
    fmt::print(stderr, "kuorimo-server: {}\n", error.what());
    return 1;
}
