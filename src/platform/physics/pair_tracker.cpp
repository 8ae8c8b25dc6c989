/*
 * Compares this step's pairs with the last step's to find what began and ended.
 */
#include "platform/physics/pair_tracker.h"

#include <algorithm>

namespace velmora {

void PairTracker::Update(std::vector<ColliderPair>& current, Changes& changes) {
    std::sort(current.begin(), current.end());
    auto same = [](const ColliderPair& a, const ColliderPair& b) { return a.SameAs(b); };
    // unique drops only neighbours, hence the sort. The trigger flag is not compared, so a pair
    // whose flag flips neither ends nor begins.
    current.erase(std::unique(current.begin(), current.end(), same), current.end());

    changes.began.clear();
    changes.ended.clear();
    // With 1-2 and 1-3 kept and 1-3 and 2-3 current, 2-3 began and 1-2 ended.
    std::set_difference(current.begin(), current.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(changes.began));
    std::set_difference(pairs_.begin(), pairs_.end(), current.begin(), current.end(),
                        std::back_inserter(changes.ended));
    pairs_.swap(current);
}

void PairTracker::Forget(uint32_t id) {
    // remove_if keeps the order, which set_difference relies on.
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [id](const ColliderPair& p) { return p.first == id || p.second == id; }),
                 pairs_.end());
}

}  // namespace velmora
