#pragma once

#include "backends/phone/Handset.h"
#include "platform/Extensions.h"

namespace kuorimo {

/// The ad, consent and attribution extensions of the simulated phone. As on a real one, a status event never arrives
/// inside the call that caused it.
class SimulatedExtensions : public Extensions {
public:
    explicit SimulatedExtensions(Handset& handset) : handset_(handset) {}

    std::unique_ptr<ExtensionContext> open(const std::string& id) override;
    std::optional<std::string> descriptor(const std::string& id) const override;

private:
    Handset& handset_;
};

}  // namespace kuorimo
