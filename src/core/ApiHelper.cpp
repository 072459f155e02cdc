/*
 * Runs one HTTP request at a time: request() arms the time-out and sends, then onResponse() or
 * error() settles the attempt. A failed attempt goes through error() to startRetryTimer(), which
 * calls request() again after the delay. The one timer_ serves both waits, so arming either
 * replaces the other. setUrl() must come before sendRequest(), which refuses an empty URL.
 */
#include "core/ApiHelper.h"

#include <fmt/format.h>

#include "core/Random.h"

namespace kuorimo {

ApiHelper::ApiHelper(const Core& core, std::string name, bool debugLog)
    : BaseClass(std::move(name), debugLog), runtime_(core.runtime), http_(core.platform.http) {}

void ApiHelper::setUrl(std::string url, bool retry, int timeoutSec, double retryDelaySec, bool addRnd) {
    logDebug(fmt::format("setUrl() @ url: {}, retry: {}, timeoutSec: {}, retryDelaySec: {}", url, retry, timeoutSec,
                         retryDelaySec));
    url_ = std::move(url);
    enableRetry_ = retry;
    timeoutSec_ = timeoutSec;
    retryDelaySec_ = retryDelaySec;
    addRnd_ = addRnd;
    retryCount_ = 0;
}

void ApiHelper::sendRequest() {
    logDebug("sendRequest()");
    if (isDisposed_) return;
    if (url_.empty()) {
        logError("sendRequest() @ URL が指定されていません。");
        return;
    }
    abortRequest();
    retryCount_ = 0;
    request();
}

void ApiHelper::abortRequest() {
    logDebug("abortRequest()");
    isFinished_ = true;
    call_.reset();
    timer_.cancel();
}

void ApiHelper::retryRequest() {
    logDebug("retryRequest()");
    abortRequest();
    if (!isDisposed_) startRetryTimer();
}

void ApiHelper::dispose() {
    logDebug("dispose()");
    abortRequest();
    isDisposed_ = true;
}

void ApiHelper::request() {
    isFinished_ = false;
    timer_ = runtime_.timers.after(*this, timeoutSec_ * 1000, [this] { error("Timeout.", -1); });
    auto url = url_;
    // The number is drawn anew for each attempt and url_ itself stays untouched: "/a" may become
    // "/a?rnd=57", and "/a?b=1" may become "/a?b=1&rnd=57".
    if (addRnd_) {
        url += fmt::format("{}rnd={}", url.find('?') != std::string::npos ? '&' : '?',
                           Random::range(runtime_.random, 0, 999));
    }
    logDebug("request() @ url: " + url);
    call_ = http_.send({url, method_, {}}, [this](const HttpResponse& response) { onResponse(response); });
}

void ApiHelper::onResponse(const HttpResponse& response) {
    if (!response.ok()) {
        error("IOError: " + response.error, response.status != 0 ? response.status : -1);
        return;
    }
    // The state is settled before the handler runs, so that a sendRequest() made inside it is not
    // cancelled or marked as finished afterwards.
    timer_.cancel();
    isFinished_ = true;
    retryCount_ = 0;
    if (successHandler) successHandler(response.body);
}

void ApiHelper::error(const std::string& description, int httpStatusCode) {
    logError("error() @ " + description);
    call_.reset();
    timer_.cancel();
    // With timer_ cancelled just before, a timer running after the handler comes from its own
    // sendRequest() or retryRequest(). The handler gets the count before this failure is added: 0
    // at the first failure, 1 at the second.
    if (errorHandler) errorHandler(description, httpStatusCode, retryCount_);
    if (timer_.isRunning()) return;  // the handler has already sent or planned another attempt
    // isFinished_ is true here if the handler aborted or disposed, which ends the retries even
    // when they are enabled.
    if (isFinished_ || !enableRetry_) {
        abortRequest();
        retryCount_ = 0;
        logDebug("error() @ Request finished.");
        return;
    }
    ++retryCount_;
    logDebug(fmt::format("error() @ Retry timer start. Delay: {} sec.", retryDelaySec_));
    startRetryTimer();
}

void ApiHelper::startRetryTimer() {
    timer_ = runtime_.timers.after(*this, retryDelaySec_ * 1000, [this] {
        logInfo(fmt::format("retryHandler() @ Retrying... ({})", retryCount_));
        request();
    });
}

}  // namespace kuorimo
