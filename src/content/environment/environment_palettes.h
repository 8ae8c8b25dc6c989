#pragma once
// The look of each environment skin: ground, lot, roads and their paint,
// kerbs and pavements, the trees and buildings around the lot, and the haze
// far off. A skin change shows at once: green summer town, snow, desert.

#include "platform/core/math.h"

namespace velmora::content {

enum class Flora { Leafy, Snowy, Desert };

struct EnvironmentPalette {
    Color ground, lot, road, paint, kerb, pavement;
    Color trunk, crown, crownTip;
    Color wall[3];
    Color roof, window;
    Color haze;
    Flora flora;
};

inline constexpr EnvironmentPalette kCityPalette{
    {0.44f, 0.72f, 0.34f, 1}, {0.40f, 0.43f, 0.48f, 1},
    {0.24f, 0.25f, 0.28f, 1}, {0.96f, 0.96f, 0.92f, 1},
    {0.80f, 0.80f, 0.78f, 1}, {0.70f, 0.70f, 0.68f, 1},
    {0.45f, 0.30f, 0.18f, 1}, {0.26f, 0.62f, 0.26f, 1},
    {0.40f, 0.76f, 0.30f, 1}, {{0.95f, 0.86f, 0.68f, 1}, {0.86f, 0.52f, 0.42f, 1}, {0.62f, 0.76f, 0.88f, 1}},
    {0.42f, 0.30f, 0.28f, 1}, {0.30f, 0.44f, 0.58f, 1},
    {0.62f, 0.78f, 0.92f, 1}, Flora::Leafy};

inline constexpr EnvironmentPalette kSnowPalette{
    {0.93f, 0.95f, 0.99f, 1}, {0.54f, 0.59f, 0.67f, 1},
    {0.30f, 0.33f, 0.39f, 1}, {0.98f, 0.90f, 0.40f, 1},
    {0.88f, 0.90f, 0.94f, 1}, {0.82f, 0.86f, 0.92f, 1},
    {0.38f, 0.26f, 0.18f, 1}, {0.14f, 0.40f, 0.30f, 1},
    {0.96f, 0.98f, 1.00f, 1}, {{0.78f, 0.36f, 0.30f, 1}, {0.92f, 0.84f, 0.66f, 1}, {0.46f, 0.58f, 0.70f, 1}},
    {0.96f, 0.97f, 1.00f, 1}, {1.00f, 0.86f, 0.50f, 1},
    {0.80f, 0.86f, 0.94f, 1}, Flora::Snowy};

inline constexpr EnvironmentPalette kDesertPalette{
    {0.93f, 0.80f, 0.55f, 1}, {0.58f, 0.52f, 0.46f, 1},
    {0.36f, 0.32f, 0.29f, 1}, {0.98f, 0.96f, 0.88f, 1},
    {0.86f, 0.78f, 0.62f, 1}, {0.82f, 0.70f, 0.52f, 1},
    {0.50f, 0.38f, 0.22f, 1}, {0.36f, 0.58f, 0.26f, 1},
    {0.52f, 0.70f, 0.30f, 1}, {{0.92f, 0.74f, 0.52f, 1}, {0.84f, 0.58f, 0.40f, 1}, {0.96f, 0.90f, 0.78f, 1}},
    {0.70f, 0.42f, 0.28f, 1}, {0.30f, 0.40f, 0.46f, 1},
    {0.96f, 0.86f, 0.68f, 1}, Flora::Desert};

}  // namespace velmora::content
