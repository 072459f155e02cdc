#pragma once

#include "save/MyHTTP.h"
#include "save/OneSQL.h"

namespace kuorimo {

/// Moves the whole save from one device to another through the API server.
class SaveTransfer {
public:
    /// What the player reads off the sending device and types into the receiving one.
    struct Ticket {
        std::string savekey, rand_id;
    };
    using SendCallback = std::function<void(const std::optional<Ticket>&)>;
    using Callback = std::function<void(bool ok)>;

    SaveTransfer(const Core& core, OneSQL& store, MySqlLite& so) : core_(core), store_(store), so_(so), http_(core) {}

    void sendSaveData(const SendCallback& callback);
    /// Withdraws an upload.
    void sendSaveCan(const Ticket& ticket, const Callback& callback);
    /// After success the game has to be restarted; after failure the player's save is as it was.
    void getSaveData(const Ticket& ticket, const Callback& callback);

    bool torikomiSaikidou() const { return store_.torikomiSaikidou(); }

private:
    bool keep(const Ticket& ticket);
    void makeUserId();
    void upload(const Ticket& ticket, const SendCallback& callback);
    void confirm(const Ticket& ticket, const std::string& base64, const Callback& callback);

    const Core& core_;
    OneSQL& store_;
    MySqlLite& so_;
    MyHTTP http_;
};

}  // namespace kuorimo
