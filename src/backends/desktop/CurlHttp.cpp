/*
 * Runs HTTP requests side by side through a libcurl multi handle. `send` starts a transfer and
 * gives its owning pointer to the caller, while the client keeps only a weak one, so dropping the
 * `Call` cancels the request. `poll` moves the data along, notes which transfers have ended and
 * then runs their callbacks, so no reply arrives unless it is called regularly.
 */
#include "backends/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace kuorimo {
namespace {

constexpr size_t kLargestReply = 32 << 20;
constexpr long kMostRedirects = 5;

size_t appendToBody(char* data, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking less than it was given makes libcurl end the transfer with a write error, so an
    // oversized reply reaches the callback as a failure.
    if (body.size() + count > kLargestReply) return 0;
    body.append(data, count);
    return count;
}

}  // namespace

struct CurlHttp::Transfer {
    Transfer(std::shared_ptr<void> multi, Callback callback) : multi(std::move(multi)), callback(std::move(callback)) {}
    ~Transfer() {
        // An easy handle must leave the multi handle before its cleanup. Sharing `multi` keeps
        // that possible when a `Call` outlives the client.
        curl_multi_remove_handle(multi.get(), easy);
        curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Needs `result` to be set, and works once, since it moves the body out. A transport error
    // goes before the status; a 404 keeps its body and gives the error "HTTP status 404".
    HttpResponse takeResponse() {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const std::string error = *result != CURLE_OK ? curl_easy_strerror(*result)
                                  : status >= 400     ? fmt::format("HTTP status {}", status)
                                                      : "";
        return {static_cast<int>(status), std::move(body), error};
    }

    std::shared_ptr<void> multi;
    Callback callback;
    CURL* easy = curl_easy_init();
    std::string body;
    std::optional<CURLcode> result;
};

CurlHttp::CurlHttp(std::filesystem::path caFile) : caFile_(std::move(caFile)) {}

Http::Call CurlHttp::send(const HttpRequest& request, Callback callback) {
    // Not before it is needed: starting the TLS library takes a noticeable part of start-up.
    if (!multi_) multi_ = {curl_multi_init(), curl_multi_cleanup};
    auto transfer = std::make_shared<Transfer>(multi_, std::move(callback));
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or abandoning a request would wait for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    if (request.method == HttpMethod::Post) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // A failed start is kept as a result, so the caller hears of it from the next `poll` and not
    // inside `send`.
    if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) transfer->result = CURLE_FAILED_INIT;
    transfers_.push_back(transfer);
    return transfer;
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // No callback runs yet: it could destroy a transfer while libcurl's messages are still
        // being read.
        transfer->result = message->data.result;
    }
    // A callback may send or abandon requests.
    for (const auto& weak : std::exchange(transfers_, {})) {
        // Keeps the transfer alive through its own callback, even if that drops the `Call`. The
        // member list was emptied first, so a `send` from a callback does not disturb this loop.
        const auto transfer = weak.lock();
        if (!transfer) continue;
        if (transfer->result) {
            transfer->callback(transfer->takeResponse());
        } else {
            transfers_.push_back(transfer);
        }
    }
}

bool CurlHttp::isBusy() const {
    // An abandoned request stays listed as an expired pointer until the next `poll`, so the list's
    // size would not tell.
    return std::ranges::any_of(transfers_, [](const auto& transfer) { return !transfer.expired(); });
}

}  // namespace kuorimo
