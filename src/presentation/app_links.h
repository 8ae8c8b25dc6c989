#pragma once
// The deployment settings of the menu's links and of sharing: the more-games
// address, the store page the rate button opens (its app-details address and
// the app's package identifier) and the texts a share hands over. Read from
// an asset file (assets/app_links.json), not built into the code.

#include <string>
#include <string_view>

namespace velmora {

struct AppLinks {
    std::string moreGamesUrl;
    // The store's app-details address; the rate button adds "?id=" and the package identifier.
    std::string storeAppDetailsUrl;
    std::string packageIdentifier;
    std::string shareSubject;
    std::string shareBody;

    // The store page of this app.
    std::string RateUrl() const;
};

// Throws LoadError naming the file, the JSON path and the fault: a missing
// field, a value that is not a string, or an address that is not http(s).
AppLinks ParseAppLinks(std::string_view text, const std::string& file);
AppLinks LoadAppLinks(const std::string& file);

}  // namespace velmora
