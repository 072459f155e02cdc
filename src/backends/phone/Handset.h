#pragma once

#include <map>
#include <vector>

#include "backends/phone/PhoneOutcomes.h"
#include "core/Device.h"
#include "platform/Files.h"
#include "platform/Phone.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace kuorimo {

/// What the simulated phone's services share: its screen, its memory and its habit of answering a little later.
class Handset : public Owner {
public:
    Handset(Runtime& runtime, Files& files, const DeviceFacts& facts);
    ~Handset();

    const Device device;
    PhoneOutcomes outcomes;
    /// What the outside services have been told, a line for each call.
    std::vector<std::string> journal;

    /// Lies under the prompts, in screen pixels.
    Sprite& adLayer() const { return *adLayer_; }
    double pixelsPerUnit() const { return facts_.screenWidth / Runtime::kStage.width; }
    double heightInUnits() const { return facts_.screenHeight / pixelsPerUnit(); }

    /// Empty when nothing is remembered under that key.
    std::string recall(const std::string& key) const;
    /// Kept in the data folder, beside the save.
    void remember(const std::string& key, const std::string& value);
    /// A random identifier, made on first use and the same ever after.
    std::string identifier(const std::string& key, size_t length);

    void note(const std::string& line);
    void later(const Owner& owner, std::function<void()> call);

    /// Shows a sheet over everything else until its "allow" or "deny" button is tapped.
    Clip& present(const std::string& symbol, const std::function<void(bool allowed)>& onAnswer);
    /// Puts one of the system's questions, "push", "tracking" or "consent", and remembers the answer under that name.
    void ask(const std::string& question, const std::function<void()>& onAnswer);
    Authorisation answerTo(const std::string& question) const;

private:
    Files::Path memoryFile() const { return files_.storageDirectory() / (std::string(device.osName()) + "-phone.txt"); }

    Runtime& runtime_;
    Files& files_;
    const DeviceFacts& facts_;
    std::shared_ptr<Sprite> adLayer_, sheetLayer_;
    std::map<std::string, std::string> memory_;
};

}  // namespace kuorimo
