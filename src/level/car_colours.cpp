/*
 * Gives the cars of a level their colour indices by greedy graph colouring. The cars' cells are
 * turned into a map from cell to car, the map into neighbour lists by edge and by corner, and the
 * lists drive first the order of colouring and then the choice for each car. No state is kept
 * between calls, and equal input gives equal output.
 */
#include "level/car_colours.h"

#include <algorithm>
#include <map>

#include "level/level.h"

namespace velmora {

namespace {

// The car standing on each cell, -1 where none does.
std::map<std::pair<int, int>, int> CellOwners(const Level& level) {
    std::map<std::pair<int, int>, int> owners;
    for (size_t i = 0; i < level.movableObjects.size(); ++i) {
        const MovableObjectData& car = level.movableObjects[i];
        // A placement without an element covers no cells. It stays in the result with empty
        // neighbour lists, so indices still match movableObjects.
        if (!car.element)
            continue;
        for (Vec2i cell : car.element->fieldElement.GetGridCells(car.position, car.angle))
            owners[{cell.x, cell.y}] = static_cast<int>(i);
    }
    return owners;
}

std::vector<std::vector<int>> Neighbours(const Level& level, const std::vector<Vec2i>& steps) {
    const auto owners = CellOwners(level);
    std::vector<std::vector<int>> next(level.movableObjects.size());
    for (const auto& [cell, car] : owners)
        for (Vec2i step : steps) {
            // Cells off the board or empty are missing from the map, so no bounds check is needed.
            // A long car also meets its own cells here, which are skipped.
            auto other = owners.find({cell.first + step.x, cell.second + step.y});
            if (other == owners.end() || other->second == car)
                continue;
            auto& list = next[static_cast<size_t>(car)];
            // Two long cars side by side meet at several cells but count as one neighbour;
            // duplicates would inflate the degree used for the order.
            if (std::find(list.begin(), list.end(), other->second) == list.end())
                list.push_back(other->second);
        }
    for (auto& list : next)
        std::sort(list.begin(), list.end());
    return next;
}

}  // namespace

std::vector<std::vector<int>> TouchingCars(const Level& level) {
    return Neighbours(level, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
}

std::vector<int> PickCarColours(const Level& level, int paletteSize) {
    const size_t n = level.movableObjects.size();
    std::vector<int> colours(n, -1);
    // With no palette the cars keep -1, which callers must not use as an index.
    if (n == 0 || paletteSize <= 0)
        return colours;
    const auto touching = TouchingCars(level);
    const auto corners = Neighbours(level, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}});

    // Smallest-last order; ties go to the lower index, so the pick is the
    // same on every run.
    std::vector<int> degree(n), order;
    std::vector<bool> removed(n, false);
    for (size_t i = 0; i < n; ++i)
        degree[i] = static_cast<int>(touching[i].size());
    // Three cars in a row, 0-1-2, start with degrees 1, 2, 1 and leave in the order 0, 1, 2.
    // Reversed, with three colours and no corner contacts, car 2 gets 0, car 1 gets 1 and car 0
    // gets 2, the colour not yet worn.
    for (size_t round = 0; round < n; ++round) {
        int pick = -1;
        for (size_t i = 0; i < n; ++i)
            if (!removed[i] && (pick < 0 || degree[i] < degree[static_cast<size_t>(pick)]))
                pick = static_cast<int>(i);
        removed[static_cast<size_t>(pick)] = true;
        order.push_back(pick);
        // Neighbour lists are symmetric. Cars already removed are decremented too, which is
        // harmless because the pick skips them.
        for (int other : touching[static_cast<size_t>(pick)])
            --degree[static_cast<size_t>(other)];
    }
    std::reverse(order.begin(), order.end());

    std::vector<int> used(static_cast<size_t>(paletteSize), 0);
    for (int car : order) {
        // A colour's cost: a touching neighbour wearing it rules it out, a
        // corner neighbour weighs against it, then the colours worn least
        // on the board come first.
        auto cost = [&](int colour) {
            // The weights keep the three concerns apart: a colour worn three times costs 3, with
            // one corner neighbour 1003, with one touching neighbour 1000003. Neighbours not
            // coloured yet hold -1 and match nothing.
            long c = used[static_cast<size_t>(colour)];
            for (int other : touching[static_cast<size_t>(car)])
                if (colours[static_cast<size_t>(other)] == colour)
                    c += 1'000'000;
            for (int other : corners[static_cast<size_t>(car)])
                if (colours[static_cast<size_t>(other)] == colour)
                    c += 1'000;
            return c;
        };
        // The strict comparison leaves ties with the lower index. If touching neighbours wear all
        // colours, the cheapest is still taken, so a small palette can repeat a colour across an
        // edge.
        int best = 0;
        for (int colour = 1; colour < paletteSize; ++colour)
            if (cost(colour) < cost(best))
                best = colour;
        colours[static_cast<size_t>(car)] = best;
        ++used[static_cast<size_t>(best)];
    }
    return colours;
}

}  // namespace velmora
