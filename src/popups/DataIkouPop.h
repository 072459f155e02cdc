#pragma once

#include "popups/View.h"

namespace kuorimo {

/// The player's side of a save transfer. While a sent save has not been withdrawn, it returns at every scene change.
class DataIkouPop : public View {
public:
    explicit DataIkouPop(const Context& game);

    void show();
    void close() { removeFromParent(); }

private:
    void on(const std::string& button, std::function<void()> handler) {
        game.clicks.addEventListener(child(button), std::move(handler));
    }
    void showPanel(const std::string& panel);
    void showSent(const SaveTransfer::Ticket& ticket);
    void setBusy(bool busy) { child("tushinchu").visible = busy; }
    void fail(const std::string& marker);
    SaveTransfer::Ticket storedTicket() const {
        return {game.so.get("savekey").toText(), game.so.get("rand_id").toText()};
    }
    TextField& input(const std::string& name) const { return child<TextField>("jusin_in.input_mc." + name); }

    void send();
    void cancel();
    void receive();
    void copy(const std::string& text, const std::string& notice);
    void paste(TextField& field);
};

}  // namespace kuorimo
