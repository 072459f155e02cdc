/*
 * Sends a request to a local server with three choices of certificate file and checks that it
 * succeeds only with the server's own, not with another server's or with none named.
 */
#include <gmock/gmock.h>

#include "backends/desktop/CurlHttp.h"
#include "core/Url.h"
#include "support/Server.h"

namespace kuorimo::test {
namespace {

TEST(CurlHttp, AServerIsTrustedOnlyByItsOwnCertificate) {
    const Server server, other;
    const auto own = server.options("desktop");
    for (const auto& caFile : {own.caFile, other.options("desktop").caFile, std::filesystem::path()}) {
        CurlHttp http(caFile);
        std::optional<bool> ok;
        const auto call = http.send({Url::https(own.servers.apiHost, "/zk-kuo")},
                                    [&](const HttpResponse& reply) { ok = reply.ok(); });
        while (http.isBusy()) http.poll();
        EXPECT_EQ(ok, caFile == own.caFile) << caFile;
    }
}

}  // namespace

}  // namespace kuorimo::test
