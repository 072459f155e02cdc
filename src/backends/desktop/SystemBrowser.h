#pragma once

#include "platform/System.h"

namespace kuorimo {

/// Opens web addresses with `xdg-open`, never through a shell.
class SystemBrowser : public Browser {
public:
    void open(const std::string& url) override;
};

}  // namespace kuorimo
