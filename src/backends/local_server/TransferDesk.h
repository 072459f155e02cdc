#pragma once

#include <map>
#include <string>

#include "core/Url.h"

namespace kuorimo {

/// The server's side of a save transfer. Saves are kept in memory only, each behind a random key and password.
class TransferDesk {
public:
    using Fields = std::map<std::string, std::string>;

    /// The form that answers a post to one of the transfer scripts, such as "save_get.php".
    Url::Query answer(const std::string& script, Fields fields);

    static Url::Query refusal() { return {{"res_stat", "ng"}}; }

private:
    struct Deposit {
        std::string password;
        /// Base64; empty until it has been uploaded, and again once it has been taken.
        std::string save = {};
    };

    Url::Query issueTicket();

    std::map<std::string, Deposit> deposits_;
};

}  // namespace kuorimo
