#include "level/level_database_loader.h"

#include <map>
#include <optional>
#include <utility>

#include "level/json_reader.h"

namespace velmora {
namespace {

std::string CellText(Vec2i cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

std::string SizeText(Vec2i size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

// Far beyond any parking lot; keeps cell arithmetic and cell lists of a broken file small.
constexpr int kMaxSide = 1000;

// A fault text when `size` is not a usable grid or footprint size, else empty.
std::string SizeFault(const char* what, Vec2i size) {
    if (size.x < 1 || size.y < 1)
        return std::string(what) + " " + SizeText(size) + " must be at least 1 x 1";
    if (size.x > kMaxSide || size.y > kMaxSide)
        return std::string(what) + " " + SizeText(size) + " is larger than " + SizeText({kMaxSide, kMaxSide});
    return "";
}

std::optional<FieldElement> ReadFieldElement(JsonReader& in, const Json& kind, const std::string& path) {
    const Json* json = in.Object(kind, path, "fieldElement");
    if (!json)
        return std::nullopt;
    const std::string at = JsonReader::Join(path, "fieldElement");
    FieldElement element;
    element.texture = in.String(*json, at, "texture", false).value_or("");
    element.horizontalOffset = in.Number(*json, at, "horizontalOffset", false).value_or(0.0f);
    element.verticalOffset = in.Number(*json, at, "verticalOffset", false).value_or(0.0f);
    auto size = in.IntPair(*json, at, "size");
    if (!size)
        return std::nullopt;
    if (std::string fault = SizeFault("footprint", *size); !fault.empty()) {
        in.Fault(JsonReader::Join(at, "size"), fault);
        return std::nullopt;
    }
    element.size = *size;
    return element;
}

// Kinds by id. A kind with a fault maps to nullptr, so that the placements naming
// it are not faulted a second time.
template <typename Kind>
using KindsById = std::map<std::string, const Kind*>;

// Reads one kind list ("obstacles" or "movableObjects") into `kinds`; nothing when
// the list itself cannot be read.
template <typename Kind>
std::optional<KindsById<Kind>> ReadKinds(JsonReader& in, const Json& root, std::string_view key,
                                         std::vector<std::unique_ptr<Kind>>& kinds) {
    const Json* list = in.Array(root, "", key);
    if (!list)
        return std::nullopt;
    KindsById<Kind> byId;
    std::map<std::string, std::string> firstPath;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = JsonReader::Index(std::string(key), i);
        const Json& json = (*list)[i];
        if (!in.IsObject(json, path))
            continue;
        auto id = in.String(json, path, "id");
        // -1 stands for a shopIndex that is missing or faulted.
        int shopIndex = in.Int(json, path, "shopIndex").value_or(-1);
        auto fieldElement = ReadFieldElement(in, json, path);
        if (shopIndex < 0 && json.contains("shopIndex") && json["shopIndex"].is_number_integer())
            in.Fault(JsonReader::Join(path, "shopIndex"),
                     "shopIndex " + json["shopIndex"].dump() + " is negative");
        if (!id)
            continue;
        auto [first, fresh] = firstPath.emplace(*id, path);
        if (!fresh) {
            in.Fault(JsonReader::Join(path, "id"),
                     "duplicate kind id \"" + *id + "\" (also at " + first->second + ")");
            continue;
        }
        if (shopIndex < 0 || !fieldElement) {
            byId.emplace(*id, nullptr);
            continue;
        }
        auto kind = std::make_unique<Kind>();
        kind->id = *id;
        kind->shopIndex = shopIndex;
        kind->fieldElement = *fieldElement;
        byId.emplace(*id, kind.get());
        kinds.push_back(std::move(kind));
    }
    return byId;
}

class LevelReader {
  public:
    // A kind list that could not be read is nothing; its placements are then not checked
    // against it (the list has its own fault).
    LevelReader(JsonReader& in, const std::optional<KindsById<Obstacle>>& obstacles,
                const std::optional<KindsById<MovableObject>>& movables)
        : in_(in), obstacles_(obstacles), movables_(movables) {}

    std::unique_ptr<Level> Read(const Json& json, const std::string& path) {
        if (!in_.IsObject(json, path))
            return nullptr;
        auto level = std::make_unique<Level>();
        path_ = path;
        occupied_.clear();
        sizeKnown_ = false;

        if (auto size = in_.IntPair(json, path, "size")) {
            if (std::string fault = SizeFault("grid size", *size); !fault.empty())
                in_.Fault(JsonReader::Join(path, "size"), fault);
            else
                sizeKnown_ = true;
            level->size = *size;
        }
        size_ = level->size;

        if (const Json* list = in_.Array(json, path, "obstacles"))
            ReadPlacements(*list, "obstacles", obstacles_, "obstacle", level->obstacles);
        if (const Json* list = in_.Array(json, path, "movableObjects")) {
            ReadPlacements(*list, "movableObjects", movables_, "movable object", level->movableObjects);
            // A level is won when its last car leaves; with no car it never ends.
            if (list->empty())
                in_.Fault(JsonReader::Join(path, "movableObjects"), "a level needs at least one car");
        }
        return level;
    }

  private:
    template <typename Kind, typename Data>
    void ReadPlacements(const Json& list, std::string_view key, const std::optional<KindsById<Kind>>& kinds,
                        const std::string& kindName, std::vector<Data>& out) {
        const std::string listPath = JsonReader::Join(path_, key);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string path = JsonReader::Index(listPath, i);
            const Json& json = list[i];
            if (!in_.IsObject(json, path))
                continue;
            const Kind* kind = nullptr;
            if (auto id = in_.String(json, path, "element"); id && kinds) {
                auto it = kinds->find(*id);
                if (it != kinds->end())
                    kind = it->second;
                else
                    in_.Fault(JsonReader::Join(path, "element"),
                              "unknown " + kindName + " kind \"" + *id + "\"");
            }
            auto position = in_.IntPair(json, path, "position");
            int angle = 0;
            bool angleKnown = false;
            if (auto value = in_.Int(json, path, "angle")) {
                if (QuarterTurn(*value) < 0) {
                    in_.Fault(JsonReader::Join(path, "angle"),
                              "angle " + std::to_string(*value) +
                                  " is not one of 0, 90, 180, 270, -90, -180, -270");
                } else {
                    angle = *value;
                    angleKnown = true;
                }
            }
            Data data;
            data.element = kind;
            if (position)
                data.position = *position;
            data.angle = angle;
            if (kind && position && angleKnown && sizeKnown_) {
                // An anchor off the grid is reported before its cells are counted
                // from it, so that no far-off anchor overflows the cell arithmetic.
                if (!OnGrid(*position))
                    in_.Fault(path, OffGrid(*position));
                else
                    Cover(kind->fieldElement.GetGridCells(*position, angle), path);
            }
            out.push_back(data);
        }
    }

    bool OnGrid(Vec2i cell) const {
        return cell.x >= 0 && cell.x < size_.x && cell.y >= 0 && cell.y < size_.y;
    }

    std::string OffGrid(Vec2i cell) const {
        return "covers cell " + CellText(cell) + " outside the " + SizeText(size_) + " grid";
    }

    // Marks the piece's cells; a cell off the grid or already taken is a fault.
    void Cover(const std::vector<Vec2i>& cells, const std::string& path) {
        bool offGridReported = false;
        std::vector<std::string> clashes;
        for (Vec2i cell : cells) {
            if (!OnGrid(cell)) {
                if (!offGridReported)
                    in_.Fault(path, OffGrid(cell));
                offGridReported = true;
                continue;
            }
            auto [it, fresh] = occupied_.emplace(std::make_pair(cell.x, cell.y), path);
            if (!fresh) {
                const std::string& other = it->second;
                bool named = false;
                for (const std::string& c : clashes)
                    named = named || c == other;
                if (!named) {
                    clashes.push_back(other);
                    in_.Fault(path, "covers cell " + CellText(cell) + ", which " + other + " covers too");
                }
            }
        }
    }

    JsonReader& in_;
    const std::optional<KindsById<Obstacle>>& obstacles_;
    const std::optional<KindsById<MovableObject>>& movables_;

    std::string path_;
    Vec2i size_{0, 0};
    bool sizeKnown_ = false;
    std::map<std::pair<int, int>, std::string> occupied_;
};

void ReadTutorials(JsonReader& in, const Json& root, LevelDatabase& db, size_t levelsInFile) {
    const Json* list = in.Array(root, "", "tutorials", false);
    if (!list)
        return;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = JsonReader::Index("tutorials", i);
        const Json& json = (*list)[i];
        if (!in.IsObject(json, path))
            continue;
        TutorialLevelData tutorial;
        auto levelIndex = in.Int(json, path, "level");
        if (levelIndex) {
            tutorial.level = *levelIndex;
            if (*levelIndex < 0 || static_cast<size_t>(*levelIndex) >= levelsInFile)
                in.Fault(JsonReader::Join(path, "level"), "level " + std::to_string(*levelIndex) +
                                                              " does not exist (the file has " +
                                                              std::to_string(levelsInFile) + " levels)");
            else
                tutorial.levelRef = db.GetLevel(*levelIndex);  // nullptr when that level has faults
        }
        const Json* steps = in.Array(json, path, "steps");
        if (steps) {
            for (size_t s = 0; s < steps->size(); ++s) {
                const std::string stepPath = JsonReader::Index(JsonReader::Join(path, "steps"), s);
                const Json& stepJson = (*steps)[s];
                if (!in.IsObject(stepJson, stepPath))
                    continue;
                TutorialStepData step;
                if (auto carId = in.Int(stepJson, stepPath, "carId")) {
                    step.carId = *carId;
                    if (tutorial.levelRef) {
                        int cars = static_cast<int>(tutorial.levelRef->movableObjects.size());
                        if (*carId < 0 || *carId >= cars)
                            in.Fault(JsonReader::Join(stepPath, "carId"),
                                     "car " + std::to_string(*carId) + " does not exist in level " +
                                         std::to_string(tutorial.level) + " (it has " + std::to_string(cars) +
                                         " cars)");
                    }
                }
                if (auto name = in.String(stepJson, stepPath, "direction")) {
                    if (auto direction = SwipeDirectionFromName(*name))
                        step.direction = *direction;
                    else
                        in.Fault(JsonReader::Join(stepPath, "direction"),
                                 "unknown direction \"" + *name + "\" (expected Left, Top, Right or Down)");
                }
                tutorial.steps.push_back(step);
            }
        }
        db.tutorials.push_back(std::move(tutorial));
    }
}

}  // namespace

LevelDatabase ParseLevelDatabase(std::string_view text, const std::string& file) {
    JsonReader in(file);
    std::optional<Json> root = in.Parse(text);
    if (!root || !in.IsObject(*root, ""))
        in.ThrowIfFaults();

    LevelDatabase db;
    auto obstacles = ReadKinds(in, *root, "obstacles", db.obstacles);
    auto movables = ReadKinds(in, *root, "movableObjects", db.movableObjects);

    size_t levelsInFile = 0;
    if (const Json* list = in.Array(*root, "", "levels")) {
        levelsInFile = list->size();
        LevelReader reader(in, obstacles, movables);
        // A level that is not an object stays a null entry, so later indices still
        // line up for the tutorials; the file is refused anyway.
        for (size_t i = 0; i < list->size(); ++i)
            db.levels.push_back(reader.Read((*list)[i], JsonReader::Index("levels", i)));
    }
    ReadTutorials(in, *root, db, levelsInFile);

    in.ThrowIfFaults();
    return db;
}

LevelDatabase LoadLevelDatabase(const std::string& file) {
    JsonReader in(file);
    std::optional<std::string> text = in.ReadFile();
    in.ThrowIfFaults();
    return ParseLevelDatabase(*text, file);
}

}  // namespace velmora
