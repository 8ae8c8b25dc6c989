#pragma once
// Where routine frames live: freed frames are kept by size and handed out
// again, so that a routine started or awaited every second (a looping pop, a
// blink) costs no heap allocation once the game has run a while. Routines run
// on the main thread; each thread keeps frames of its own.

#include <cstddef>

namespace velmora {

void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size);

}  // namespace velmora
