#pragma once

#include <string_view>

/// Console lines of the form "[name] text", on standard error.
namespace kuorimo::Log {

void logInfo(std::string_view name, std::string_view text);
void logWarning(std::string_view name, std::string_view text);
void logError(std::string_view name, std::string_view text);

}  // namespace kuorimo::Log
