/*
 * Looks a text up by its content and normalised style and, on a miss, renders it in white, uploads
 * it as a texture and keeps it. Each hit stamps the entry with the current frame number, which
 * EndFrame advances before it drops entries gone stale. Creating, evicting and destroying all call
 * OpenGL, so the context must be current, in the destructor too.
 */
#include "platform/desktop/text_cache.h"

#include <algorithm>
#include <functional>

#include "platform/core/log.h"

namespace velmora::desktop {

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(std::get<0>(k));
    for (int v : {std::get<1>(k), std::get<2>(k), std::get<3>(k) ? 1 : 0, std::get<4>(k), std::get<5>(k),
                  std::get<6>(k)})
        h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
}

TextCache::TextCache(FontSet& fonts) : fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : textures_)
        glDeleteTextures(1, &entry.texture.id);
}

const TextCache::Texture* TextCache::Get(const std::string& text, const Style& style) {
    if (text.empty())
        return nullptr;
    // Clamped before the key is built, so sizes 320 and 500 share one entry.
    const int pixelSize = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
    const int wrapWidth = std::max(style.wrapWidth, 0);
    Key key{text,      static_cast<int>(style.font), pixelSize, style.bold, std::max(style.outline, 0),
            wrapWidth, static_cast<int>(style.align)};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.texture;
    }
    TTF_Font* font = fonts_.Font(style.font, pixelSize, style.bold, std::max(style.outline, 0));
    if (!font)
        return nullptr;
    // Alignment is a setting of the font, not an argument of the render call, so it is set before
    // each render.
    TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : style.align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                     : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapWidth));
    if (!rendered) {
        Log::Warning(std::string("cannot draw the text \"") + text + "\": " + TTF_GetError());
        return nullptr;
    }
    // Bytes in R, G, B, A order, as GL_RGBA with GL_UNSIGNED_BYTE reads them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return nullptr;
    Texture t;
    t.width = rgba->w;
    t.height = rgba->h;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL's pitch counts bytes and may include padding, while GL wants pixels: a pitch of 512 is
    // 128 pixels. It goes back to 0 below because the setting would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // Map nodes do not move on a rehash, so the returned pointer holds through further Get calls,
    // until EndFrame drops the entry.
    auto inserted = textures_.emplace(std::move(key), Entry{t, frame_}).first;
    return &inserted->second.texture;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A text last used in frame 10 survives at frame 100 (90 is not above 90) and goes at 101.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.texture.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora::desktop
