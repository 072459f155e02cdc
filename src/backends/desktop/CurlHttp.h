#pragma once

#include <filesystem>
#include <vector>

#include "platform/Http.h"

namespace kuorimo {

/// HTTP and HTTPS through libcurl. Certificates are always verified.
class CurlHttp : public Http {
public:
    /// With a `caFile`, its certificates are the trusted ones.
    explicit CurlHttp(std::filesystem::path caFile);

    Call send(const HttpRequest& request, Callback callback) override;
    void poll() override;
    bool isBusy() const override;

private:
    struct Transfer;

    std::filesystem::path caFile_;
    std::shared_ptr<void> multi_;
    std::vector<std::weak_ptr<Transfer>> transfers_;
};

}  // namespace kuorimo
