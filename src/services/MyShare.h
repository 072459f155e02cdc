#pragma once

#include "core/BaseClass.h"
#include "core/Core.h"

namespace kuorimo {

/// Opens the system's share sheet and keeps the game suspended while it is open.
class MyShare : public BaseClass {
public:
    explicit MyShare(const Core& core) : BaseClass("MyShare"), core_(core) {}

    bool isSupported() const { return core_.platform.phone.shareSheet != nullptr; }

    void shareStrImage(const std::string& message, const BitmapDataPtr& image) {
        if (!isSupported()) {
            logInfo("この端末はサポートされていません。");
            return;
        }
        core_.app.deactivate();
        if (core_.platform.phone.shareSheet->show(message, image, guard([this] { core_.app.activate(); }))) return;
        logError("toShare でERROR発生");
        core_.app.activate();
    }

private:
    const Core& core_;
};

}  // namespace kuorimo
