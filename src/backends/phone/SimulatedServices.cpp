/*
 * Stands in for the phone's services by way of the shared handset: permissions come from its
 * memory, results arrive through its delay, and calls with no visible effect become journal lines.
 * The outcomes are read when a result is due or a sheet is asked for, so a change to them can
 * still affect a request already waiting.
 */
#include "backends/phone/SimulatedServices.h"

#include <fmt/format.h>

#include "core/Str.h"
#include "runtime/Bitmap.h"
#include "runtime/TextField.h"

namespace kuorimo {
namespace {

constexpr size_t kIdentifierLength = 32, kTokenLength = 64;
/// The side of the square that the share sheet fits its picture into.
constexpr double kThumbnail = 160;

}  // namespace

Authorisation SimulatedTracking::status() const {
    return handset_.device.isIos ? handset_.answerTo("tracking") : Authorisation::Authorised;
}

void SimulatedTracking::fetchIdentifier(std::function<void(std::optional<std::string>)> onResult) {
    handset_.later(handset_, [this, onResult] {
        if (handset_.outcomes.identifierFails) return onResult(std::nullopt);
        // The permission is read after the delay, so an answer given meanwhile counts. Without it
        // the caller gets zeros, which differs from the nullopt of a failed fetch, and no
        // identifier is made or stored.
        onResult(status() == Authorisation::Authorised ? handset_.identifier("idfa", kIdentifierLength)
                                                       : "00000000-0000-0000-0000-000000000000");
    });
}

// The token does not depend on the push permission, and repeated registrations give the same one.
void SimulatedPush::registerDevice(std::function<void(std::optional<std::string>)> onResult) {
    handset_.later(handset_, [this, onResult] {
        handset_.outcomes.pushRegistrationFails ? onResult(std::nullopt)
                                                : onResult(handset_.identifier("token", kTokenLength));
    });
}

void SimulatedNotifications::schedule(const Notification& notification) {
    handset_.note(fmt::format("notification in {} s: {}", notification.delaySec, notification.title));
}

// False means that no sheet was shown and onClosed will not be called; after true it runs once a
// button is tapped, whichever it is.
bool SimulatedShareSheet::show(const std::string& text, const BitmapDataPtr& image, std::function<void()> onClosed) {
    if (handset_.outcomes.shareSheetRefused) return false;
    Clip& sheet = handset_.present("PhoneShareSheet", [this, onClosed](bool shared) {
        handset_.note(shared ? "shared" : "not shared");
        onClosed();
    });
    sheet.child<TextField>("message").setText(Str::normalizeCRLF(text));
    if (!image) return true;
    auto& picture = sheet.child("picture").addChild(sheet.runtime().make<Bitmap>(sheet.runtime(), image));
    // The longer side becomes 160, so small pictures grow too. One of 320 by 80 gets scale 0.5 and
    // is then placed at -80, -20, which centres it on its parent's origin.
    picture.scaleX = picture.scaleY = kThumbnail / std::max(image->width, image->height);
    picture.x = -image->width * picture.scaleX / 2;
    picture.y = -image->height * picture.scaleY / 2;
    return true;
}

void SimulatedAnalytics::logEvent(const std::string& name, const std::map<std::string, ExtensionValue>& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters) {
        // Values that are neither text nor double are left out of the line. The map sorts the rest
        // by key, whatever order the caller had.
        if (const auto* text = std::get_if<std::string>(&value)) line += fmt::format(" {}={}", key, *text);
        if (const auto* number = std::get_if<double>(&value)) line += fmt::format(" {}={}", key, *number);
    }
    handset_.note(line);
}

}  // namespace kuorimo
