#pragma once
// The UI fonts opened with SDL2_ttf, one file per font role, each opened once
// per pixel size, weight and outline. Needs no GPU, so tests measure texts
// with it exactly as the screen draws them.

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/text_fit.h"

namespace velmora::desktop {

struct FontFiles {
    std::filesystem::path body, display, icons;

    // The bundled fonts of an assets folder's fonts/ directory.
    static FontFiles InDirectory(const std::filesystem::path& fontsDirectory);
};

class FontSet : public TextMeasure {
  public:
    // A font file that cannot be opened stops the program with its path.
    explicit FontSet(FontFiles files);
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Null only when SDL_ttf cannot open the size (the file was checked).
    TTF_Font* Font(FontRole role, int pixelSize, bool bold, int outlinePixels);

    Vec2 Measure(const std::string& text, FontRole font, bool bold, int pixelSize,
                 int outlinePixels) override;

  private:
    using Key = std::tuple<int, int, bool, int>;
    std::array<std::filesystem::path, 3> files_;
    std::map<Key, TTF_Font*> fonts_;
};

}  // namespace velmora::desktop
