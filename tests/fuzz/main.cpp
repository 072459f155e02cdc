// Feeds arbitrary bytes to everything that parses what comes from outside. The first byte chooses the parser.

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "ads/mediation/MaxEvent.h"
#include "core/Base64.h"
#include "core/Str.h"
#include "core/Url.h"
#include "save/SaveCodec.h"
#include "services/consent/ConsentCodes.h"
#include "story/StoryTables.h"

namespace kuorimo {
namespace {

// Aborting ends the process, which the fuzzer records as a crash together with the input that led
// to it.
void require(bool holds) {
    if (!holds) std::abort();
}

void fuzzTables(const std::string& text) {
    const auto stories = std::make_unique<Stories>();
    // Bad tables may be refused only with a runtime error that names the table and row. Another
    // kind of exception is not caught and ends the run. Each parser gets its own call, so a
    // refusal by one does not keep the text from the next.
    const auto tolerate = [](auto parse) {
        try {
            parse();
        } catch (const std::runtime_error& error) {
            require(Str::contains(error.what(), ".txt, row "));
        }
    };
    tolerate([&] { StoryTables::parseStory(Str::trimLineBreaks(Str::normalizeCRLF(text)), 1, *stories); });
    tolerate([&] { StoryTables::parseItems(text, *stories); });
    tolerate([&] { StoryTables::parseHints(text, *stories); });
}

void fuzzSave(const std::string& text) {
    // The same text is decoded under each type name, and `?` stands for one that is not known.
    for (const char* type : {"P", "A", "AA", "VI", "VN", "VS", "VVB", "VVUI", "?"}) {
        auto value = decodeValue({text, type});
        value.toInt();
        // Reading at places the value may not have must be harmless, whatever was decoded.
        value.at(1).at(2).toInt64();
        encodeValue(value);
        // Whatever the value was, it must grow to hold a nested entry, and that entry must survive
        // encoding and decoding.
        value.grownTo(3).grownTo(5) = 1;
        require(decodeValue(encodeValue(value)).at(3).at(5).toInt() == 1);
    }
}

void fuzzReply(const std::string& text) {
    // Refusals are fine for these three calls, so their results are ignored. The two round trips
    // below must hold for all bytes.
    Url::decodeForm(Str::trim(text));
    Url::parse(text);
    Base64::decode(text);
    require(Base64::decode(Base64::encode(text)) == text);
    require(Url::decodeForm(Url::encodeForm({{"key", text}})).value().at("key") == text);
}

void fuzzStatus(const std::string& level) {
    MaxEvent("didPayRevenue", level).revenue();
    // The parity of the length picks the flag, so both cases are reached without spending an input
    // byte.
    readFormError(level, level.size() % 2 == 0, Device({"iPhone OS 17", "iOS"}));
}

}  // namespace
}  // namespace kuorimo

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace kuorimo;
    constexpr void (*kTargets[])(const std::string&) = {fuzzTables, fuzzSave, fuzzReply, fuzzStatus};
    // The mask keeps the index from 0 to 3, even for a negative `char`, to match the four targets.
    // The byte `a` is 97, and 97 & 3 is 1, so it picks `fuzzSave`. Empty input has no byte to
    // choose with.
    if (size > 0) kTargets[data[0] & 3](std::string(data + 1, size - 1));
    return 0;
}
