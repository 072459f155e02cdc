#pragma once

#include <functional>

#include "core/Core.h"
#include "core/Url.h"

namespace kuorimo {

/// Posts one form at a time to the transfer server and reads its form-encoded reply.
class MyHTTP : public Owner {
public:
    using Fields = std::map<std::string, std::string>;
    /// Gets nothing unless a readable reply with "res_stat=ok" came in time.
    using Callback = std::function<void(std::optional<Fields>)>;

    explicit MyHTTP(const Core& core) : core_(core) {}

    /// Answers false, and never calls back, while another request is unanswered.
    bool _request(const std::string& path, const Url::Query& fields, Callback callback);

private:
    void finish(std::optional<Fields> reply);

    const Core& core_;
    Callback callback_;
    Http::Call call_;
    Timer timeout_;
};

}  // namespace kuorimo
