#pragma once

#include <functional>

#include "core/BaseClass.h"
#include "core/Core.h"

namespace kuorimo {

/// Sends one web request at a time, with a time-out, and sends it again until it is answered or aborted.
/// Its callbacks may abort, retry or send anew, but must not destroy it.
class ApiHelper : public BaseClass {
public:
    explicit ApiHelper(const Core& core, std::string name = "API", bool debugLog = false);

    std::function<void(const std::string& reply)> successHandler;
    /// The status is -1 when none arrived; the count is that of the request's earlier failures.
    std::function<void(const std::string& description, int httpStatusCode, int retryCount)> errorHandler;

    void setUrl(std::string url, bool retry = true, int timeoutSec = 10, double retryDelaySec = 10, bool addRnd = true);
    void setMethod(HttpMethod method) { method_ = method; }

    void sendRequest();
    void abortRequest();
    /// Sends the same request again after the retry delay.
    void retryRequest();
    /// Ends the request and refuses any further one.
    void dispose();

private:
    void request();
    void onResponse(const HttpResponse& response);
    void error(const std::string& description, int httpStatusCode);
    void startRetryTimer();

    Runtime& runtime_;
    Http& http_;
    std::string url_;
    HttpMethod method_ = HttpMethod::Get;
    bool enableRetry_ = true, addRnd_ = true, isFinished_ = true, isDisposed_ = false;
    double timeoutSec_ = 10, retryDelaySec_ = 10;
    int retryCount_ = 0;
    Http::Call call_;
    /// The time-out while a request is in flight, the retry delay after a failure.
    Timer timer_;
};

}  // namespace kuorimo
