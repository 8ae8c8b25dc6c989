#pragma once
// The set of collider pairs that overlap, kept from one step to the next: a
// pair begins when it first appears and ends when it is gone again. Colliders
// are named by the world's ids, so the order of every list is the ids' order
// and does not depend on where anything sits in memory.

#include <cstdint>
#include <vector>

namespace velmora {

struct ColliderPair {
    uint32_t first = 0;  // the smaller id
    uint32_t second = 0;
    bool trigger = false;  // either side is a trigger

    static ColliderPair Of(uint32_t a, uint32_t b, bool trigger) {
        return a < b ? ColliderPair{a, b, trigger} : ColliderPair{b, a, trigger};
    }
    bool SameAs(const ColliderPair& o) const { return first == o.first && second == o.second; }
    bool operator<(const ColliderPair& o) const {
        return first != o.first ? first < o.first : second < o.second;
    }
};

class PairTracker {
  public:
    struct Changes {
        std::vector<ColliderPair> began;
        std::vector<ColliderPair> ended;
    };

    // `current` is this step's pairs in any order, duplicates allowed; it is
    // sorted in place. `changes` is filled in pair order.
    void Update(std::vector<ColliderPair>& current, Changes& changes);
    // Drops every pair of a collider that leaves the world, with no report.
    void Forget(uint32_t colliderId);
    void Clear() { pairs_.clear(); }

    const std::vector<ColliderPair>& pairs() const { return pairs_; }

  private:
    std::vector<ColliderPair> pairs_;  // sorted, unique
};

}  // namespace velmora
