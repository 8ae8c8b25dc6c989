/*
 * Turns the skins JSON into a catalogue of car and environment skins, checked against the level
 * database and the template lookup. ParseSkins runs one SkinsReader over both lists; ReadList
 * walks the entries and hands each object to a lambda that fills a skin and adds it to the
 * catalogue. Faults gather in the shared JsonReader while reading goes on with defaults or nulls,
 * and the last ThrowIfFaults decides whether the catalogue is returned, so a partly filled skin
 * does not reach the caller.
 */
#include "level/skins_loader.h"

#include <map>

#include "level/json_reader.h"
#include "platform/core/check.h"

namespace velmora {
namespace {

// Holds references only, so the reader, database and lookup must outlive it; in ParseSkins they
// do.
class SkinsReader {
  public:
    SkinsReader(JsonReader& in, const LevelDatabase& database, const TemplateLookup& lookup)
        : in_(in), database_(database), lookup_(lookup) {}

    void ReadCarSkins(const Json& root, SkinCatalogue& out) {
        ReadList(root, "carSkins", [&](const Json& json, const std::string& path, int id) {
            auto skin = std::make_shared<CarSkinProduct>(id);
            skin->price = ReadPrice(json, path);
            // The kinds are checked only once every name has resolved, so a bad name does not
            // bring further faults about the same list.
            if (ReadTemplates(json, path, "movableTemplates", kCarTemplateKind, skin->movableTemplates)) {
                for (const auto& kind : database_.movableObjects)
                    CheckHolds(skin->movableTemplates, *kind, "movable object",
                               JsonReader::Join(path, "movableTemplates"));
            }
            out.carSkins.push_back(std::move(skin));
        });
    }

    void ReadEnvironmentSkins(const Json& root, SkinCatalogue& out) {
        ReadList(root, "environmentSkins", [&](const Json& json, const std::string& path, int id) {
            auto skin = std::make_shared<EnvironmentSkinProduct>(id);
            skin->price = ReadPrice(json, path);
            // An unknown name or one of the wrong kind leaves skinTemplate null, with the fault
            // recorded by Resolve.
            if (auto name = in_.String(json, path, "skinTemplate"))
                skin->skinTemplate =
                    Resolve(*name, JsonReader::Join(path, "skinTemplate"), kEnvironmentTemplateKind);
            if (ReadTemplates(json, path, "obstacleTemplates", kObstacleTemplateKind,
                              skin->obstacleTemplates)) {
                for (const auto& kind : database_.obstacles)
                    CheckHolds(skin->obstacleTemplates, *kind, "obstacle",
                               JsonReader::Join(path, "obstacleTemplates"));
            }
            out.environmentSkins.push_back(std::move(skin));
        });
    }

  private:
    // Coins to unlock the skin in the store; absent is free.
    int ReadPrice(const Json& json, const std::string& path) {
        const int price = in_.Int(json, path, "price", false).value_or(0);
        if (price < 0) {
            in_.Fault(JsonReader::Join(path, "price"), "a price cannot be negative");
            return 0;
        }
        return price;
    }

    template <typename ReadSkin>
    void ReadList(const Json& root, std::string_view key, ReadSkin readSkin) {
        const Json* list = in_.Array(root, "", key);
        if (!list)
            return;
        // The store selects the first skin of a type when none is stored; with none
        // at all no kind would have a template.
        if (list->empty())
            in_.Fault(std::string(key), "at least one skin is needed");
        // Maps an id to the path where it first appeared. With the same id at entries 0, 2 and 5,
        // the faults at 2 and 5 both point back to entry 0, since emplace keeps the existing
        // value. The map is local to one list, so a car skin and an environment skin may share an
        // id.
        std::map<int, std::string> firstPath;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string path = JsonReader::Index(std::string(key), i);
            const Json& json = (*list)[i];
            if (!in_.IsObject(json, path))
                continue;
            auto id = in_.Int(json, path, "id");
            if (id) {
                auto [first, fresh] = firstPath.emplace(*id, path);
                if (!fresh)
                    in_.Fault(JsonReader::Join(path, "id"), "duplicate skin id " + std::to_string(*id) +
                                                                " (also at " + first->second + ")");
            }
            // An entry without a readable id is still read, under id 0, so that its other faults
            // are found in the same pass; that 0 never enters firstPath and so causes no duplicate
            // fault.
            readSkin(json, path, id.value_or(0));
        }
    }

    // True when the list could be read in full (every name known).
    bool ReadTemplates(const Json& json, const std::string& path, std::string_view key, const char* kind,
                       std::vector<const Template*>& out) {
        const Json* list = in_.Array(json, path, key);
        if (!list)
            return false;
        const std::string listPath = JsonReader::Join(path, key);
        bool complete = true;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = JsonReader::Index(listPath, i);
            auto name = in_.AsString((*list)[i], at);
            const Template* found = name ? Resolve(*name, at, kind) : nullptr;
            complete = complete && found != nullptr;
            // A name that failed is pushed as null, which keeps the later templates at their own
            // indices.
            out.push_back(found);
        }
        return complete;
    }

    const Template* Resolve(const std::string& name, const std::string& path, const char* kind) {
        const Template* found = lookup_(name);
        if (!found) {
            in_.Fault(path, "unknown template \"" + name + "\"");
            return nullptr;
        }
        // A template with an empty kind is accepted wherever it is named.
        if (!found->kind.empty() && found->kind != kind) {
            in_.Fault(path, "template \"" + name + "\" is of kind " + found->kind + ", not " + kind);
            return nullptr;
        }
        return found;
    }

    template <typename Kind>
    void CheckHolds(const std::vector<const Template*>& templates, const Kind& kind,
                    const std::string& kindName, const std::string& path) {
        // A negative shopIndex becomes a huge size_t and so is a fault too. With two templates, 0
        // and 1 pass and 2 is reported.
        if (static_cast<size_t>(kind.shopIndex) < templates.size())
            return;
        in_.Fault(path, "no template for " + kindName + " kind \"" + kind.id + "\" (shopIndex " +
                            std::to_string(kind.shopIndex) + "); the skin has " +
                            std::to_string(templates.size()));
    }

    JsonReader& in_;
    const LevelDatabase& database_;
    const TemplateLookup& lookup_;
};

}  // namespace

SkinCatalogue ParseSkins(std::string_view text, const std::string& file, const LevelDatabase& database,
                         const TemplateLookup& lookup) {
    VELMORA_CHECK(lookup, "loading skins needs a template lookup");
    JsonReader in(file);
    std::optional<Json> root = in.Parse(text);
    // The uses of *root below rely on a failed parse having recorded a fault, so that this call
    // throws.
    if (!root || !in.IsObject(*root, ""))
        in.ThrowIfFaults();

    SkinCatalogue skins;
    SkinsReader reader(in, database, lookup);
    reader.ReadCarSkins(*root, skins);
    reader.ReadEnvironmentSkins(*root, skins);
    in.ThrowIfFaults();
    return skins;
}

SkinCatalogue LoadSkins(const std::string& file, const LevelDatabase& database,
                        const TemplateLookup& lookup) {
    JsonReader in(file);
    std::optional<std::string> text = in.ReadFile();
    // An unreadable file has to end here, before *text is used; ParseSkins then collects its
    // faults in a JsonReader of its own.
    in.ThrowIfFaults();
    return ParseSkins(*text, file, database, lookup);
}

}  // namespace velmora
