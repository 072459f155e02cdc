#pragma once

namespace kuorimo {

/// Sets how the allocator keeps memory for the whole process. It is called first thing, since a thread that software
/// GL or the sound starts before it keeps an arena of its own.
void keepMemoryLean();

}  // namespace kuorimo
