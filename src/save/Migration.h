#pragma once

#include "save/SaveValue.h"

namespace kuorimo {

/// Brings the main save's keys up to date by numbered batches, each of which runs once per install.
namespace Migration {

void migrate(SaveData& data);

}  // namespace Migration

}  // namespace kuorimo
