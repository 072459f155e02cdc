/*
 * Posts a form and hands the decoded reply, or nothing, to the callback. call_ marks a request as
 * under way; the reply or the timeout, whichever comes first, ends it in finish.
 */
#include "save/MyHTTP.h"

#include "core/Random.h"
#include "core/Str.h"

namespace kuorimo {
namespace {

constexpr double kTimeoutMs = 5000;

}  // namespace

bool MyHTTP::_request(const std::string& path, const Url::Query& fields, Callback callback) {
    if (call_) return false;
    const auto url = Url::https(core_.platform.servers.apiHost, "/" + path,
                                {{"xram", std::to_string(Random::range(core_.runtime.random, 1, 10000))},
                                 {"xtime", std::to_string(core_.platform.clock.epochMs())}});
    callback_ = std::move(callback);
    timeout_ = core_.runtime.timers.after(*this, kTimeoutMs, [this] { finish(std::nullopt); });
    call_ = core_.platform.http.send(
        {url, HttpMethod::Post, Url::encodeForm(fields)}, [this](const HttpResponse& response) {
            finish(response.ok() ? Url::decodeForm(Str::trim(response.body)) : std::nullopt);
        });
    return true;
}

void MyHTTP::finish(std::optional<Fields> reply) {
    // Freed before the callback runs, so that the callback can start the next request itself.
    call_.reset();
    timeout_.cancel();
    if (reply && (*reply)["res_stat"] != "ok") reply.reset();
    // Emptying callback_ first keeps a request started inside the callback from losing its own.
    std::exchange(callback_, {})(std::move(reply));
}

}  // namespace kuorimo
