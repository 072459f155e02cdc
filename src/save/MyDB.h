#pragma once

#include "core/ApiHelper.h"
#include "save/MySqlLite.h"

namespace kuorimo {

/// Tells the API server of the install and then, at most once a day, that the game was started.
class MyDB {
public:
    MyDB(const Core& core, MySqlLite& so) : core_(core), so_(so), request_(core, "MyDB") {}

    /// A report that fails is simply sent again at the next start.
    void _install();

private:
    void onCompleted();

    const Core& core_;
    MySqlLite& so_;
    ApiHelper request_;
};

}  // namespace kuorimo
