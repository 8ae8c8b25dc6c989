#pragma once
// The named object pools of the running scene. Pools hold scene objects, so they
// all go when a scene is unloaded.
//
// Hazard: DestroyPool deletes the Pool; drop every pointer to it first.

#include <map>
#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/kit/pool.h"

namespace velmora {

class Runtime;

class PoolManager : public Service {
  public:
    explicit PoolManager(Runtime& runtime) : runtime_(runtime) {}

    // The current runtime's pools.
    static PoolManager& Instance();

    // A name that is taken answers the existing pool (its settings unchanged) and logs an error.
    Pool& CreatePool(PoolSettings settings);
    Pool* GetPool(const std::string& name) const;
    // The pool's objects are destroyed with it.
    void DestroyPool(const std::string& name);
    void DestroyAll();
    int poolCount() const { return static_cast<int>(pools_.size()); }

    void OnSceneUnloaded() override { DestroyAll(); }

  private:
    Runtime& runtime_;
    std::map<std::string, std::unique_ptr<Pool>> pools_;
};

}  // namespace velmora
