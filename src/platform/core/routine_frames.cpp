#include "platform/core/routine_frames.h"

#include <new>
#include <vector>

namespace velmora {

namespace {
// Sizes are rounded up to this step; frames larger than the last class come
// from the heap every time.
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KiB

std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep;
}

// The frames kept for reuse go back to the heap when their thread ends, so a
// finished program holds none (the leak checker counts them otherwise).
struct FreeLists {
    std::vector<void*> bySize[kClasses + 1];
    ~FreeLists() {
        for (std::vector<void*>& frames : bySize)
            for (void* frame : frames)
                ::operator delete(frame);
    }
};

std::vector<void*>& FreeFrames(std::size_t sizeClass) {
    thread_local FreeLists lists;
    return lists.bySize[sizeClass];
}
}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c > kClasses)
        return ::operator new(size);
    std::vector<void*>& free = FreeFrames(c);
    if (!free.empty()) {
        void* frame = free.back();
        free.pop_back();
        return frame;
    }
    return ::operator new(c* kStep);
}

void FreeRoutineFrame(void* frame, std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c > kClasses) {
        ::operator delete(frame);
        return;
    }
    FreeFrames(c).push_back(frame);
}

}  // namespace velmora
