#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kuorimo {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    /// With its query already percent-encoded.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Form-encoded.
    std::string body = {};
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// Empty unless the transfer failed or the status is 400 or more.
    std::string error = {};

    bool ok() const { return error.empty(); }
};

/// Web requests that never block a frame.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// A request lives as long as this does: dropping it, even from its own callback, abandons the request.
    using Call = std::shared_ptr<void>;

    virtual ~Http() = default;
    /// The callback runs once, from a later `poll`.
    [[nodiscard]] virtual Call send(const HttpRequest& request, Callback callback) = 0;
    /// Moves the transfers on and delivers finished ones.
    virtual void poll() = 0;
    virtual bool isBusy() const = 0;
};

}  // namespace kuorimo
