#pragma once
// What a running game keeps outside its scenes: the preference store of its
// data directory, the typed settings over it, and the kit's skin store filled
// with the skins of the assets. A session installs them as the current ones for
// its lifetime. A data directory without a preference file is a fresh install.

#include <filesystem>

#include "content/game_assets.h"
#include "platform/kit/skin_store.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs_settings.h"

namespace velmora::content {

class GameSession {
  public:
    GameSession(const std::filesystem::path& dataDirectory, const GameAssets& assets);
    // Without skins yet: AddSkins puts them in the store once they are loaded.
    explicit GameSession(const std::filesystem::path& dataDirectory);
    void AddSkins(const SkinCatalogue& skins);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool isFreshInstall() const { return freshInstall_; }
    PreferenceStore& prefs() { return prefs_; }
    PrefsSettings& settings() { return settings_; }
    SkinStore& store() { return store_; }

  private:
    bool freshInstall_;
    PreferenceStore prefs_;
    PrefsSettings settings_;
    SkinStore store_;
};

}  // namespace velmora::content
