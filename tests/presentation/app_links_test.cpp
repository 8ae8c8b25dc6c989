// The links asset: the rate address built from the store's address and the
// package identifier, and a faulty file refused with its path and fault.
#include <gtest/gtest.h>

#include "level/load_error.h"
#include "presentation/app_links.h"

namespace velmora {
namespace {

// The first address has no query, so the identifier is joined with a question mark; the second
// already has one and gets an ampersand. Escaping turns the space into %20 and the identifier's
// own ampersand into %26, which would otherwise begin another parameter.
TEST(AppLinks, TheRateAddressCarriesThePackageIdentifierEscaped) {
    AppLinks links;
    links.storeAppDetailsUrl = "https://apps.example.com/details";
    links.packageIdentifier = "com.velmora.parking";
    EXPECT_EQ(links.RateUrl(), "https://apps.example.com/details?id=com.velmora.parking");
    links.storeAppDetailsUrl = "https://apps.example.com/details?hl=en";
    links.packageIdentifier = "a b&c";
    EXPECT_EQ(links.RateUrl(), "https://apps.example.com/details?hl=en&id=a%20b%26c");
}

TEST(AppLinks, AFaultyFileIsRefusedWithThePathAndTheFault) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // Each file has a single thing wrong: a missing key, a scheme other than http or https, a
    // space inside an address, a number in place of a string, and an empty identifier.
    const Case cases[] = {
        {R"({"storeAppDetailsUrl": "https://s.example", "packageIdentifier": "p"})", "moreGamesUrl"},
        {R"({"moreGamesUrl": "file:///etc/passwd", "storeAppDetailsUrl": "https://s.example",
             "packageIdentifier": "p"})",
         "is not an http or https address"},
        {R"({"moreGamesUrl": "https://a.example/x y", "storeAppDetailsUrl": "https://s.example",
             "packageIdentifier": "p"})",
         "is not an http or https address"},
        {R"({"moreGamesUrl": "https://a.example", "storeAppDetailsUrl": 3, "packageIdentifier": "p"})",
         "storeAppDetailsUrl"},
        {R"({"moreGamesUrl": "https://a.example", "storeAppDetailsUrl": "https://s.example",
             "packageIdentifier": ""})",
         "packageIdentifier"},
    };
    for (const Case& c : cases) {
        try {
            ParseAppLinks(c.json, "app_links.json");
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LoadError& e) {
            // The error carries a list of faults, so they are joined and the expected fragment may
            // appear in whichever one holds it.
            std::string all;
            for (const LoadFault& f : e.faults())
                all += f.ToString() + "\n";
            EXPECT_NE(all.find("app_links.json"), std::string::npos) << all;
            EXPECT_NE(all.find(c.fault), std::string::npos) << all;
        }
    }
}

}  // namespace
}  // namespace velmora
