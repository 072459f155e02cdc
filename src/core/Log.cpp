#include "core/Log.h"

#include <fmt/format.h>

#include <cstdio>

namespace kuorimo::Log {
namespace {

void write(std::string_view name, std::string_view level, std::string_view text) {
    // Not fmt::print, which throws when the console is gone.
    std::fputs(fmt::format("[{}] {}{}\n", name, level, text).c_str(), stderr);
}

}  // namespace

void logInfo(std::string_view name, std::string_view text) {
    write(name, "", text);
}

void logWarning(std::string_view name, std::string_view text) {
    write(name, "<WARNING> ", text);
}

void logError(std::string_view name, std::string_view text) {
    write(name, "<ERROR> ", text);
}

}  // namespace kuorimo::Log
