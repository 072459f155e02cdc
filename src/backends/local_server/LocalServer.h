#pragma once

#include <filesystem>
#include <string>

#include "backends/local_server/TransferDesk.h"

namespace kuorimo {

/// Answers in the place of the API server, the push server and the web site.
class LocalServer {
public:
    /// The least is what playing needs: the rewarded video and the wall. Everything adds the other three ad units,
    /// the full-screen house ad, attribution and save transfer.
    enum class Offer { Least, Everything };

    struct Reply {
        std::string body;
        std::string type = "text/plain; charset=utf-8";
        int status = 200;
    };

    /// `pages` is the package's folder of web pages.
    LocalServer(std::filesystem::path pages, Offer offer) : pages_(std::move(pages)), offer_(offer) {}

    /// `form` is the body of a post.
    Reply answer(const std::string& path, const std::string& form);

private:
    std::string adUnits() const;
    Reply transfer(const std::string& script, const std::string& form);
    Reply page(const std::string& path) const;
    /// The file in the pages folder that a path stands for; empty when there is none.
    std::string fileFor(const std::string& path) const;

    std::filesystem::path pages_;
    Offer offer_;
    TransferDesk desk_;
};

}  // namespace kuorimo
