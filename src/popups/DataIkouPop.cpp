/*
 * Lets the player carry save data to another device with a key and a password. Five panels stand
 * for the choice, sending, the issued ticket, receiving and a finished receive, and one shows at a
 * time. A stored "dataikou" of 1 means that a ticket is out, which lets show return to it.
 * Requests answer through callbacks, and the busy state lasts until showPanel or fail ends it.
 */
#include "popups/DataIkouPop.h"

#include "core/Str.h"
#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

// Key and password are counted in characters after trimming, while the fields take up to 20. A key
// pasted with two spaces on either side is 12 characters long and still counts as 8.
constexpr size_t kKeyLength = 8, kPasswordLength = 4, kLongestInput = 20;

}  // namespace

DataIkouPop::DataIkouPop(const Context& game) : View(game, "DataIkouPopMc") {
    for (const std::string panel : {"top_in", "sousin_in", "jusin_in"}) on(panel + ".closeBtn", [this] { close(); });
    on("top_in.okuruBtn", [this] { showPanel("sousin_in"); });
    on("top_in.torikomuBtn", [this] {
        showPanel("jusin_in");
        // The fields are emptied only on the way in from the top panel; after a failed receive the
        // player's input stays for correction.
        for (const char* field : {"savekey_txt", "rand_id_txt"}) input(field).setText("");
    });
    on("sousin_in.sendBtn", [this] { send(); });
    on("sousin2_in.canBtn", [this] { cancel(); });
    // The constructor's parameter hides the member of the same name and is not captured, hence the
    // explicit `this->`.
    on("sousin2_in.contactButton", [this] { this->game.sys.openContact(); });
    on("sousin2_in.send_ok_mc.copyBtn", [this] { copy(storedTicket().savekey, "copyMC"); });
    on("sousin2_in.send_ok_mc.copyBtn2", [this] { copy(storedTicket().rand_id, "copyMC2"); });
    on("jusin_in.jusinBtn", [this] { receive(); });
    on("jusin_in.input_mc.haritukeBtn", [this] { paste(input("savekey_txt")); });
    on("jusin_in.input_mc.haritukeBtn2", [this] { paste(input("rand_id_txt")); });
    input("savekey_txt").maxChars = input("rand_id_txt").maxChars = kLongestInput;
}

void DataIkouPop::show() {
    game.root.bringToFront(*this);
    // Tested first, so a finished receive takes precedence over a ticket that is still out.
    if (game.transfer.torikomiSaikidou()) return showPanel("jusin2_in");
    game.so.get("dataikou").toInt() == 1 ? showSent(storedTicket()) : showPanel("top_in");
}

void DataIkouPop::showPanel(const std::string& panel) {
    // Showing a panel ends the busy state, so a request that also changes panel must call
    // setBusy(true) afterwards.
    setBusy(false);
    for (const char* name : {"top_in", "sousin_in", "sousin2_in", "jusin_in", "jusin2_in"})
        child(name).visible = name == panel;
    for (const auto& part : child(panel).children()) {
        // Hides the failure markers of an earlier try; the prefix covers "ng_mc", "ng_mc2" and
        // "ng_mc3" alike.
        if (part->name.starts_with("ng_mc")) part->visible = false;
    }
}

void DataIkouPop::showSent(const SaveTransfer::Ticket& ticket) {
    showPanel("sousin2_in");
    child<TextField>("sousin2_in.send_ok_mc.savekey_txt").setText(ticket.savekey);
    child<TextField>("sousin2_in.send_ok_mc.rand_id_txt").setText(ticket.rand_id);
}

void DataIkouPop::fail(const std::string& marker) {
    setBusy(false);
    child(marker).visible = true;
}

void DataIkouPop::send() {
    showPanel("sousin_in");
    setBusy(true);
    Log::logInfo("DataIkouPop", "データ送信します");
    // Set back to 1 only when a ticket arrives, so that show does not take a failed send for a
    // finished one.
    game.so.data["dataikou"] = 0;
    game.transfer.sendSaveData(guard([this](const std::optional<SaveTransfer::Ticket>& ticket) {
        if (!ticket) return fail("sousin_in.ng_mc");
        showSent(*ticket);
        game.so.data["dataikou"] = 1;
        game.so.flush();
    }));
}

void DataIkouPop::cancel() {
    setBusy(true);
    game.transfer.sendSaveCan(storedTicket(), guard([this](bool ok) {
                                  // A failure leaves the mark and the ticket as they were, and the
                                  // same panel stays up for another try.
                                  if (!ok) return fail("sousin2_in.ng_mc");
                                  Log::logInfo("DataIkouPop", "データ送信キャンセル");
                                  game.so.data["dataikou"] = 0;
                                  game.so.data["savekey"] = "";
                                  game.so.flush();
                                  showPanel("sousin_in");
                              }));
}

void DataIkouPop::receive() {
    const auto key = input("savekey_txt").text(), password = input("rand_id_txt").text();
    const SaveTransfer::Ticket ticket{Str::trim(key), Str::trim(password)};
    // Lengths are judged only once both fields are filled in.
    const bool filledIn = !key.empty() && !password.empty();
    // With one field empty, only that one is marked: a key of 3 characters and no password marks
    // the password alone. Emptiness is judged before trimming, so a field of spaces counts as
    // filled in and then fails on its length.
    const bool badKey = filledIn ? decodeUtf8(ticket.savekey).size() != kKeyLength : key.empty();
    const bool badPassword = filledIn ? decodeUtf8(ticket.rand_id).size() != kPasswordLength : password.empty();
    showPanel("jusin_in");
    // The markers are set after showPanel, which has just hidden them all.
    child("jusin_in.ng_mc2").visible = badKey;
    child("jusin_in.ng_mc3").visible = badPassword;
    if (badKey || badPassword) return;
    setBusy(true);
    game.transfer.getSaveData(ticket, guard([this](bool ok) { ok ? showPanel("jusin2_in") : fail("jusin_in.ng_mc"); }));
}

void DataIkouPop::copy(const std::string& text, const std::string& notice) {
    game.platform.clipboard.setText(text);
    child("sousin2_in.send_ok_mc." + notice).gotoAndPlay(2);
}

void DataIkouPop::paste(TextField& field) {
    const auto text = game.platform.clipboard.text();
    if (text.empty()) return;
    // Emptied first so that the pasted text replaces the old; an empty clipboard leaves the field
    // alone.
    field.setText("");
    field.type(text);
}

}  // namespace kuorimo
