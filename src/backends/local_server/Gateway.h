#pragma once

#include <vector>

#include "backends/local_server/LocalServer.h"
#include "platform/Http.h"
#include "platform/ServerSettings.h"
#include "platform/System.h"

namespace kuorimo {

/// Decides what leaves the machine. Hosts under ".invalid", as the default ones are, are answered by the local server
/// inside the process; any other host is reached only when the settings name a real server.
class Gateway : public Http, public Browser {
public:
    Gateway(const ServerSettings& servers, const std::filesystem::path& pages, Http& network, Browser& browser);

    Call send(const HttpRequest& request, Callback callback) override;
    void poll() override;
    bool isBusy() const override { return !pending_.empty() || network_.isBusy(); }

    /// An address that may not leave is only logged.
    void open(const std::string& url) override;

private:
    struct Exchange {
        HttpRequest request;
        Callback callback;
    };

    bool mayLeave(const std::string& url) const;
    HttpResponse answer(const HttpRequest& request);

    LocalServer server_;
    Http& network_;
    Browser& browser_;
    bool online_;
    std::vector<std::weak_ptr<Exchange>> pending_;
};

}  // namespace kuorimo
