#pragma once
// Reused slots, each with a generation: odd while the slot is taken, even
// while it is free. A reference keeps the index and the generation it was
// given, so once its slot has been freed (and perhaps taken again) it reads
// as gone instead of reaching the new occupant.
//
// Slots live in a deque: a slot stays where it is while others are taken, so
// code running from one slot may take more.

#include <cstdint>
#include <deque>
#include <vector>

namespace velmora {

template <class T>
class SlotPool {
  public:
    struct Ref {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0: nothing
        bool operator==(const Ref&) const = default;
    };

    // A free slot (the last one freed first) or a new one, holding a fresh T.
    Ref Acquire() {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.value = T{};
        s.generation += 1;
        return Ref{index, s.generation};
    }

    // Frees a taken slot. Its value stays as it is until the slot is taken
    // again: clear what must not outlive it before or after.
    void Release(uint32_t index) {
        slots_[index].generation += 1;
        free_.push_back(index);
    }

    bool IsTaken(uint32_t index) const { return index < slots_.size() && (slots_[index].generation & 1u); }
    bool IsCurrent(Ref ref) const {
        return ref.generation != 0 && ref.index < slots_.size() &&
               slots_[ref.index].generation == ref.generation;
    }
    // The slot's value if `ref` names its current generation, else nullptr.
    T* Find(Ref ref) { return IsCurrent(ref) ? &slots_[ref.index].value : nullptr; }
    const T* Find(Ref ref) const { return IsCurrent(ref) ? &slots_[ref.index].value : nullptr; }

    Ref RefOf(uint32_t index) const { return Ref{index, slots_[index].generation}; }
    T& operator[](uint32_t index) { return slots_[index].value; }
    const T& operator[](uint32_t index) const { return slots_[index].value; }
    // Slots ever made, taken or free.
    uint32_t size() const { return static_cast<uint32_t>(slots_.size()); }

  private:
    struct Slot {
        T value{};
        uint32_t generation = 0;
    };
    std::deque<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace velmora
