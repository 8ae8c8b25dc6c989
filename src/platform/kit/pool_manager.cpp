/*
 * Maps names to the pools it owns; a pool's address stays the same until it is destroyed.
 */
#include "platform/kit/pool_manager.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace velmora {

PoolManager& PoolManager::Instance() {
    return Runtime::Current().Get<PoolManager>();
}

Pool& PoolManager::CreatePool(PoolSettings settings) {
    auto it = pools_.find(settings.name);
    if (it != pools_.end()) {
        Log::Error("Pool \"" + settings.name + "\" already exists");
        return *it->second;
    }
    // Copied before the settings are moved into the pool, because the map still needs the name as
    // its key.
    std::string name = settings.name;
    auto pool = std::make_unique<Pool>(runtime_, std::move(settings));
    return *pools_.emplace(std::move(name), std::move(pool)).first->second;
}

Pool* PoolManager::GetPool(const std::string& name) const {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.get();
}

void PoolManager::DestroyPool(const std::string& name) {
    // `name` may be the pool's own name: done with it before the pool goes.
    auto it = pools_.find(name);
    if (it == pools_.end())
        return;
    // Ownership leaves the map before the entry is erased, so GetPool no longer finds the pool by
    // the time its destructor runs at the end of this function.
    std::unique_ptr<Pool> doomed = std::move(it->second);
    pools_.erase(it);
}

void PoolManager::DestroyAll() {
    pools_.clear();
}

}  // namespace velmora
