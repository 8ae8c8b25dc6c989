/*
 * Opens the preferences of a data directory, builds settings and skin store on top of them, makes
 * all three current, and saves changed preferences when it ends.
 */
#include "content/game_session.h"

namespace velmora::content {

GameSession::GameSession(const std::filesystem::path& dataDirectory, const GameAssets& assets)
    : GameSession(dataDirectory) {
    AddSkins(assets.skins);
}

GameSession::GameSession(const std::filesystem::path& dataDirectory)
    : freshInstall_(!std::filesystem::exists(dataDirectory / PreferenceStore::kFileName)),
      prefs_(dataDirectory),
      settings_(prefs_),
      store_(prefs_) {
    // These hand out the addresses of members, so the session must stay where it was built.
    PreferenceStore::SetCurrent(&prefs_);
    PrefsSettings::SetInstance(&settings_);
    SkinStore::SetInstance(&store_);
}

void GameSession::AddSkins(const SkinCatalogue& skins) {
    for (const auto& skin : skins.carSkins)
        store_.AddProduct(skin);
    for (const auto& skin : skins.environmentSkins)
        store_.AddProduct(skin);
}

GameSession::~GameSession() {
    prefs_.SaveIfChanged();
}

}  // namespace velmora::content
