/*
 * A save is moved from one install to another here, first with simulated replies and then between
 * two whole games and a test server. A send asks for a key, stores it in the save and uploads the
 * file as Base64; an import downloads the file, checks it and has the server confirm it before it
 * replaces the save. Installs mark their save with an owner, which shows afterwards whose save is
 * on disk. The later tests drive the same transfer through its pop-up.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/Base64.h"
#include "popups/DataIkouPop.h"
#include "save/Database.h"
#include "support/Game.h"
#include "support/PhoneRig.h"
#include "support/Server.h"

namespace kuorimo::test {
namespace {

namespace fs = std::filesystem;
using Ticket = SaveTransfer::Ticket;

const Ticket kTicket{"abcdefgh", "abcd"};
// This reply must name the same key and password as kTicket, so that the import cases built on it
// fail for their own reason and not for a wrong ticket.
const std::string kGranted = "res_stat=ok&savekey=abcdefgh&rand_id=abcd";

struct Install : PhoneRig {
    explicit Install(const std::string& owner) {
        so.data["owner"] = owner;
        so.flush();
    }
    // A second store is opened on the same folder, so the owner comes from the file and not from
    // the data that so holds in memory.
    std::string ownerOnDisk() { return OneSQL(core).getLocal("kuo").get("owner").toText(); }

    SaveTransfer transfer{core, store, so};
};

/// The bytes that another install uploads under a key.
std::string saveSentWith(const std::string& key) {
    Install sender("sender");
    sender.transfer.sendSaveData([](const auto&) {});
    // Answering the request for a key makes the sender post its upload, which is then the last
    // request. The key has been put into the save by that time, so the uploaded bytes carry it.
    sender.http.answer("get_savekey.php", "res_stat=ok&rand_id=abcd&savekey=" + key);
    return Base64::decode(Url::decodeForm(sender.http.requests.back().body)->at("jsonStr")).value();
}

/// A save changed by statements of SQL, as a device or a server that is not ours might send it.
std::string altered(const std::string& bytes, std::initializer_list<std::string> statements) {
    const TempFolder folder;
    const auto file = folder.path() / "altered.db";
    // The temporary stream is closed at the end of this statement, so the bytes are complete on
    // disk before the database is opened.
    std::ofstream(file, std::ios::binary) << bytes;
    Database database(file, Database::Mode::Create);
    for (const auto& sql : statements) database.execute(sql);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string download(const std::string& bytes) {
    // Base64 text can contain "+", "/" and "=", which have meanings of their own in a form and
    // must be encoded.
    return kGranted + "&jsonStr=" + Url::encode(Base64::encode(bytes));
}

TEST(Transfer, AFailedImportLeavesTheSaveAsItWasAndStillBeingWritten) {
    const auto sound = saveSentWith(kTicket.savekey);
    // A blank confirmation marks a download that must be refused before the server is asked to
    // confirm it. The word "silence" marks a confirmation request that is left unanswered. In the
    // short file the last 4096 bytes are missing.
    const struct {
        const char* what;
        std::string download, confirmation;
    } cases[] = {
        {"refused", "res_stat=ng", ""},
        {"unreadable", "<html>", ""},
        {"bad Base64", kGranted + "&jsonStr=*", ""},
        {"no file", kGranted, ""},
        {"no database", download(std::string(9000, 'x')), ""},
        {"cut short", download(sound.substr(0, sound.size() - 4096)), ""},
        {"another's save", download(saveSentWith("zzzzzzzz")), ""},
        // These would stop the game at every start, or change what a later write does.
        {"a column short", download(altered(sound, {"ALTER TABLE etc_data_kuo DROP COLUMN type"})), ""},
        {"a trigger",
         download(
             altered(sound, {"CREATE TRIGGER t AFTER INSERT ON etc_data_kuo BEGIN DELETE FROM etc_data_kuo; END"})),
         ""},
        {"a name in capitals",
         download(altered(sound, {"ALTER TABLE etc_data_kuo RENAME TO t", "ALTER TABLE t RENAME TO ETC_DATA_KUO",
                                  "ALTER TABLE ETC_DATA_KUO DROP COLUMN type"})),
         ""},
        {"an index of its own",
         download(altered(sound, {"CREATE UNIQUE INDEX i ON etc_data_kuo (type) WHERE key GLOB 'new*'"})), ""},
        {"not confirmed", download(sound), "res_stat=ng"},
        {"never confirmed", download(sound), "silence"}};
    for (const auto& [what, reply, confirmation] : cases) {
        SCOPED_TRACE(what);
        Install install("receiver");
        std::vector<bool> answers;
        install.transfer.getSaveData(kTicket, [&](bool ok) { answers.push_back(ok); });
        install.http.answer("save_get.php", reply);
        // One request means that the import stopped at the download. Two mean that the file passed
        // the checks and the confirmation was asked for.
        EXPECT_EQ(install.http.requests.size(), confirmation.empty() ? 1 : 2);
        if (confirmation != "silence") install.http.answer("save_check.php", confirmation);
        // The wait of 5100 milliseconds lets the unanswered confirmation run out of time. In the
        // other cases it gives a second callback the chance to show up, since exactly one false is
        // expected.
        install.pass(5100);

        EXPECT_THAT(answers, testing::ElementsAre(false));
        EXPECT_FALSE(fs::exists(install.folder.path() / "kuoDB.dbtmp"));
        EXPECT_EQ(install.ownerOnDisk(), "receiver");
        // A failed import must also leave the store able to write, so a new owner is saved and
        // read back from the file.
        install.so.data["owner"] = "still the receiver";
        install.so.flush();
        EXPECT_EQ(install.ownerOnDisk(), "still the receiver");
    }
}

TEST(Transfer, AStaleBackupIsNeverUploaded) {
    Install install("sender");
    install.store.backupEXE();
    // A folder with something in it lies where the new backup would be written, so the backup
    // cannot be renewed once the key has arrived. The older one lacks that key, and the send must
    // end after its first request, without an upload.
    fs::create_directories(install.folder.path() / "kuoDB_BACKUP.db.part/in the way");
    std::optional<bool> sent;
    install.transfer.sendSaveData([&](const auto& ticket) { sent = ticket.has_value(); });
    install.http.answer("get_savekey.php", kGranted);
    EXPECT_EQ(sent, false);
    EXPECT_EQ(install.http.requests.size(), 1);
}

TEST(Transfer, ASendKeepsTheKeyItWasGivenAndShowsTheOneTheUploadAnswers) {
    Install install("sender");
    std::vector<std::string> shown;
    for (int send = 0; send < 2; ++send) {
        install.transfer.sendSaveData([&](const auto& ticket) { shown.push_back(ticket->savekey + ticket->rand_id); });
        install.http.answer("get_savekey.php", "res_stat=ok&savekey=givenkey&rand_id=pass");
        install.http.answer("save_json.php", "res_stat=ok&savekey=echo&rand_id=back");
    }
    // The callback gets the ticket from the answer to the upload, while the save keeps the key
    // from the first answer, as the next lines check.
    EXPECT_THAT(shown, testing::ElementsAre("echoback", "echoback"));
    EXPECT_EQ(install.so.get("savekey").toText(), "givenkey");
    EXPECT_EQ(install.so.get("rand_id").toText(), "pass");

    const auto& requests = install.http.requests;
    ASSERT_EQ(requests.size(), 4);
    // Two sends make four requests: 0 and 2 ask for a key, 1 and 3 upload. The user id is made of
    // 16 letters and must be the same in both sends.
    const auto userId = Url::decodeForm(requests[0].body)->at("zk_user_id");
    EXPECT_THAT(userId, testing::MatchesRegex("[a-zA-Z]{16}"));
    EXPECT_EQ(Url::decodeForm(requests[2].body)->at("zk_user_id"), userId);
    EXPECT_THAT(requests[1].url, testing::HasSubstr("/ikou_ver2/save_json.php?xram="));
    EXPECT_THAT(requests[1].url, testing::HasSubstr("&xtime="));
}

std::shared_ptr<DataIkouPop> openTransfer(Game& game) {
    // Advertisements are closed first, so that the taps that follow reach the pop-up.
    game.context().ads.closeAllAdsAndJisha();
    auto pop = game.context().runtime.make<DataIkouPop>(game.context());
    pop->show();
    return pop;
}

TEST(Transfer, TheBusyIndicatorTakesAllTaps) {
    const Server server("slow");
    Game game(server.options("iphone"));
    openTransfer(game);
    game->tap("okuruBtn");
    const std::array covered{"sendBtn", "closeBtn"};
    // Both buttons must be found before the tap, or their absence afterwards would prove nothing.
    // The slow server keeps the transfer going while they are looked for again.
    for (const char* name : covered) ASSERT_TRUE(game.driver().find(name)) << name;
    game->tap("sendBtn");
    for (const char* name : covered) EXPECT_FALSE(game.driver().find(name)) << name;
}

TEST(Transfer, TheImportFormJudgesWhatWasTypedAndKeepsItAfterAFailure) {
    Game game({}, "android");
    const auto pop = openTransfer(game);
    game->tap("torikomuBtn");
    const auto field = [&](const char* name) -> TextField& {
        return pop->child<TextField>(std::string("jusin_in.input_mc.") + name);
    };
    const auto marked = [&](const char* marker) { return pop->child(std::string("jusin_in.") + marker).visible; };
    // The key needs 8 characters: 7 and 9 are both marked. The password "abc" is marked beside a
    // filled key, yet "ab" is not marked beside an empty one, so the password's length counts once
    // a key is there. In the last row the blanks around the texts, full-width ones included, and
    // the bar do no harm.
    const struct {
        const char *key, *password;
        bool keyMarked, passwordMarked;
    } cases[] = {{"", "ab", true, false},          {"", "", true, true},
                 {"abcdefg", "abcd", true, false}, {"abcdefghi", "abc", true, true},
                 {"abcdefgh", "abc", false, true}, {"\u3000abcdefgh ", " abcd|", false, false}};
    for (const auto& [key, password, keyMarked, passwordMarked] : cases) {
        field("savekey_txt").setText(key);
        field("rand_id_txt").setText(password);
        game->tap("jusinBtn");
        EXPECT_EQ(marked("ng_mc2"), keyMarked) << key << "/" << password;
        EXPECT_EQ(marked("ng_mc3"), passwordMarked) << key << "/" << password;
    }
    // Without a server that holds such a save, the import fails.
    game->until("the refusal", [&] { return marked("ng_mc"); });
    // The fields still show the text exactly as it was typed, with the blanks and the bar that
    // were overlooked in judging it.
    EXPECT_EQ(field("savekey_txt").text(), "\u3000abcdefgh ");
    EXPECT_EQ(field("rand_id_txt").text(), " abcd|");
}

TEST(Transfer, ASaveMovesFromOneInstallToAnother) {
    const Server server;
    Game sender(server.options("iphone")), receiver(server.options("android"));
    // The owner is set in memory and not flushed here, so the send has to bring the file up to
    // date before it uploads it.
    sender.context().so.data["owner"] = "sender";
    openTransfer(sender);
    sender->tap("okuruBtn");
    sender->tap("sendBtn");

    openTransfer(receiver);
    receiver->tap("torikomuBtn");
    // The first pair carries the key across and the second the password. The empty text comes
    // second on purpose: a paste that cleared the field would make the import below fail.
    for (const auto& [copy, paste] : {std::pair{"copyBtn", "haritukeBtn"}, {"copyBtn2", "haritukeBtn2"}}) {
        sender->tap(copy);
        // Blanks around what was copied are left out; a paste of an empty clipboard leaves the field alone.
        for (const auto& text : {"\u3000" + sender.driver().clipboard().text() + " ", std::string()}) {
            receiver.driver().clipboard().setText(text);
            receiver->tap(paste);
            receiver->wait(12);
        }
    }
    receiver->tap("jusinBtn");
    receiver->until("the import", [&] { return server.saw("save_comp.php"); });
    EXPECT_TRUE(receiver.driver().find("jusin2_in"));
    // The owner is read after a restart, which shows that the imported save is what the game now
    // starts from.
    receiver.restart();
    EXPECT_EQ(receiver.context().so.get("owner").toText(), "sender");
    EXPECT_FALSE(receiver.driver().find("canBtn"));
    sender.restart();
    sender->tap("mc_adFrame.button_close");

    // The sender withdraws the taken save and is let go, but not with a wrong password.
    auto& so = sender.context().so;
    // The right password is kept before the loop overwrites it in the save. With "zzzz" dataikou
    // stays 1; with the real one it drops to 0.
    const auto password = so.get("rand_id");
    for (const auto& typed : {SaveValue("zzzz"), password}) {
        so.data["rand_id"] = typed;
        sender->tap("canBtn");
        sender->wait(24);
        EXPECT_EQ(so.get("dataikou").toInt(), typed == password ? 0 : 1);
    }
    // Once the save is withdrawn the pop-up offers sending again, and it no longer holds the
    // player back from leaving the scene.
    EXPECT_TRUE(sender.driver().find("sendBtn"));
    sender.context().app.toScene(SceneId::StageSelect);
    sender->awaitScene("StageSelectScene");
    EXPECT_FALSE(sender.driver().find("sendBtn"));
}

}  // namespace

}  // namespace kuorimo::test
