/*
 * Decides for each address whether it may go out to the network or browser. Requests that may not
 * are queued and answered by the built-in server at the next poll, so their callbacks never run
 * inside `send`.
 */
#include "backends/local_server/Gateway.h"

#include <fmt/format.h>

#include <utility>

#include "core/Log.h"

namespace kuorimo {
namespace {

bool isLocal(const std::string& host) {
    return host.ends_with(".invalid");
}

}  // namespace

Gateway::Gateway(const ServerSettings& servers, const std::filesystem::path& pages, Http& network, Browser& browser)
    : server_(pages, LocalServer::Offer::Least),
      network_(network),
      browser_(browser),
      online_(!isLocal(servers.apiHost) || !isLocal(servers.pushHost) || !isLocal(servers.webSite)) {}

Http::Call Gateway::send(const HttpRequest& request, Callback callback) {
    if (mayLeave(request.url)) return network_.send(request, std::move(callback));
    auto exchange = std::make_shared<Exchange>(Exchange{request, std::move(callback)});
    pending_.push_back(exchange);
    return exchange;
}

void Gateway::poll() {
    network_.poll();
    // The queue is emptied first, so a request sent from a callback waits for the next poll. It
    // holds exchanges weakly: one that nothing else holds any more is dropped unanswered.
    for (const auto& weak : std::exchange(pending_, {})) {
        if (const auto exchange = weak.lock()) exchange->callback(answer(exchange->request));
    }
}

void Gateway::open(const std::string& url) {
    mayLeave(url) ? browser_.open(url) : Log::logInfo("Browser", "open() @ not opened: " + url);
}

bool Gateway::mayLeave(const std::string& url) const {
    const auto parts = Url::parse(url);
    return online_ && parts && !isLocal(parts->host);
}

HttpResponse Gateway::answer(const HttpRequest& request) {
    const auto parts = Url::parse(request.url);
    // Reached offline for real hosts too, which get status 0 instead of a page.
    if (!parts || !isLocal(parts->host)) return {0, "", "No server is set for this address"};
    auto reply = server_.answer(parts->path, request.body);
    // A 404 keeps its body and adds the error "HTTP status 404".
    return {reply.status, std::move(reply.body), reply.status < 400 ? "" : fmt::format("HTTP status {}", reply.status)};
}

}  // namespace kuorimo
