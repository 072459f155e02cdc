#pragma once

#include <sys/types.h>

#include "backends/Options.h"
#include "drive/TempFolder.h"

namespace kuorimo::test {

/// A `kuorimo-server` of the test's own, which runs for as long as this object lives.
class Server {
public:
    /// `fault` is one of the program's ways to misbehave, or empty.
    explicit Server(const std::string& fault = "");
    ~Server() { stop(); }

    void stop();
    /// For a game that talks to this server.
    Options options(const std::string& device) const;
    /// Everything it has printed: a line for each request.
    std::string log() const;
    bool saw(const std::string& piece) const { return log().find(piece) != std::string::npos; }

private:
    TempFolder folder_;
    pid_t process_ = 0;
    std::string host_;
};

}  // namespace kuorimo::test
