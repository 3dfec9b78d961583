/*
 * Paints a scene's canvases with SDL, in sorting order and each tree from parent to child, so
 * children cover their parents. Draw stores the atlas, screen height, scale and tick count that
 * the other methods read, so these hold for the frame being drawn. DrawTree hands the clip down by
 * value and DrawObject passes each enabled component to the method for its kind. Rectangles go
 * through ToTopLeft before painting, and text textures come from the shared TextCache.
 */
#include "platform/sdl/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace eng {
namespace {

constexpr float kCornerRadius = 8.0f;  // canvas units

Uint8 Channel(float v) {
    // Clamped first, since a value above 1 would not fit the byte. Adding 0.5 rounds to nearest:
    // 0.5 becomes 128.
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToColour(const glm::vec4& c, float tint = 1.0f) {
    // The tint leaves alpha alone, so a pressed button gets darker but not more transparent.
    return {Channel(c.x * tint), Channel(c.y * tint), Channel(c.z * tint), Channel(c.w)};
}

SDL_Rect Intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    // No clip means no limit yet, so the new rectangle is the whole answer.
    if (!a) return b;
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&*a, &b, &out);
    return out;
}

// The first `count` code points of s (a caret index into text).
std::string Prefix(const std::string& s, int count) {
    size_t i = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are not counted, so the cut never
    // splits a character. For "aéb" and a count of 2 it stops at byte 3, before the b. A count
    // past the end gives the whole text.
    for (int n = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == count) break;
    return s.substr(0, i);
}

constexpr SDL_Color kTrack{60, 64, 78, 230};
constexpr SDL_Color kAccent{88, 170, 96, 255};
constexpr SDL_Color kKnob{250, 250, 250, 255};
constexpr SDL_Color kFieldFill{250, 250, 252, 255};
constexpr SDL_Color kFieldText{30, 30, 36, 255};
constexpr SDL_Color kPlaceholder{140, 140, 150, 255};

// "UI/Icons/Coin" shows as "Coin".
std::string ShortName(const std::string& sprite) {
    size_t slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

// Dark writing on light fills and light writing on dark ones.
SDL_Color Contrasting(const glm::vec4& fill) {
    // The weights follow how bright each channel looks: pure green gives 0.587 and gets dark
    // writing, pure red 0.299 and gets light.
    float luma = 0.299f * fill.x + 0.587f * fill.y + 0.114f * fill.z;
    return luma > 0.55f ? SDL_Color{40, 40, 48, 200} : SDL_Color{245, 245, 245, 210};
}

}  // namespace

CanvasPainter::CanvasPainter(SDL_Renderer* renderer, TextCache& texts)
    : renderer_(renderer), texts_(texts), shapes_(renderer), sprites_(renderer) {}

int CanvasPainter::Draw(const Scene& scene, const SpriteAtlas& atlas, int, int height) {
    atlas_ = &atlas;
    screenHeight_ = float(height);
    scale_ = Canvas::ScaleFactor();
    widgets_ = 0;
    ticks_ = SDL_GetTicks();
    std::vector<Canvas*> canvases;
    // A canvas inside another is left out here because DrawTree reaches it through the outer one;
    // listing it would paint it twice.
    for (Canvas* c : scene.FindComponents<Canvas>())
        if (c->enabled() && c->InView() && !Canvas::Of(c->object()->parent()))
            canvases.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order the scene returned them in from
    // frame to frame.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        c->ScreenRect();
        DrawTree(*c->object(), std::nullopt);
    }
    // The clip is renderer state; left set, it would cut whatever is drawn after the canvases.
    SetClip(std::nullopt);
    return widgets_;
}

void CanvasPainter::DrawTree(Object& o, std::optional<SDL_Rect> clip) {
    if (!o.activeInHierarchy()) return;
    auto rect = RectTransform::ScreenRectOf(&o);
    // Without a rectangle the object is skipped together with everything below it.
    if (!rect) return;
    SDL_FRect r = ToTopLeft(*rect);
    // Set again for every object, since the subtree of an earlier sibling may have left a narrower
    // clip behind.
    SetClip(clip);
    DrawObject(o, r);
    // Narrowed only after the object itself is drawn, so a viewport clips its children and not its
    // own picture.
    if (ClipsChildren(o))
        clip = Intersect(clip, SDL_Rect{int(std::floor(r.x)), int(std::floor(r.y)),
                                        int(std::ceil(r.w)), int(std::ceil(r.h))});
    for (size_t i = 0; i < o.childCount(); ++i) DrawTree(*o.child(i), clip);
}

// A scroll view's viewport clips what lies in it: the object with the ScrollRect when its
// viewport is empty, else the object its viewport path names.
bool CanvasPainter::ClipsChildren(const Object& o) {
    if (auto* own = o.GetComponent<ScrollRect>(); own && own->viewport.empty()) return true;
    // The viewport may lie several levels below its scroll view, so the search goes on up to the
    // root. An ancestor whose viewport is another object does not end it, which keeps nested
    // scroll views working.
    for (const Object* up = o.parent(); up; up = up->parent())
        if (auto* sr = up->GetComponent<ScrollRect>())
            if (!sr->viewport.empty() && up->Find(sr->viewport) == &o) return true;
    return false;
}

void CanvasPainter::DrawObject(Object& o, const SDL_FRect& r) {
    float tint = 1.0f;
    // DrawTree has already found this rectangle, so it exists. The unflipped one is passed because
    // the pointer is tested against it, and the tint reaches images only, not text.
    if (o.GetComponent<Button>()) tint = ButtonTint(o, *RectTransform::ScreenRectOf(&o));
    // Components paint in their order on the object, so a later one covers an earlier one.
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(*image, r, tint);
        else if (auto* text = dynamic_cast<const Text*>(c.get()))
            DrawText(*text, r);
        else if (auto* slider = dynamic_cast<const Slider*>(c.get()))
            DrawSlider(*slider, r);
        else if (auto* toggle = dynamic_cast<const Toggle*>(c.get()))
            DrawToggle(*toggle, r);
        else if (auto* field = dynamic_cast<const InputField*>(c.get()))
            DrawInputField(*field, r, o.GetComponent<Image>() != nullptr);
        else
            continue;
        // Counts components of the painted kinds, even one that ends up drawing nothing, such as a
        // fully transparent image.
        ++widgets_;
    }
}

float CanvasPainter::ButtonTint(Object& o, const Rect& screenRect) const {
    auto* button = o.GetComponent<Button>();
    // Tested first, so a disabled button shows no reaction to the pointer.
    if (!button->interactable) return 0.6f;
    if (!screenRect.Contains(pointer_)) return 1.0f;
    return pressed_ ? 0.72f : 0.9f;
}

void CanvasPainter::DrawImage(const Image& image, const SDL_FRect& r, float tint) {
    if (image.color.w <= 0.0f) return;
    // Falls through to the labelled rectangle when the sprite has no picture or could not be
    // drawn.
    if (!image.sprite.empty() && DrawSprite(image, r, tint)) return;
    DrawLabelledRect(image, r, tint);
}

bool CanvasPainter::DrawSprite(const Image& image, const SDL_FRect& r, float tint) {
    const SpriteAtlas::Sprite* sprite = atlas_ ? atlas_->Find(image.sprite) : nullptr;
    if (sprite) {
        SpriteDrawer::Look look{ToColour(image.color, tint), image.fillAmount, image.stretch,
                                scale_};
        if (sprites_.Draw(*atlas_, *sprite, r, look)) return true;
    }
    // insert reports true only for a new name, so a missing picture is logged once and not on
    // every frame.
    if (missing_.insert(image.sprite).second) Log::Debug("No picture for sprite " + image.sprite);
    return false;
}

// A plain colour, and for a sprite without a picture its short name on it.
void CanvasPainter::DrawLabelledRect(const Image& image, const SDL_FRect& r, float tint) {
    SDL_FRect fill = r;
    // The fill shrinks from the right: 0.25 of a width of 200 leaves 50 at the left edge. The
    // label below is still centred on the full rectangle.
    fill.w *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill.w <= 0 || fill.h <= 0) return;
    shapes_.FillRoundedRect(fill, kCornerRadius * scale_, ToColour(image.color, tint));
    if (image.sprite.empty()) return;
    // The label takes 30% of the height, at most 18 canvas units and at least 8 pixels. At scale
    // 1, a height of 40 gives 12 and one of 100 gives 18.
    int px = std::max(8, int(std::lround(std::min(r.h * 0.3f, 18.0f * scale_))));
    const std::string name = ShortName(image.sprite);
    auto* entry = texts_.Get(name, px, Contrasting(image.color));
    if (!entry || entry->width > r.w) return;  // no room: the colour alone says enough
    SDL_FRect dst{r.x + (r.w - float(entry->width)) * 0.5f,
                  r.y + (r.h - float(entry->height)) * 0.5f, float(entry->width),
                  float(entry->height)};
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

void CanvasPainter::DrawText(const Text& text, const SDL_FRect& r) {
    if (text.text.empty() || text.color.w <= 0.0f) return;
    int px = std::max(4, int(std::lround(float(text.fontSize) * scale_)));
    const auto& lines = texts_.Wrap(text.text, px, int(std::ceil(r.w)));
    float lineHeight = float(texts_.LineHeight(px));
    float block = lineHeight * float(lines.size());
    glm::vec2 align = text.AlignmentPoint();
    // align.y runs upwards, with 1 at the top, hence the 1 minus. With a height of 100 and a block
    // of 40, 1 gives an offset of 0, 0.5 gives 30 and 0 gives 60. A block taller than the
    // rectangle makes the offset negative and sticks out.
    float y = r.y + (r.h - block) * (1.0f - align.y);
    SDL_Color c = ToColour(text.color);
    for (const std::string& line : lines) {
        float w = float(texts_.MeasureWidth(line, px));
        // Each line is placed by its own width, so centred and right-aligned text works with lines
        // of unequal length.
        DrawLine(line, px, c, r.x + (r.w - w) * align.x, y);
        y += lineHeight;
    }
}

// A track across the middle of the rectangle, filled up to the value, with a round knob.
void CanvasPainter::DrawSlider(const Slider& slider, const SDL_FRect& r) {
    float h = std::max(4.0f, r.h * 0.3f);
    SDL_FRect track{r.x, r.y + (r.h - h) * 0.5f, r.w, h};
    shapes_.FillRoundedRect(track, h * 0.5f, kTrack);
    // Clamped so that a value outside the range cannot push the knob off the track.
    float v = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    SDL_FRect fill{track.x, track.y, track.w * v, track.h};
    if (fill.w > 0) shapes_.FillRoundedRect(fill, h * 0.5f, slider.interactable ? kAccent : kTrack);
    // A height of 40 gives a track of 12 and a knob size of 18. The track height wins only below
    // about 9 pixels, where the track is held at its minimum of 4.
    float knob = std::max(h, r.h * 0.45f);
    shapes_.FillCircle(track.x + track.w * v, r.y + r.h * 0.5f, knob, kKnob);
}

// A check box at the left of the rectangle, ticked (filled) when on.
void CanvasPainter::DrawToggle(const Toggle& toggle, const SDL_FRect& r) {
    // The box stops growing at 40 canvas units, so a tall row keeps a normal box, centred
    // vertically.
    float side = std::min(r.h, 40.0f * scale_);
    SDL_FRect box{r.x, r.y + (r.h - side) * 0.5f, side, side};
    shapes_.FillRoundedRect(box, side * 0.2f, kFieldFill);
    shapes_.OutlineRect(box, std::max(1.0f, 2.0f * scale_), kTrack);
    if (!toggle.isOn()) return;
    // Taken off on both sides: a box of 40 gets a mark of 22.4, starting 8.8 in.
    float inset = side * 0.22f;
    shapes_.FillRoundedRect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset},
                            side * 0.12f, toggle.interactable ? kAccent : kTrack);
}

// The text (or the placeholder) left-aligned inside the field, clipped to it, with a caret
// blinking at the caret position while the field has the keyboard.
void CanvasPainter::DrawInputField(const InputField& field, const SDL_FRect& r,
                                   bool hasBackground) {
    // An Image on the same object serves as the background, and a fill here could cover it.
    if (!hasBackground) shapes_.FillRoundedRect(r, kCornerRadius * scale_, kFieldFill);
    int px = std::max(8, int(std::lround(std::min(r.h * 0.55f, 28.0f * scale_))));
    float pad = 10.0f * scale_;
    float lineH = float(texts_.LineHeight(px));
    float y = r.y + (r.h - lineH) * 0.5f;
    // The clip lies half a pad inside each side, while the text starts a full pad in, which leaves
    // room for a caret at position 0.
    SDL_Rect inner{int(r.x + pad * 0.5f), int(r.y), int(std::max(0.0f, r.w - pad)), int(r.h)};
    SDL_Rect previous;
    // SDL returns an empty rectangle when clipping is off, and intersecting with that would hide
    // the text, so the flag tells the two cases apart.
    bool hadClip = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &previous);
    // Combined with the clip already set, so a field half scrolled out of its viewport does not
    // write outside it.
    SDL_Rect clip = Intersect(hadClip ? std::optional<SDL_Rect>(previous) : std::nullopt, inner);
    SDL_RenderSetClipRect(renderer_, &clip);
    bool empty = field.text().empty();
    // A focused field drops its placeholder even while empty, leaving just the caret.
    if (!empty || !field.isFocused())
        DrawLine(empty ? field.placeholder : field.text(), px, empty ? kPlaceholder : kFieldText,
                 r.x + pad, y);
    // Half a second on, half a second off: at 1200 ms the division gives 2 and the caret shows, at
    // 1700 ms it gives 3 and it does not.
    if (field.isFocused() && (ticks_ / 500) % 2 == 0) {
        float x =
            r.x + pad + float(texts_.MeasureWidth(Prefix(field.text(), field.caretPosition()), px));
        shapes_.FillRect({x, y + lineH * 0.1f, std::max(1.0f, 2.0f * scale_), lineH * 0.8f},
                         kFieldText);
    }
    // Puts back the clip DrawTree set, as later components of this object rely on it.
    SDL_RenderSetClipRect(renderer_, hadClip ? &previous : nullptr);
}

void CanvasPainter::DrawLine(const std::string& line, int px, SDL_Color c, float x, float y) {
    auto* entry = texts_.Get(line, px, c);
    if (!entry) return;
    // Placed on whole pixels, since a texture copied at a fractional position would be resampled
    // and look blurred.
    SDL_FRect dst{std::round(x), std::round(y), float(entry->width), float(entry->height)};
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

void CanvasPainter::SetClip(const std::optional<SDL_Rect>& clip) {
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

SDL_FRect CanvasPainter::ToTopLeft(const Rect& r) const {
    // Relies on the screen height that Draw stored for this frame.
    Rect t = r.FromTop(screenHeight_);
    return {t.x, t.y, t.width, t.height};
}

}  // namespace eng
