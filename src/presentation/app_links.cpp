/*
 * Reads the link settings from JSON and builds the store address from them. LoadAppLinks fetches
 * the text and ParseAppLinks checks it, letting the reader collect the faults of several fields so
 * that one throw can report them together.
 */
#include "presentation/app_links.h"

#include <cctype>
#include <cstdio>

#include "level/json_reader.h"

namespace velmora {

namespace {

bool IsWebAddress(const std::string& url) {
    auto startsWith = [&](std::string_view prefix) { return url.rfind(prefix, 0) == 0 && url.size() > prefix.size(); };
    if (!startsWith("https://") && !startsWith("http://"))
        return false;
    for (unsigned char c : url)
        if (std::iscntrl(c) || std::isspace(c))
            return false;
    return true;
}

// Query-string escaping of a value: letters, digits and -._~ stay.
std::string EscapeQueryValue(const std::string& value) {
    std::string out;
    // Unsigned, because std::isalnum is undefined for negative char values, which bytes of UTF-8
    // text can be.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the terminating null: a space becomes %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

std::string AppLinks::RateUrl() const {
    // An address that already has a query is extended with '&', since a second '?' would not start
    // a new parameter.
    const char joint = storeAppDetailsUrl.find('?') == std::string::npos ? '?' : '&';
    return storeAppDetailsUrl + joint + "id=" + EscapeQueryValue(packageIdentifier);
}

AppLinks ParseAppLinks(std::string_view text, const std::string& file) {
    JsonReader in(file);
    std::optional<Json> root = in.Parse(text);
    // The reads below dereference root, so this step must not be passed without a parsed object.
    if (!root || !in.IsObject(*root, ""))
        in.ThrowIfFaults();
    AppLinks links;
    auto address = [&](const char* key, std::string& into) {
        if (std::optional<std::string> url = in.String(*root, "", key)) {
            if (!IsWebAddress(*url))
                in.Fault(key, "\"" + *url + "\" is not an http or https address");
            into = *url;
        }
    };
    address("moreGamesUrl", links.moreGamesUrl);
    address("storeAppDetailsUrl", links.storeAppDetailsUrl);
    links.packageIdentifier = in.String(*root, "", "packageIdentifier").value_or("");
    // Reported only when nothing else is wrong, so a missing identifier, which also ends up empty
    // here, is not faulted twice.
    if (links.packageIdentifier.empty() && !in.HasFaults())
        in.Fault("packageIdentifier", "the package identifier is empty");
    links.shareSubject = in.String(*root, "", "shareSubject").value_or("");
    links.shareBody = in.String(*root, "", "shareBody").value_or("");
    in.ThrowIfFaults();
    return links;
}

AppLinks LoadAppLinks(const std::string& file) {
    JsonReader in(file);
    std::optional<std::string> text = in.ReadFile();
    if (!text)
        in.ThrowIfFaults();
    return ParseAppLinks(*text, file);
}

}  // namespace velmora
