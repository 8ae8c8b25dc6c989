/*
 * Hands out fixed lists of colours for car bodies, clothes and skin. Each list is a static inside
 * its function, made on the first call and constant after that, so the returned reference stays
 * valid while the program runs. CharacterLook picks clothes and skin by index, so reordering those
 * lists changes how the people look.
 */
#include "content/traffic/palettes.h"

namespace velmora::content {

const std::vector<Color>& CarPalette(const std::string& carSkin) {
    // Fresh toy colours.
    static const std::vector<Color> classic = {
        {0.93f, 0.22f, 0.20f, 1}, {1.00f, 0.56f, 0.10f, 1}, {1.00f, 0.84f, 0.16f, 1},
        {0.34f, 0.80f, 0.28f, 1}, {0.10f, 0.72f, 0.72f, 1}, {0.22f, 0.46f, 0.96f, 1},
        {0.62f, 0.36f, 0.92f, 1}, {1.00f, 0.46f, 0.72f, 1}, {0.50f, 0.78f, 1.00f, 1}};
    // Deep racing colours.
    static const std::vector<Color> sport = {
        {0.86f, 0.06f, 0.14f, 1}, {0.04f, 0.56f, 0.30f, 1}, {0.10f, 0.30f, 1.00f, 1},
        {0.13f, 0.13f, 0.15f, 1}, {0.76f, 0.78f, 0.82f, 1}, {0.62f, 0.90f, 0.10f, 1},
        {0.90f, 0.14f, 0.66f, 1}, {1.00f, 0.44f, 0.00f, 1}, {0.00f, 0.76f, 0.92f, 1}};
    // Cab liveries of many cities.
    static const std::vector<Color> taxi = {{1.00f, 0.80f, 0.10f, 1}, {0.14f, 0.14f, 0.15f, 1},
                                            {0.95f, 0.95f, 0.93f, 1}, {0.20f, 0.66f, 0.36f, 1},
                                            {0.40f, 0.70f, 0.96f, 1}, {0.62f, 0.12f, 0.16f, 1},
                                            {1.00f, 0.50f, 0.10f, 1}, {0.96f, 0.88f, 0.62f, 1}};
    if (carSkin == "sport")
        return sport;
    if (carSkin == "taxi")
        return taxi;
    // Every name other than the two above ends here, so an unknown skin still gets a usable
    // palette.
    return classic;
}

const std::vector<Color>& ClothesColours() {
    // The length may change freely, since CharacterLook takes its index modulo the size, but the
    // list must not become empty.
    static const std::vector<Color> clothes = {
        {0.16f, 0.22f, 0.42f, 1}, {0.46f, 0.30f, 0.20f, 1}, {0.44f, 0.48f, 0.20f, 1},
        {0.50f, 0.16f, 0.26f, 1}, {0.36f, 0.40f, 0.46f, 1}, {0.70f, 0.62f, 0.46f, 1},
        {0.40f, 0.26f, 0.46f, 1}, {0.10f, 0.36f, 0.36f, 1}, {0.30f, 0.40f, 0.60f, 1}};
    return clothes;
}

const std::vector<Color>& SkinTones() {
    static const std::vector<Color> tones = {{0.98f, 0.82f, 0.68f, 1},
                                             {0.86f, 0.64f, 0.46f, 1},
                                             {0.62f, 0.42f, 0.28f, 1},
                                             {0.42f, 0.28f, 0.18f, 1}};
    return tones;
}

}  // namespace velmora::content
