#pragma once
// Texts rendered with SDL2_ttf in the UI fonts, one texture per distinct text,
// font, size, weight, outline, wrap width and alignment, kept while it is
// drawn and dropped a little after it stops being drawn (a counter that
// changes every frame does not pile up textures).

#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/desktop/font_set.h"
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

    struct Style {
        FontRole font = FontRole::Body;
        int pixelSize = 16;
        bool bold = false;
        // Draws the glyphs' outline only, this many pixels wide.
        int outline = 0;
        // Pixels; 0 for no wrapping but at line breaks.
        int wrapWidth = 0;
        TextAlign align = TextAlign::Left;
    };

    explicit TextCache(FontSet& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text (white on clear; alpha carries the glyphs), or null
    // for an empty text.
    const Texture* Get(const std::string& text, const Style& style);
    // Ends a frame: drops the textures not drawn for kKeepFrames frames.
    void EndFrame();
    size_t size() const { return textures_.size(); }
    FontSet& fonts() { return fonts_; }

  private:
    using Key = std::tuple<std::string, int, int, bool, int, int, int>;
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Texture texture;
        long lastUsed = 0;
    };

    FontSet& fonts_;
    std::unordered_map<Key, Entry, KeyHash> textures_;
    long frame_ = 0;
};

}  // namespace velmora::desktop
