#include <gmock/gmock.h>

#include "core/Base64.h"
#include "popups/DataIkouPop.h"
#include "support/Game.h"
#include "support/PhoneRig.h"
#include "support/Server.h"

namespace kuorimo::test {
namespace {

namespace fs = std::filesystem;
using Ticket = SaveTransfer::Ticket;

const Ticket kTicket{"abcdefgh", "abcd"};
const std::string kGranted = "res_stat=ok&savekey=abcdefgh&rand_id=abcd";

struct Install : PhoneRig {
    explicit Install(const std::string& owner) {
        so.data["owner"] = owner;
        so.flush();
    }
    std::string ownerOnDisk() { return OneSQL(core).getLocal("kuo").get("owner").toText(); }

    SaveTransfer transfer{core, store, so};
};

/// The bytes that another install uploads under a key.
std::string saveSentWith(const std::string& key) {
    Install sender("sender");
    sender.transfer.sendSaveData([](const auto&) {});
    sender.http.answer("get_savekey.php", "res_stat=ok&rand_id=abcd&savekey=" + key);
    return Base64::decode(Url::decodeForm(sender.http.requests.back().body)->at("jsonStr")).value();
}

std::string download(const std::string& bytes) {
    return kGranted + "&jsonStr=" + Url::encode(Base64::encode(bytes));
}

TEST(Transfer, AFailedImportLeavesTheSaveAsItWasAndStillBeingWritten) {
    const auto sound = saveSentWith(kTicket.savekey);
    const struct {
        const char* what;
        std::string download, confirmation;
    } cases[] = {{"refused", "res_stat=ng", ""},
                 {"unreadable", "<html>", ""},
                 {"bad Base64", kGranted + "&jsonStr=*", ""},
                 {"no file", kGranted, ""},
                 {"no database", download(std::string(9000, 'x')), ""},
                 {"cut short", download(sound.substr(0, sound.size() - 4096)), ""},
                 {"another's save", download(saveSentWith("zzzzzzzz")), ""},
                 {"not confirmed", download(sound), "res_stat=ng"},
                 {"never confirmed", download(sound), "silence"}};
    for (const auto& [what, reply, confirmation] : cases) {
        SCOPED_TRACE(what);
        Install install("receiver");
        std::vector<bool> answers;
        install.transfer.getSaveData(kTicket, [&](bool ok) { answers.push_back(ok); });
        install.http.answer("save_get.php", reply);
        EXPECT_EQ(install.http.requests.size(), confirmation.empty() ? 1 : 2);
        if (confirmation != "silence") install.http.answer("save_check.php", confirmation);
        install.pass(5100);

        EXPECT_THAT(answers, testing::ElementsAre(false));
        EXPECT_FALSE(fs::exists(install.folder.path() / "kuoDB.dbtmp"));
        EXPECT_EQ(install.ownerOnDisk(), "receiver");
        install.so.data["owner"] = "still the receiver";
        install.so.flush();
        EXPECT_EQ(install.ownerOnDisk(), "still the receiver");
    }
}

TEST(Transfer, AStaleBackupIsNeverUploaded) {
    Install install("sender");
    install.store.backupEXE();
    fs::create_directories(install.folder.path() / "kuoDB_BACKUP.db.part/in the way");
    std::optional<bool> sent;
    install.transfer.sendSaveData([&](const auto& ticket) { sent = ticket.has_value(); });
    install.http.answer("get_savekey.php", kGranted);
    EXPECT_EQ(sent, false);
    EXPECT_EQ(install.http.requests.size(), 1);
}

void openTransfer(Game& game) {
    game.context().ads.closeAllAdsAndJisha();
    game.context().runtime.make<DataIkouPop>(game.context())->show();
}

TEST(Transfer, TheBusyIndicatorTakesAllTaps) {
    const Server server("slow");
    Game game(server.options("iphone"));
    openTransfer(game);
    game->tap("okuruBtn");
    game->tap("sendBtn");
    for (const char* covered : {"sendBtn", "closeBtn", "ppButton"})
        EXPECT_FALSE(game.driver().find(covered)) << covered;
}

TEST(Transfer, ASaveMovesFromOneInstallToAnother) {
    const Server server;
    Game sender(server.options("iphone")), receiver(server.options("android"));
    sender.context().so.data["owner"] = "sender";
    openTransfer(sender);
    sender->tap("okuruBtn");
    sender->tap("sendBtn");

    openTransfer(receiver);
    receiver->tap("torikomuBtn");
    for (const auto& [copy, paste] : {std::pair{"copyBtn", "haritukeBtn"}, {"copyBtn2", "haritukeBtn2"}}) {
        sender->tap(copy);
        // The second paste, of an empty clipboard, must leave the field alone.
        for (const auto& text : {sender.driver().clipboard().text(), std::string()}) {
            receiver.driver().clipboard().setText(text);
            receiver->tap(paste);
            receiver->wait(12);
        }
    }
    receiver->tap("jusinBtn");
    receiver->until("the import", [&] { return server.saw("save_comp.php"); });
    EXPECT_TRUE(receiver.driver().find("jusin2_in"));
    receiver.restart();
    EXPECT_EQ(receiver.context().so.get("owner").toText(), "sender");
    EXPECT_FALSE(receiver.driver().find("canBtn"));
    sender.restart();
    sender->tap("mc_adFrame.button_close");
    EXPECT_TRUE(sender.driver().find("canBtn"));
}

}  // namespace

}  // namespace kuorimo::test
