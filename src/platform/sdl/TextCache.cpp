/*
 * Rasterises text lines into textures and breaks text into lines, remembering both results. Get
 * and MeasureWidth take their fonts from Font, and Wrap measures through BreakLines on a miss.
 * frame_ stamps each texture as it is used, and NextFrame compares those stamps to decide what to
 * release, so it has to be called once per frame.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace eng {
namespace {

// Release is checked every 60 frames, so a texture goes after 181 to 240 frames without use.
constexpr uint64_t kKeepFrames = 180;

// One byte per channel, so different colours give different keys: opaque red is 0xFF0000FF.
uint32_t Pack(SDL_Color c) {
    return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (!TTF_WasInit()) TTF_Init();
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize) {
    // Clamped before the lookup, so sizes 2 and 3 share the font of size 4.
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font && !fontMissingLogged_) {
        Log::Debug("The window cannot open the font " + fontPath_ + ": " + TTF_GetError());
        fontMissingLogged_ = true;
    }
    // A failed open is stored as null too, so the file is not tried again for this size.
    fonts_[pixelSize] = font;
    return font;
}

// The returned pointer survives later insertions, as std::map does not move its nodes, but
// NextFrame may release the entry.
const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, SDL_Color colour) {
    if (text.empty()) return nullptr;
    Key key{text, pixelSize, Pack(colour)};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (!surface) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.width = surface->w;
    e.height = surface->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!e.texture) return nullptr;
    ++rasterised_;
    return &entries_.emplace(std::move(key), e).first->second;
}

int TextCache::MeasureWidth(const std::string& text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    int w = 0, h = 0;
    if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

int TextCache::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    // Without a font the pixel size stands in, so layout still gets a line height.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

const std::vector<std::string>& TextCache::Wrap(const std::string& text, int pixelSize,
                                                int maxWidth) {
    // The width takes the colour's place in the key; negative widths count as 0.
    Key key{text, pixelSize, uint32_t(std::max(0, maxWidth))};
    auto it = wraps_.find(key);
    if (it != wraps_.end()) return it->second;
    // Clearing invalidates references handed out by earlier calls. It happens before the
    // insertion, so the result returned here stays valid.
    if (wraps_.size() > 4096) wraps_.clear();
    return wraps_.emplace(std::move(key), BreakLines(text, pixelSize, maxWidth)).first->second;
}

std::vector<std::string> TextCache::BreakLines(const std::string& text, int pixelSize,
                                               int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets text that is empty or ends in a newline yield a last empty line: "a\n" gives "a"
    // and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        std::string line;
        size_t pos = 0;
        while (pos < paragraph.size()) {
            size_t space = paragraph.find(' ', pos);
            std::string word =
                paragraph.substr(pos, space == std::string::npos ? space : space - pos);
            std::string candidate = line.empty() ? word : line + " " + word;
            // If five characters fit, "aa bb cc" grows to "aa bb", finds "aa bb cc" too wide,
            // stores "aa bb" and starts again with "cc". An empty line accepts its first word at
            // any width.
            if (!line.empty() && MeasureWidth(candidate, pixelSize) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = std::move(candidate);
            }
            pos = space == std::string::npos ? paragraph.size() : space + 1;
        }
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void TextCache::NextFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // An entry does not own its texture, so the texture is destroyed before the entry is erased.
    std::erase_if(entries_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace eng
