#pragma once

#include <vector>

#include "platform/Http.h"

namespace kuorimo::test {

/// Records requests and answers them only when a test says so.
class FakeHttp : public Http {
public:
    std::vector<HttpRequest> requests;

    Call send(const HttpRequest& request, Callback callback) override {
        auto call = std::make_shared<Callback>(std::move(callback));
        requests.push_back(request);
        calls_.push_back(call);
        return call;
    }
    void poll() override {}
    bool isBusy() const override { return false; }

    /// Answers the newest open request whose address holds `urlPiece`; false when there is none.
    bool respond(std::string_view urlPiece, const HttpResponse& response) {
        for (size_t i = requests.size(); i-- > 0;) {
            const auto call = calls_[i].lock();
            if (!call || requests[i].url.find(urlPiece) == std::string::npos) continue;
            calls_[i].reset();
            (*call)(response);
            return true;
        }
        return false;
    }
    bool answer(std::string_view urlPiece, std::string body) { return respond(urlPiece, {200, std::move(body)}); }
    bool fail(std::string_view urlPiece, int status = 0) { return respond(urlPiece, {status, "", "failed"}); }

private:
    std::vector<std::weak_ptr<Callback>> calls_;
};

}  // namespace kuorimo::test
