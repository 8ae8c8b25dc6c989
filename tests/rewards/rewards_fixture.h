#pragma once
// A bare runtime with a preference store of its own, for the reward behaviours
// built without the game scene.

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/store/preference_store.h"
#include "platform/store/test_support.h"
#include "support/runtime_fixture.h"

namespace velmora::testing {

class RewardsFixture : public RuntimeFixture {
  protected:
    RewardsFixture() : store(dir.path()) { PreferenceStore::SetCurrent(&store); }
    ~RewardsFixture() override { PreferenceStore::SetCurrent(nullptr); }

    int Cash() const { return store.GetInt(StoredKeys::kTotalCash); }
    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        return *runtime->CreateObject(name, parent ? &parent->transform() : nullptr);
    }

    ScratchDir dir;
    PreferenceStore store;
};

}  // namespace velmora::testing
