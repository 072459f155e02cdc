/*
 * Gives the simulated services one screen, one memory and one delay to share. Answers and
 * identifiers go into a map that is loaded at construction and written back on each change, so
 * they last from one run to the next. Prompts are sheets whose buttons store the answer first and
 * then call back.
 */
#include "backends/phone/Handset.h"

#include "core/Log.h"
#include "core/Random.h"
#include "core/Url.h"

namespace kuorimo {
namespace {

constexpr double kLatencyMs = 20;

}  // namespace

Handset::Handset(Runtime& runtime, Files& files, const DeviceFacts& facts)
    : device(facts),
      runtime_(runtime),
      files_(files),
      facts_(facts),
      adLayer_(runtime.make<Sprite>(runtime)),
      sheetLayer_(runtime.make<Sprite>(runtime)) {
    // A missing file is decoded as an empty form, and one that fails to decode leaves the memory
    // blank instead of stopping the start.
    if (auto saved = Url::decodeForm(files.read(memoryFile()).value_or(""))) memory_ = std::move(*saved);
    sheetLayer_->scaleX = sheetLayer_->scaleY = pixelsPerUnit();
    // Centres the stage vertically. Were the stage 320 by 480 and the screen 640 by 1136, a unit
    // would be 2 pixels, the height 568 units and y (568 - 480) / 2 * 2 = 88.
    sheetLayer_->y = (heightInUnits() - Runtime::kStage.height) / 2 * pixelsPerUnit();
    runtime.systemLayer().addChild(adLayer_);
    runtime.systemLayer().addChild(sheetLayer_);
}

Handset::~Handset() {
    adLayer_->removeFromParent();
    sheetLayer_->removeFromParent();
}

std::string Handset::recall(const std::string& key) const {
    return memory_.contains(key) ? memory_.at(key) : "";
}

void Handset::remember(const std::string& key, const std::string& value) {
    memory_[key] = value;
    files_.write(memoryFile(), Url::encodeForm({memory_.begin(), memory_.end()}));
}

// The length counts only when the identifier is first made; a remembered one comes back as it is.
std::string Handset::identifier(const std::string& key, size_t length) {
    if (recall(key).empty()) {
        std::random_device random;
        remember(key, Random::text(random, "0123456789abcdef", length));
    }
    return recall(key);
}

void Handset::note(const std::string& line) {
    Log::logInfo("Phone", line);
    journal.push_back(line);
}

void Handset::later(const Owner& owner, std::function<void()> call) {
    runtime_.timers.after(owner, kLatencyMs, std::move(call));
}

Clip& Handset::present(const std::string& symbol, const std::function<void(bool)>& onAnswer) {
    Clip& sheet = sheetLayer_->addChild(runtime_.make<Clip>(runtime_, symbol));
    sheet.name = symbol;
    // The sheet goes before the callback runs, so a callback that presents another sheet does not
    // stack it on this one.
    for (const bool allowed : {true, false}) {
        sheet.child(allowed ? "allow" : "deny").clicked.connect(sheet, [&sheet, onAnswer, allowed] {
            sheet.removeFromParent();
            onAnswer(allowed);
        });
    }
    return sheet;
}

// The question serves both as the prompt's frame and as the key in memory. Its answer is stored
// before onAnswer, so the callback can already read it through answerTo().
void Handset::ask(const std::string& question, const std::function<void()>& onAnswer) {
    // Each system words and draws its own questions.
    present(device.isAndroid ? "AndroidPrompt" : "IosPrompt", [this, question, onAnswer](bool allowed) {
        remember(question, allowed ? "allowed" : "denied");
        onAnswer();
    }).gotoAndStop(question);
}

Authorisation Handset::answerTo(const std::string& question) const {
    const auto answer = recall(question);
    if (answer.empty()) return Authorisation::NotDetermined;
    return answer == "allowed" ? Authorisation::Authorised : Authorisation::Denied;
}

}  // namespace kuorimo
