#include "level/level_database_loader.h"

#include <algorithm>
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

// A fault text when `size` is not a usable grid or footprint size, else empty.
// Every tool that reads a level (the game, check, solve, stats) takes the same
// largest grid, so a file that loads is one they can all handle.
std::string SizeFault(const char* what, Vec2i size) {
    if (size.x < 1 || size.y < 1)
        return std::string(what) + " " + SizeText(size) + " must be at least 1 x 1";
    if (size.x > kMaxGridSide || size.y > kMaxGridSide)
        return std::string(what) + " " + SizeText(size) + " is larger than " +
               SizeText({kMaxGridSide, kMaxGridSide});
    return "";
}

// The cell diagonally opposite the anchor of a footprint placed at `anchor`
// with `angle` (one of the quarter turns): with both on the grid, every cell is.
Vec2i FarCorner(Vec2i anchor, Vec2i size, int angle) {
    const int w = size.x - 1, h = size.y - 1;
    switch (QuarterTurn(angle)) {
        case 0:
            return {anchor.x + w, anchor.y + h};
        case 90:
            return {anchor.x - h, anchor.y + w};
        case 180:
            return {anchor.x - w, anchor.y - h};
        default:
            return {anchor.x + h, anchor.y - w};
    }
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
        owners_.clear();
        sizeKnown_ = false;

        if (auto size = in_.IntPair(json, path, "size")) {
            if (std::string fault = SizeFault("grid size", *size); !fault.empty())
                in_.Fault(JsonReader::Join(path, "size"), fault);
            else
                sizeKnown_ = true;
            level->size = *size;
        }
        size_ = level->size;
        if (sizeKnown_)
            occupied_.assign(static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y), -1);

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
        const JsonPath listAt(listPath);
        for (size_t i = 0; i < list.size(); ++i) {
            const JsonPath path = listAt.At(i);
            const Json& json = list[i];
            if (!in_.IsObject(json, path))
                continue;
            const Kind* kind = nullptr;
            if (auto id = in_.String(json, path, "element"); id && kinds) {
                auto it = kinds->find(*id);
                if (it != kinds->end())
                    kind = it->second;
                else
                    in_.Fault(path.Key("element"), "unknown " + kindName + " kind \"" + *id + "\"");
            }
            auto position = in_.IntPair(json, path, "position");
            int angle = 0;
            bool angleKnown = false;
            if (auto value = in_.Int(json, path, "angle")) {
                if (QuarterTurn(*value) < 0) {
                    in_.Fault(path.Key("angle"), "angle " + std::to_string(*value) +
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
                // The anchor and the far corner are checked before any cell is
                // counted: no far-off anchor overflows the cell arithmetic, and
                // a piece larger than the grid costs nothing to refuse.
                if (!OnGrid(*position))
                    in_.Fault(path, OffGrid(*position));
                else if (Vec2i corner = FarCorner(*position, kind->fieldElement.size, angle); !OnGrid(corner))
                    in_.Fault(path, OffGrid(FirstOffGrid(*position, corner, angle)));
                else
                    Cover(kind->fieldElement.GetGridCells(*position, angle), path, key, i);
            }
            out.push_back(data);
        }
    }

    bool OnGrid(Vec2i cell) const {
        return cell.x >= 0 && cell.x < size_.x && cell.y >= 0 && cell.y < size_.y;
    }

    // The first cell off the grid in the order GetGridCells lists them, found
    // without listing them: the footprint's inner side runs along y at 0 and
    // 180 degrees and along x at 90 and 270; its cells go off the grid first
    // along the inner side from the anchor, else along the outer side.
    Vec2i FirstOffGrid(Vec2i anchor, Vec2i corner, int angle) const {
        const bool innerAlongY = QuarterTurn(angle) % 180 == 0;
        auto firstOff = [](int from, int to, int limit) {
            return to > from ? limit : -1;  // the first value past the edge it crosses
        };
        const bool xOff = corner.x < 0 || corner.x >= size_.x;
        const bool yOff = corner.y < 0 || corner.y >= size_.y;
        if (innerAlongY ? yOff : !xOff)
            return {anchor.x, firstOff(anchor.y, corner.y, size_.y)};
        return {firstOff(anchor.x, corner.x, size_.x), anchor.y};
    }

    std::string OffGrid(Vec2i cell) const {
        return "covers cell " + CellText(cell) + " outside the " + SizeText(size_) + " grid";
    }

    // Marks the cells of the piece at `path` (element `index` of the list
    // `key`), all on the grid; a cell already taken is a fault.
    void Cover(const std::vector<Vec2i>& cells, const JsonPath& path, std::string_view key, size_t index) {
        const int self = static_cast<int>(owners_.size());
        owners_.emplace_back(key, index);
        std::vector<int> clashes;
        for (Vec2i cell : cells) {
            int& owner = occupied_[static_cast<size_t>(cell.y) * static_cast<size_t>(size_.x) +
                                   static_cast<size_t>(cell.x)];
            if (owner < 0) {
                owner = self;
                continue;
            }
            if (std::find(clashes.begin(), clashes.end(), owner) == clashes.end()) {
                clashes.push_back(owner);
                const auto& [ownerKey, ownerIndex] = owners_[static_cast<size_t>(owner)];
                in_.Fault(path, "covers cell " + CellText(cell) + ", which " +
                                    JsonReader::Index(JsonReader::Join(path_, ownerKey), ownerIndex) +
                                    " covers too");
            }
        }
    }

    JsonReader& in_;
    const std::optional<KindsById<Obstacle>>& obstacles_;
    const std::optional<KindsById<MovableObject>>& movables_;

    std::string path_;
    Vec2i size_{0, 0};
    bool sizeKnown_ = false;
    // Per cell (row by row) the index in owners_ of the piece on it, or -1.
    std::vector<int> occupied_;
    // Each piece covering cells: its list and its index there.
    std::vector<std::pair<std::string_view, size_t>> owners_;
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
        // The tutorial runs step by step; one with no step never lets the player go.
        if (steps && steps->empty())
            in.Fault(JsonReader::Join(path, "steps"), "a tutorial needs at least one step");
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
    LevelDatabase db;
    std::optional<KindsById<Obstacle>> obstacles;
    std::optional<KindsById<MovableObject>> movables;
    auto readKinds = [&](const Json& root) {
        obstacles = ReadKinds(in, root, "obstacles", db.obstacles);
        movables = ReadKinds(in, root, "movableObjects", db.movableObjects);
    };
    LevelReader reader(in, obstacles, movables);

    // A pack that lists its kinds before its levels (as ours do) is read level
    // by level as the text goes: the document never holds a thousand levels.
    // A level that is not an object stays a null entry, so later indices still
    // line up for the tutorials; the file is refused anyway.
    std::optional<size_t> streamed;
    JsonReader::ArrayStream levels;
    levels.key = "levels";
    levels.begin = [&](const Json& root) {
        if (streamed || !root.contains("obstacles") || !root.contains("movableObjects"))
            return false;
        readKinds(root);
        streamed = 0;
        return true;
    };
    levels.element = [&](const Json& level, size_t index) {
        db.levels.push_back(reader.Read(level, JsonReader::Index("levels", index)));
        ++*streamed;
    };
    std::optional<Json> root = in.Parse(text, &levels);
    if (!root || !in.IsObject(*root, ""))
        in.ThrowIfFaults();

    size_t levelsInFile = 0;
    if (streamed) {
        levelsInFile = *streamed;
        // The game starts a level of the list on every start.
        if (levelsInFile == 0)
            in.Fault("levels", "the file needs at least one level");
    } else {
        readKinds(*root);
        if (const Json* list = in.Array(*root, "", "levels")) {
            levelsInFile = list->size();
            if (list->empty())
                in.Fault("levels", "the file needs at least one level");
            for (size_t i = 0; i < list->size(); ++i)
                db.levels.push_back(reader.Read((*list)[i], JsonReader::Index("levels", i)));
        }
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
