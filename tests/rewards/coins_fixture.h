#pragma once
// A fresh runtime over a scratch preference store, installed as the current
// one, for the reward behaviours on objects of their own.

#include <memory>
#include <string>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/store/preference_store.h"
#include "platform/store/test_support.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/runtime_fixture.h"

namespace velmora::testing {

class CoinsFixture : public RuntimeFixture {
  protected:
    CoinsFixture() { PreferenceStore::SetCurrent(prefs.get()); }
    ~CoinsFixture() override {
        runtime.reset();
        PreferenceStore::SetCurrent(nullptr);
    }

    // The app ends and starts again from the file.
    void ReopenPrefs() {
        PreferenceStore::SetCurrent(nullptr);
        prefs = std::make_unique<PreferenceStore>(dir.path());
        PreferenceStore::SetCurrent(prefs.get());
    }

    GameObject& Object(const std::string& name, GameObject* parent = nullptr) {
        return *runtime->CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    Text& TextOn(const std::string& name) { return Object(name).AddComponent<Text>(); }

    int Cash() { return prefs->GetInt(StoredKeys::kTotalCash); }
    void SetCash(int coins) { prefs->SetInt(StoredKeys::kTotalCash, coins); }

    ScratchDir dir;
    LogRecorder log;
    std::unique_ptr<PreferenceStore> prefs = std::make_unique<PreferenceStore>(dir.path());
};

}  // namespace velmora::testing
