#pragma once

#include "save/OneSQL.h"

namespace kuorimo {

/// The player's settings. Setters only mark them dirty; `_save` writes them.
class MySystem {
public:
    explicit MySystem(OneSQL& store);

    /// Music or effects are switched off.
    bool bgmNg() const { return so_.get("bgmNg").toInt() == 1; }
    bool seNg() const { return so_.get("seNg").toInt() == 1; }
    void setBgmNg(bool off) { set("bgmNg", off); }
    void setSeNg(bool off) { set("seNg", off); }

    /// The review prompt has been handled.
    bool reviewFlg() const { return so_.get("review").toInt() != 0 || so_.get("rev_yudoFlg").toInt() != 0; }
    void yudoEnd();

    bool isMustSave() const { return isMustSave_; }
    void _save() { isMustSave_ = !so_.flush(); }

private:
    void set(const std::string& key, bool on);

    MySqlLite& so_;
    bool isMustSave_ = false;
};

}  // namespace kuorimo
