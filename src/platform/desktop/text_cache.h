#pragma once
// Texts rendered with SDL2_ttf in the bundled font, one texture per distinct
// text, size, weight, wrap width and alignment, kept while it is drawn and
// dropped a little after it stops being drawn (a counter that changes every
// frame does not pile up textures).

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/desktop/gl.h"

namespace velmora::desktop {

enum class TextAlign { Left, Center, Right };

class TextCache {
  public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 320;
    // Frames a text stays cached after it was last drawn.
    static constexpr int kKeepFrames = 90;

    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;  // pixels
    };

    // A font file that cannot be opened stops the program with its path.
    explicit TextCache(std::filesystem::path fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text (white on clear; alpha carries the glyphs), or null
    // for an empty text. `wrapWidth` in pixels, 0 for no wrapping but at
    // line breaks.
    const Texture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
    // Ends a frame: drops the textures not drawn for kKeepFrames frames.
    void EndFrame();
    size_t size() const { return textures_.size(); }

  private:
    using Key = std::tuple<std::string, int, bool, int, int>;
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Texture texture;
        long lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold);

    std::filesystem::path fontFile_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<Key, Entry, KeyHash> textures_;
    long frame_ = 0;
};

}  // namespace velmora::desktop
