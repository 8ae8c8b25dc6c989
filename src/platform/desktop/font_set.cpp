/*
 * Opens fonts on demand and keeps them by role, pixel size, weight and outline until the set is
 * destroyed. Measure goes through the same Font lookup that hands fonts out, so both use the same
 * settings.
 */
#include "platform/desktop/font_set.h"

#include <algorithm>
#include <sstream>

#include "platform/core/check.h"

namespace velmora::desktop {

FontFiles FontFiles::InDirectory(const std::filesystem::path& dir) {
    return {dir / "DejaVuSans.ttf", dir / "Comfortaa-Bold.ttf", dir / "MaterialIcons-Regular.ttf"};
}

// files_ is indexed by the role's number, so its order must match FontRole. Opening each file at
// 16 pixels finds a bad one at the start.
FontSet::FontSet(FontFiles files)
    : files_{std::move(files.body), std::move(files.display), std::move(files.icons)} {
    VELMORA_CHECK(TTF_WasInit() || TTF_Init() == 0, std::string("SDL_ttf does not start: ") + TTF_GetError());
    for (int role = 0; role < 3; ++role) {
        const std::filesystem::path& file = files_[static_cast<size_t>(role)];
        VELMORA_CHECK(Font(static_cast<FontRole>(role), 16, false, 0) != nullptr,
                      file.string() + ": cannot open the UI font: " + TTF_GetError());
    }
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

TTF_Font* FontSet::Font(FontRole role, int pixelSize, bool bold, int outlinePixels) {
    // The display face is bold already; the icon font has no bold.
    bold = bold && role == FontRole::Body;
    const Key key{static_cast<int>(role), pixelSize, bold, outlinePixels};
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(files_[static_cast<size_t>(role)].c_str(), pixelSize);
    // A failure is not stored, so the next request tries again.
    if (!font)
        return nullptr;
    if (bold)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outlinePixels > 0)
        TTF_SetFontOutline(font, outlinePixels);
    // The set keeps ownership: callers must not close the font, and a style changed on it would
    // show for later users of the same key.
    fonts_[key] = font;
    return font;
}

Vec2 FontSet::Measure(const std::string& text, FontRole role, bool bold, int pixelSize, int outlinePixels) {
    TTF_Font* font = Font(role, pixelSize, bold, outlinePixels);
    if (!font || text.empty())
        return Vec2(0);
    int widest = 0, lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line); ++lines) {
        int w = 0, h = 0;
        // An empty line adds no width but still counts for the height.
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
    }
    // The first line takes the font's height, each further one the line skip: three lines with
    // height 20 and skip 24 give 68.
    const int height = TTF_FontHeight(font) + (std::max(lines, 1) - 1) * TTF_FontLineSkip(font);
    return Vec2(static_cast<float>(widest), static_cast<float>(height));
}

}  // namespace velmora::desktop
