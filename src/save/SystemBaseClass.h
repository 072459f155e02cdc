/*
 * Gives derived services keyed reads with a fallback and keyed writes on one shared store.
 */
#pragma once

#include "core/BaseClass.h"
#include "core/Core.h"
#include "save/MySqlLite.h"

namespace kuorimo {

/// The base of the services that keep values in the main save.
class SystemBaseClass : public BaseClass {
public:
    SystemBaseClass(std::string name, const Core& core, MySqlLite& so)
        : BaseClass(std::move(name)), core(core), so_(so) {}

protected:
    // A null from the store counts as absent and yields the default.
    SaveValue getFromDB(const std::string& key, const SaveValue& defaultValue = {}) const {
        const auto& stored = so_.get(key);
        return stored.isNull() ? defaultValue : stored;
    }
    // Without flush the value only changes so_.data and waits for a later flush.
    void setForDB(const std::string& key, SaveValue value, bool flush = false) {
        so_.data[key] = std::move(value);
        if (flush) so_.flush();
    }

    const Core& core;

private:
    MySqlLite& so_;
};

}  // namespace kuorimo
