/*
 * Draws sprites, glows, dots, fills and texts through SDL. Most draw calls build a DrawOp and pass
 * it to Emit, which executes it at once or, while a backdrop is recording, stores it for later.
 * Filled sprites are the exception: they end any recording and go to SDL as triangles. Art comes
 * from caches keyed by name and pixel size. On a software renderer some ops write straight into
 * the target surface, after flushing what SDL has queued so that the order holds. EndFrame
 * advances frame_, the clock that dates cache entries, and evicts old ones; recorded ops point
 * into those caches, so it plays them first.
 */
#include "engine/sdl/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/sdl/Shapes.h"

namespace engine::sdl {
namespace {

constexpr int kMaxArt = 1024;           // larger boxes stretch a picture of this size
constexpr long long kKeepFrames = 300;  // textures unused this long are dropped

// Rounds to nearest after clamping: 0.5 gives 127.5, which becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0F)); }

// A length in whole pixels, at least one.
int Whole(float pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

// A texture copied over dst, tinted.
DrawOp CopyOp(SDL_Texture* texture, const PixelRect& dst, Color tint) {
  DrawOp op;
  op.kind = DrawOp::Kind::Copy;
  op.texture = texture;
  op.dst[0] = dst.x;
  op.dst[1] = dst.y;
  op.dst[2] = dst.w;
  op.dst[3] = dst.h;
  op.rgba[0] = ToByte(tint.r);
  op.rgba[1] = ToByte(tint.g);
  op.rgba[2] = ToByte(tint.b);
  op.rgba[3] = ToByte(tint.a);
  return op;
}

// The largest rectangle of the given proportions centred inside box.
PixelRect Fit(const PixelRect& box, float aspect) {
  // A degenerate box or proportion comes back unchanged, which also keeps the division below away
  // from zero.
  if (aspect <= 0 || box.w <= 0 || box.h <= 0) return box;
  // Tries the full width first and falls back to the full height. A 100 x 50 box with aspect 1
  // gives h = 100, too tall, so the result is 50 x 50 shifted right by 25.
  float w = box.w;
  float h = w / aspect;
  if (h > box.h) {
    h = box.h;
    w = h * aspect;
  }
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

// The light glow's art and the missing sprite's checker, cached with the sprites under names no
// sprite has.
const std::string kGlow = "(glow)";
const std::string kMissing = "(missing)";

// erase returns the next iterator, so the loop never steps from an erased entry. An entry exactly
// kKeepFrames old stays.
template <class Cache>
void Evict(Cache& cache, long long frame) {
  for (auto it = cache.begin(); it != cache.end();)
    it = frame - it->second.lastUsed > kKeepFrames ? cache.erase(it) : std::next(it);
}

}  // namespace

namespace {

// The window's own pixel layout with an alpha channel: art in it is copied to the window without
// a conversion per pixel, which the software renderer's copies are much faster for. Surfaces drawn
// offscreen are RGBA already.
Uint32 TextureFormatFor(SDL_Renderer* renderer) {
  // A renderer made for a surface has no window, so it gets the RGBA layout.
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window == nullptr) return SDL_PIXELFORMAT_RGBA32;
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  // The window formats without alpha keep red, green and blue in the same places as their partners
  // with alpha, so only the unused byte differs.
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) return SDL_PIXELFORMAT_ARGB8888;
  if (format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888) return SDL_PIXELFORMAT_ABGR8888;
  return SDL_PIXELFORMAT_RGBA32;
}

// A failed query counts as not software, which turns off the direct pixel paths.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// Members are initialised in the order the class declares them, so textureFormat_ and software_
// must stay declared before texts_ and turned_, which are built from them. The uploads in the body
// need renderer_ and textureFormat_ as well.
Painter::Painter(SDL_Renderer* renderer, const SpriteBook& sprites, Fonts& fonts)
    : renderer_(renderer),
      sprites_(sprites),
      fonts_(fonts),
      textureFormat_(TextureFormatFor(renderer)),
      software_(IsSoftware(renderer)),
      texts_(renderer, textureFormat_, fonts, software_),
      turned_(renderer, textureFormat_) {
  // SDL's default draw mode overwrites, so without this a translucent SDL fill would come out
  // opaque.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  placeholder_ = Upload(PlaceholderChecker());
  // Nearest scaling keeps the checker's squares sharp when this small texture is stretched over a
  // large box.
  if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
  // An opaque white texture takes on any tint; it stands for the empty sprite name when the
  // rectangle is turned or partly filled.
  Picture white(4, 4);
  std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
  white_ = Upload(white);
  // One 32 x 32 circle serves every DrawDot radius by being stretched.
  ShapeDef dot;
  dot.kind = ShapeKind::Circle;
  dot_ = Upload(RasterizeShape(dot, 32, 32));
}

Painter::~Painter() = default;

int Painter::outputWidth() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Painter::outputHeight() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// Rounds a length up to a step of a 10% ladder starting at 16, so nearby sizes share art. For 100
// pixels, log(6.25) / log(1.1) is about 19.2, so k = 20 and 16 * 1.1^20 = 107.6 gives 108. Up to
// 16 pixels each whole size is its own step, and the result never exceeds kMaxArt.
int Painter::Bucket(float pixels) {
  // Written as a negation so that NaN lands here too.
  if (!(pixels > 0)) return 1;
  if (pixels <= 16) return static_cast<int>(std::ceil(pixels));
  // The small subtraction stops a length lying on a step from being pushed to the next one by
  // rounding error.
  const double k = std::ceil(std::log(pixels / 16.0) / std::log(1.1) - 1e-9);
  return std::min(kMaxArt, static_cast<int>(std::ceil(16.0 * std::pow(1.1, k))));
}

TexturePtr Painter::Upload(const Picture& image) const {
  return UploadTexture(renderer_, textureFormat_, image);
}

// Renders an emoji once per sprite name and keeps its chain of sizes. An empty chain is kept too,
// so a glyph the font cannot draw is tried and logged once. The returned reference survives later
// insertions, because map nodes do not move.
const std::vector<Picture>& Painter::EmojiMips(const SpriteDef& def) {
  auto it = emojiMips_.find(def.name);
  if (it != emojiMips_.end()) return it->second;
  Picture glyph = fonts_.RenderEmoji(def.emoji);
  std::vector<Picture> mips;
  if (glyph.empty()) {
    Log::Warning("sprite \"" + def.name + "\": the emoji font draws nothing for it");
  } else {
    mips = MipChain(TrimTransparent(glyph));
  }
  return emojiMips_.emplace(def.name, std::move(mips)).first->second;
}

// Runs make() only on a miss. The blend mode is set only then and is not part of the key, so a
// name must always be asked for with the same `additive`. An entry is kept even when the upload
// gave no texture, so callers must test it. The reference stays good until EndFrame evicts the
// entry.
template <class Make>
Painter::Cached& Painter::Art(const std::string& name, int width, int height, Make make, bool additive) {
  auto it = spriteCache_.find(std::make_tuple(name, width, height));
  if (it == spriteCache_.end()) {
    Cached c;
    // A software renderer's painter copies plain art itself (an additive one is SDL's to draw).
    c.texture =
        UploadTexture(renderer_, textureFormat_, make(), software_ && !additive ? &c.pixels : nullptr);
    if (additive && c.texture) SDL_SetTextureBlendMode(c.texture.get(), SDL_BLENDMODE_ADD);
    c.width = width;
    c.height = height;
    it = spriteCache_.emplace(std::make_tuple(name, width, height), std::move(c)).first;
  }
  // Hits and new entries alike are dated here; Evict measures age from this value.
  it->second.lastUsed = frame_;
  return it->second;
}

// Chooses the texture for a name and where it lands: white for an empty name, the checker for a
// name that is unknown or has nothing to draw, otherwise cached art of shapes with an optional
// emoji on top. The returned rectangle can be smaller than the box when proportions are kept.
Painter::Sized Painter::SpriteTexture(const std::string& name, const PixelRect& box, bool preserveAspect) {
  if (name.empty()) return {white_.get(), box};
  const SpriteDef* def = sprites_.Find(name);
  if (def == nullptr) {
    // insert reports true only for a name not seen before, which limits the warning to one per
    // name.
    if (missing_.insert(name).second) Log::Warning("sprite \"" + name + "\" is not in sprites.json");
    return Placeholder(box);
  }
  const bool hasShape = def->HasShapes();
  const std::vector<Picture>* mips = def->emoji.empty() ? nullptr : &EmojiMips(*def);
  // An emoji without a picture is treated as no emoji, so a sprite that also has shapes still
  // draws those.
  if (mips != nullptr && mips->empty()) mips = nullptr;
  if (!hasShape && mips == nullptr) return Placeholder(box);
  const float emojiAspect =
      mips != nullptr ? static_cast<float>(mips->front().width) / static_cast<float>(mips->front().height)
                      : 1;
  PixelRect dst = box;
  // An emoji on its own always keeps its proportions; shapes fill the box unless preserveAspect
  // asks otherwise.
  if (!hasShape) {
    dst = Fit(box, emojiAspect);
  } else if (preserveAspect) {
    dst = Fit(box, def->size.x / def->size.y);
  }
  const auto [w, h] = ArtSize(name, std::abs(dst.w), std::abs(dst.h));
  // Art calls this lambda before returning, if at all, so capturing locals by reference is fine.
  const Cached& art = Art(name, w, h, [&] {
    if (!hasShape) return ResizeFromMips(*mips, w, h);
    Picture shape = RasterizeShapes(*def, w, h);
    if (mips != nullptr) {
      // The emoji gets a centred share of the art: at 100 x 100 with a scale of 0.5 its box is 50
      // x 50 at (25, 25), and Fit then narrows that to the glyph's proportions.
      const float s = def->emojiScale;
      const PixelRect inner = Fit({static_cast<float>(w) * (1 - s) / 2, static_cast<float>(h) * (1 - s) / 2,
                                   static_cast<float>(w) * s, static_cast<float>(h) * s},
                                  emojiAspect);
      const Picture glyph = ResizeFromMips(*mips, Whole(inner.w), Whole(inner.h));
      BlendOver(shape, glyph, static_cast<int>(std::lround(inner.x)), static_cast<int>(std::lround(inner.y)));
    }
    return shape;
  });
  if (!art.texture) return {placeholder_.get(), dst};
  return {art.texture.get(), Snapped(dst, w, h), &art};
}

// All undrawable sprites share the art and the exact-size budget of the one name kMissing.
Painter::Sized Painter::Placeholder(const PixelRect& box) {
  const auto [w, h] = ArtSize(kMissing, std::abs(box.w), std::abs(box.h));
  if (w != Whole(std::abs(box.w)) || h != Whole(std::abs(box.h)))
    return {placeholder_.get(), box};  // a size on the move: the small checker, stretched
  const Cached& art = Art(kMissing, w, h, [&] { return PlaceholderChecker(w, h); });
  if (!art.texture) return {placeholder_.get(), Snapped(box, w, h)};
  return {art.texture.get(), Snapped(box, w, h), &art};
}

// Chooses between art of the exact size and the shared bucket size. Each name may start 6 new
// exact sizes per 60-frame window: a sprite growing through 101, 102 and so on gets its own art up
// to 106, and at 107 is drawn from the 108 bucket. Only spriteCache_ is consulted, so asking again
// for a size whose art was not put there spends the budget again.
std::pair<int, int> Painter::ArtSize(const std::string& name, float width, float height) {
  const int exactW = Whole(width);
  const int exactH = Whole(height);
  const int w = Bucket(width);
  const int h = Bucket(height);
  if (w == exactW && h == exactH) return {w, h};
  // Art of exactly the size asked: the software renderer copies unscaled art many times faster than
  // it scales it. A sprite whose size keeps changing (growing in a tween) would need new art every
  // frame: past a few new sizes a second it is drawn from the nearest bucket's art.
  if (spriteCache_.contains(std::make_tuple(name, exactW, exactH))) return {exactW, exactH};
  ExactBudget& budget = exactBudget_[name];
  // The window restarts on the first request after it has run out, not on a fixed beat.
  if (frame_ - budget.since >= kBudgetFrames) budget = {frame_, 0};
  if (budget.made >= kExactPerBudget) return {w, h};
  ++budget.made;
  return {exactW, exactH};
}

// Art of 32 x 32 for a box of 31.7 x 32.2 at (10.4, 7.6) lands at (10, 8) as 32 x 32. Without the
// whole numbers CopyDirectly would refuse the copy.
PixelRect Painter::Snapped(const PixelRect& dst, int artWidth, int artHeight) {
  if (artWidth != Whole(dst.w) || artHeight != Whole(dst.h)) return dst;
  // Whole pixels, so that the copy is unscaled.
  return {std::round(dst.x), std::round(dst.y), static_cast<float>(artWidth), static_cast<float>(artHeight)};
}

void Painter::Clear(Color color) {
  // Drops every clip still pushed, so clips do not carry over a clear.
  clips_.clear();
  ApplyClip();
  DrawOp op;
  op.kind = DrawOp::Kind::Clear;
  op.rgba[0] = ToByte(color.r);
  op.rgba[1] = ToByte(color.g);
  op.rgba[2] = ToByte(color.b);
  // The colour's own alpha is ignored; the background is opaque.
  op.rgba[3] = 255;
  Emit(op);
}

void Painter::BeginBackdrop(Color clear) {
  // A recording left open is played rather than lost.
  if (backdrop_.recording()) FlushBackdrop();
  // Recording must start before Clear, so that the clear is itself the first recorded call.
  if (DirectTarget() != nullptr) backdrop_.Start();
  Clear(clear);
}

void Painter::EndBackdrop() {
  if (!backdrop_.recording()) return;
  SDL_Surface* target = DirectTarget();
  if (target != nullptr) SDL_RenderFlush(renderer_);  // nothing of an earlier layer lands over it later
  // True means there is nothing left to draw; otherwise the recorded calls are played now.
  if (backdrop_.Finish(target)) return;
  PlayRecorded();
  // The surface must hold the whole backdrop before Played is given it.
  if (target != nullptr) SDL_RenderFlush(renderer_);
  backdrop_.Played(target);
}

// The calls are played before Abandon ends the recording. Later draws then execute at once, so the
// drawing order is kept, and EndBackdrop finds nothing to do.
void Painter::FlushBackdrop() {
  if (!backdrop_.recording()) return;
  PlayRecorded();
  backdrop_.Abandon();
}

void Painter::PlayRecorded() {
  for (const DrawOp& op : backdrop_.ops()) Execute(op, true);
  ApplyClip();
}

// Lights and blended fills arrive with op.clip already filled by their callers; the other kinds
// get the current clip here when one is set. A recorded op holds pointers to textures, lights and
// kept pixels, so those cache entries must live until it is played.
void Painter::Emit(DrawOp op) {
  if (!backdrop_.recording()) {
    Execute(op, false);
    return;
  }
  // SDL's calls take the clip of the moment when they are played.
  if (op.kind != DrawOp::Kind::AddLight && op.kind != DrawOp::Kind::BlendFill && !clips_.empty()) {
    op.clipped = true;
    ClipBox(op.clip);
  }
  backdrop_.Add(op);
}

void Painter::Execute(const DrawOp& op, bool ownClip) {
  // These two kinds apply op.clip to the pixels themselves, so SDL's clip does not concern them.
  const bool direct = op.kind == DrawOp::Kind::AddLight || op.kind == DrawOp::Kind::BlendFill;
  if (ownClip && !direct && op.kind != DrawOp::Kind::Clear) {
    const SDL_Rect rect{op.clip[0], op.clip[1], op.clip[2], op.clip[3]};
    SDL_RenderSetClipRect(renderer_, op.clipped ? &rect : nullptr);
  }
  switch (op.kind) {
    case DrawOp::Kind::Clear:
      SDL_SetRenderDrawColor(renderer_, op.rgba[0], op.rgba[1], op.rgba[2], op.rgba[3]);
      // Dropping the clip loses nothing: Clear has emptied clips_ already, and in a replay the
      // next SDL op sets its own.
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderClear(renderer_);
      break;
    case DrawOp::Kind::Copy: {
      if (CopyDirectly(op, ownClip)) break;
      // Modulation stays on a texture after the copy, and one cached texture serves many tints, so
      // it is set for every copy.
      SDL_SetTextureColorMod(op.texture, op.rgba[0], op.rgba[1], op.rgba[2]);
      SDL_SetTextureAlphaMod(op.texture, op.rgba[3]);
      const SDL_FRect dst{op.dst[0], op.dst[1], op.dst[2], op.dst[3]};
      // Three routes: a plain copy, a kept picture already turned when the software renderer has
      // one, or SDL turning the texture itself.
      if (op.angle == 0 && op.flip == 0) {
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &dst);
      } else if (const TurnedCopies::Turned* t =
                     software_ ? turned_.Find(op.texture, op.dst, op.angle, op.centre, op.flip, frame_)
                               : nullptr) {
        SDL_SetTextureColorMod(t->texture.get(), op.rgba[0], op.rgba[1], op.rgba[2]);
        SDL_SetTextureAlphaMod(t->texture.get(), op.rgba[3]);
        // The turned picture has its own size, and its offset is counted from the unturned copy's
        // corner.
        const SDL_FRect at{op.dst[0] + t->x, op.dst[1] + t->y, t->w, t->h};
        SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &at);
      } else {
        const SDL_FPoint centre{op.centre[0], op.centre[1]};
        SDL_RenderCopyExF(renderer_, op.texture, nullptr, &dst, op.angle, &centre,
                          static_cast<SDL_RendererFlip>(op.flip));
      }
      break;
    }
    case DrawOp::Kind::Fill: {
      SDL_SetRenderDrawColor(renderer_, op.rgba[0], op.rgba[1], op.rgba[2], op.rgba[3]);
      const SDL_FRect r{op.dst[0], op.dst[1], op.dst[2], op.dst[3]};
      SDL_RenderFillRectF(renderer_, &r);
      break;
    }
    case DrawOp::Kind::AddLight:
    case DrawOp::Kind::BlendFill:
      if (SDL_Surface* target = DirectTarget()) {
        SDL_RenderFlush(renderer_);  // what is queued lands first
        if (op.kind == DrawOp::Kind::AddLight) {
          DirectPixels::Add(target, *op.light, op.rect[0], op.rect[1], op.clip);
        } else {
          DirectPixels::BlendFill(target, op.rect, op.color, op.clip);
        }
      }
      break;
  }
}

void Painter::TurnAbout(DrawOp& op, float x, float y) {
  // A copy at whole pixels turns about a whole pixel too: the turn lands the same pixels wherever the
  // sprite stands, which a moving turned sprite's kept art needs; the turned picture lands at most a
  // few hundredths of a pixel (a small turn) to half a pixel (a half turn) from where its own point
  // would turn it, as an unturned one lands up to half a pixel from its box.
  const bool whole = op.dst[0] == std::floor(op.dst[0]) && op.dst[1] == std::floor(op.dst[1]);
  // A 31-pixel-wide copy at a whole corner turns about 16 instead of 15.5.
  op.centre[0] = whole ? std::round(x) : x;
  op.centre[1] = whole ? std::round(y) : y;
}

// Attaches the pixels by pointer, and only when they match the art's size; otherwise the copy is
// left for SDL to draw from the texture.
void Painter::WithPixels(DrawOp& op, const TexturePixels& pixels, int width, int height) {
  if (pixels.data == nullptr || pixels.width != width || pixels.height != height) return;
  op.art = pixels.data;
  op.artWidth = width;
  op.artHeight = height;
}

// Returns false before touching anything when a condition fails, and Execute then draws the same
// op through SDL. Even an alpha of 254 counts as a tint.
bool Painter::CopyDirectly(const DrawOp& op, bool ownClip) {
  if (op.art == nullptr || op.angle != 0 || op.flip != 0) return false;
  if (op.rgba[0] != 255 || op.rgba[1] != 255 || op.rgba[2] != 255 || op.rgba[3] != 255) return false;
  // Unscaled at whole pixels: SDL's plain blit.
  if (op.dst[2] != static_cast<float>(op.artWidth) || op.dst[3] != static_cast<float>(op.artHeight) ||
      op.dst[0] != std::floor(op.dst[0]) || op.dst[1] != std::floor(op.dst[1]))
    return false;
  SDL_Surface* target = DirectTarget();
  if (target == nullptr) return false;
  // The answer is remembered for the last format seen, so CopiesFrom is asked again only when the
  // target's format changes.
  if (target->format->format != copyFormat_) {
    copyFormat_ = target->format->format;
    copiesInto_ = DirectPixels::CopiesFrom(target, textureFormat_);
  }
  if (!copiesInto_) return false;
  int clip[4];
  // A call drawn now uses the current clip; a replayed one uses the clip recorded with it, or an
  // area too large to cut anything.
  if (!ownClip) {
    ClipBox(clip);
  } else if (op.clipped) {
    std::copy(op.clip, op.clip + 4, clip);
  } else {
    clip[0] = clip[1] = 0;
    clip[2] = clip[3] = 1 << 30;
  }
  SDL_RenderFlush(renderer_);  // what is queued lands first
  DirectPixels::Copy(target, op.art, op.artWidth, op.artHeight, static_cast<int>(op.dst[0]),
                     static_cast<int>(op.dst[1]), clip);
  return true;
}

void Painter::DrawSprite(const std::string& name, const PixelRect& box, Color tint, float degrees, bool flipX,
                         bool flipY, bool preserveAspect) {
  // Zero sizes are dropped, but negative ones go on and are turned into mirrors below.
  if (tint.a <= 0 || box.w == 0 || box.h == 0) return;
  // An empty clip is caught here because ClipBox never returns a size below one pixel.
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  // A negative size is a mirror.
  PixelRect b = box;
  // A box at x = 50 with width -20 becomes x = 30, width 20, with the flip toggled, so a mirrored
  // box and flipX cancel out.
  if (b.w < 0) {
    b.x += b.w;
    b.w = -b.w;
    flipX = !flipX;
  }
  if (b.h < 0) {
    b.y += b.h;
    b.h = -b.h;
    flipY = !flipY;
  }
  if (name.empty() && degrees == 0) {
    FillRect(b, tint);  // a plain rectangle: a fill, not a stretched texture
    return;
  }
  const Sized s = SpriteTexture(name, b, preserveAspect);
  if (s.texture == nullptr) return;
  DrawOp op = CopyOp(s.texture, s.dst, tint);
  // The white texture and the small checker have no cache entry, hence no kept pixels.
  if (s.art != nullptr) WithPixels(op, s.art->pixels, s.art->width, s.art->height);
  op.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (degrees != 0 || op.flip != 0) {
    // SDL turns clockwise for positive angles, while this interface counts counter-clockwise.
    op.angle = -degrees;
    // The pivot is the centre of the box asked for, measured from the corner where the art really
    // lands, which may be inset or rounded.
    TurnAbout(op, b.x + b.w / 2 - s.dst.x, b.y + b.h / 2 - s.dst.y);
  }
  Emit(op);
}

// Shows part of a sprite by drawing textured triangles over just that part. A full fill goes
// through DrawSprite, so it can still be recorded in a backdrop.
void Painter::DrawSpriteFilled(const std::string& name, const PixelRect& box, Color tint,
                               const FillSpec& fill, bool preserveAspect) {
  if (fill.kind == FillSpec::Kind::Full || fill.amount >= 1) {
    DrawSprite(name, box, tint, 0, false, false, preserveAspect);
    return;
  }
  FlushBackdrop();  // geometry is drawn as it comes
  const float amount = Clamp01(fill.amount);
  if (amount <= 0 || tint.a <= 0 || box.w <= 0 || box.h <= 0) return;
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  const Sized s = SpriteTexture(name, box, preserveAspect);
  if (s.texture == nullptr) return;
  // The tint travels in the vertex colours, so the texture's own modulation is put back to
  // neutral.
  SDL_SetTextureColorMod(s.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(s.texture, 255);
  const SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  const PixelRect& d = s.dst;
  // The same (u, v) gives both the place in the rectangle and the place in the texture, so a
  // partial fill crops the picture instead of squeezing it.
  auto vertex = [&](float u, float v) { return SDL_Vertex{{d.x + u * d.w, d.y + v * d.h}, c, {u, v}}; };
  std::vector<SDL_Vertex> v;
  if (fill.kind == FillSpec::Kind::Horizontal || fill.kind == FillSpec::Kind::Vertical) {
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (fill.kind == FillSpec::Kind::Horizontal) {
      if (fill.fromEnd) {
        // An amount of 0.25 from the right shows u from 0.75 to 1.
        u0 = 1 - amount;
      } else {
        u1 = amount;
      }
    } else if (fill.fromEnd) {
      v1 = amount;  // from the top down
    } else {
      v0 = 1 - amount;  // from the bottom up
    }
    v = {vertex(u0, v0), vertex(u1, v0), vertex(u1, v1), vertex(u0, v0), vertex(u1, v1), vertex(u0, v1)};
  } else {
    // A fan from the centre over the arc, with a point at every corner the arc passes.
    const float sweep = 360.0F * amount * (fill.clockwise ? -1.0F : 1.0F);
    std::vector<float> angles{fill.startDegrees};
    for (int step = 1; step < 48; ++step)
      angles.push_back(fill.startDegrees + sweep * static_cast<float>(step) / 48);
    const float corners[] = {std::atan2(d.h, d.w), std::atan2(d.h, -d.w), std::atan2(-d.h, -d.w),
                             std::atan2(-d.h, d.w)};
    for (float cr : corners) {
      float deg = cr * 180.0F / std::numbers::pi_v<float>;
      // atan2 answers within -180 to 180, but the arc can leave that range, so whole turns are
      // tried. For a full clockwise arc from 90, an angle of 135 matches as -225: (-225 - 90) /
      // -360 = 0.875.
      for (int turn = -2; turn <= 2; ++turn) {
        const float a = deg + 360.0F * static_cast<float>(turn);
        const float rel = (a - fill.startDegrees) / sweep;
        if (rel > 0 && rel < 1) angles.push_back(a);
      }
    }
    angles.push_back(fill.startDegrees + sweep);
    // Angles must follow the sweep's direction, because each neighbouring pair becomes one
    // triangle of the fan.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return fill.clockwise ? a > b : a < b; });
    auto edge = [&](float deg) {
      const float rad = deg * std::numbers::pi_v<float> / 180.0F;
      const float cx = std::cos(rad);
      const float sy = std::sin(rad);
      // The distance from the centre to the unit square's border along this direction. At 0
      // degrees it is 0.5, giving the point (1, 0.5); the large constant replaces a division by
      // nearly zero and loses to the other term.
      const float t = std::min(std::abs(cx) > 1e-6F ? 0.5F / std::abs(cx) : 1e6F,
                               std::abs(sy) > 1e-6F ? 0.5F / std::abs(sy) : 1e6F);
      return vertex(0.5F + cx * t, 0.5F - sy * t);  // texture rows run downwards
    };
    const SDL_Vertex centre = vertex(0.5F, 0.5F);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
      v.push_back(centre);
      v.push_back(edge(angles[i]));
      v.push_back(edge(angles[i + 1]));
    }
  }
  SDL_RenderGeometry(renderer_, s.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// With a direct target the glow is a light premade in its colour and added to the surface;
// otherwise it is an additive texture tinted when copied, so one picture serves all colours.
void Painter::DrawGlow(float cx, float cy, float radius, Color color) {
  if (radius <= 0 || color.a <= 0) return;
  const float diameter = radius * 2;
  if (SDL_Surface* target = DirectTarget()) {
    const std::uint32_t rgba = (std::uint32_t{ToByte(color.r)} << 24) |
                               (std::uint32_t{ToByte(color.g)} << 16) |
                               (std::uint32_t{ToByte(color.b)} << 8) | ToByte(color.a);
    // A light made at exactly this size is drawn at it again (a steady lamp keeps its size).
    int size = Whole(diameter);
    // This lookup must come before ArtSize, which does not know lights_ and would charge a steady
    // lamp's budget on every draw until it fell back to a bucket.
    auto it = lights_.find({size, rgba, target->format});
    if (it == lights_.end()) {
      // A light is drawn at the size it was made, not scaled: a diameter of 104 on a spent budget
      // gives a 108-pixel light, still centred on the same point.
      size = ArtSize(kGlow, diameter, diameter).first;
      it = lights_.find({size, rgba, target->format});
      if (it == lights_.end())
        it = lights_
                 .emplace(std::make_tuple(size, rgba, target->format),
                          CachedLight{DirectPixels::MakeLight(RasterizeGlow(size), color, target), 0})
                 .first;
    }
    it->second.lastUsed = frame_;
    DrawOp op;
    op.kind = DrawOp::Kind::AddLight;
    // Points into lights_, whose entries are evicted only in EndFrame, after recorded calls are
    // played.
    op.light = &it->second.light;
    ClipBox(op.clip);
    const auto half = static_cast<float>(size) / 2;
    op.rect[0] = static_cast<int>(std::lround(cx - half));
    op.rect[1] = static_cast<int>(std::lround(cy - half));
    Emit(op);
    return;
  }
  const int size = ArtSize(kGlow, diameter, diameter).first;
  const auto art = [size] { return RasterizeGlow(size); };
  SDL_Texture* glow = Art(kGlow, size, size, art, true).texture.get();
  if (glow == nullptr) return;
  Emit(CopyOp(glow, Snapped({cx - radius, cy - radius, diameter, diameter}, size, size), color));
}

void Painter::DrawDot(float cx, float cy, float radius, Color color) {
  if (!dot_ || radius <= 0 || color.a <= 0) return;
  Emit(CopyOp(dot_.get(), {cx - radius, cy - radius, radius * 2, radius * 2}, color));
}

void Painter::FillRect(const PixelRect& box, Color color) {
  if (color.a <= 0) return;
  // Only translucent fills take the direct path; opaque ones, and those without a direct target,
  // are SDL's.
  if (color.a < 1) {
    if (DirectTarget() != nullptr) {
      DrawOp op;
      op.kind = DrawOp::Kind::BlendFill;
      // Whole pixels as the software renderer's own fill takes them (each number cut to an integer).
      op.rect[0] = static_cast<int>(box.x);
      op.rect[1] = static_cast<int>(box.y);
      op.rect[2] = static_cast<int>(box.w);
      op.rect[3] = static_cast<int>(box.h);
      op.color = color;
      // Emit adds no clip for this kind, so it is set here.
      ClipBox(op.clip);
      Emit(op);
      return;
    }
  }
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.rgba[0] = ToByte(color.r);
  op.rgba[1] = ToByte(color.g);
  op.rgba[2] = ToByte(color.b);
  op.rgba[3] = ToByte(color.a);
  op.dst[0] = box.x;
  op.dst[1] = box.y;
  op.dst[2] = box.w;
  op.dst[3] = box.h;
  Emit(op);
}

void Painter::DrawText(std::string_view text, const FontFace& face, int pixelSize, TextLayoutOptions options,
                       const PixelRect& box, VerticalAlign vertical, Color color, float degrees) {
  if (text.empty() || color.a <= 0 || pixelSize <= 0) return;
  if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  // Settled before the cache is asked, since the layout depends on the width.
  if (options.wrapWidth < 0) options.wrapWidth = std::max(1.0F, box.w);
  // Red, green and blue go to the text cache, while alpha is applied by the copy's tint, so a
  // fading text keeps asking for the same block.
  const std::uint32_t rgb =
      (std::uint32_t{ToByte(color.r)} << 16) | (std::uint32_t{ToByte(color.g)} << 8) | ToByte(color.b);
  const TextCache::Block& c = texts_.Get(text, face, pixelSize, options, rgb, frame_);
  if (!c.texture) return;
  const float w = static_cast<float>(c.width);
  const float h = static_cast<float>(c.height);
  float x = box.x;
  // Text wider than the box spills equally on both sides: 120 pixels in a box of 100 starts 10 to
  // the left.
  if (options.align == TextAlign::Center) x = box.x + (box.w - w) / 2;
  if (options.align == TextAlign::Right) x = box.x + box.w - w;
  float y = box.y;
  if (vertical == VerticalAlign::Middle) y = box.y + (box.h - h) / 2;
  if (vertical == VerticalAlign::Bottom) y = box.y + box.h - h;
  // Whole positions with the block's own size keep the copy unscaled, and an untinted one at full
  // alpha can go through CopyDirectly.
  DrawOp op = CopyOp(c.texture.get(), {std::round(x), std::round(y), w, h}, {1, 1, 1, color.a});
  WithPixels(op, c.pixels, c.width, c.height);
  if (degrees != 0) {
    op.angle = -degrees;
    // The text turns about the box's centre, not its own, so top or bottom aligned text swings
    // around it.
    TurnAbout(op, box.x + box.w / 2 - op.dst[0], box.y + box.h / 2 - op.dst[1]);
  }
  Emit(op);
}

// Stores the overlap with the clip below, so the top of the stack alone is the whole effective
// clip.
void Painter::PushClip(const PixelRect& box) {
  PixelRect r = box;
  if (!clips_.empty()) {
    const PixelRect& p = clips_.back();
    const Rect overlap = Intersection({r.x, r.y, r.w, r.h}, {p.x, p.y, p.w, p.h});
    r = {overlap.x, overlap.y, overlap.width, overlap.height};
  }
  clips_.push_back(r);
  ApplyClip();
}

void Painter::PopClip() {
  // The stack may already be empty, for instance after Clear has dropped the clips.
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

// Looked up afresh each time, because SDL gives a window a new surface when it is resized. With a
// render target set, drawing goes to a texture, so the surface must not be written.
SDL_Surface* Painter::DirectTarget() const {
  if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
  SDL_Surface* target = directSurface_;
  if (target == nullptr)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) target = SDL_GetWindowSurface(window);
  return DirectPixels::Handles(target) ? target : nullptr;
}

void Painter::ClipBox(int box[4]) const {
  if (clips_.empty()) {
    box[0] = box[1] = 0;
    box[2] = box[3] = 1 << 30;
    return;
  }
  const PixelRect& r = clips_.back();
  // Rounds outwards so partly covered pixels stay in: x = 10.3 with width 5.2 spans 10 to 16, a
  // width of 6.
  box[0] = static_cast<int>(std::floor(r.x));
  box[1] = static_cast<int>(std::floor(r.y));
  box[2] = std::max(1, static_cast<int>(std::ceil(r.x + r.w)) - box[0]);
  box[3] = std::max(1, static_cast<int>(std::ceil(r.y + r.h)) - box[1]);
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int box[4];
  ClipBox(box);
  const SDL_Rect rect{box[0], box[1], box[2], box[3]};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// Calls a backdrop is still recording have not been drawn yet and are not in the picture. A failed
// read is logged and gives an empty picture.
Picture Painter::ReadPixels() const {
  Picture img(outputWidth(), outputHeight());
  if (img.empty()) return img;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
    Log::Warning(std::string("cannot read the frame back: ") + SDL_GetError());
    return {};
  }
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the frame is opaque
  return img;
}

// Call once after the frame's last draw; all cache ages and budget windows count these calls.
void Painter::EndFrame() {
  FlushBackdrop();
  backdrop_.EndFrame();
  turned_.EndFrame(frame_);
  ++frame_;
  // Eviction runs every 60 frames, so entries outlive kKeepFrames a little: one last drawn in
  // frame 1 survives the pass at 300 and goes at 360.
  if (frame_ % 60 == 0) {
    Evict(spriteCache_, frame_);
    texts_.Evict(frame_, kKeepFrames);
    turned_.Evict(frame_, kKeepFrames);
    Evict(lights_, frame_);
    // A budget whose window has run out would be reset on its next use anyway, so erasing it
    // changes no decision.
    for (auto it = exactBudget_.begin(); it != exactBudget_.end();)
      it = frame_ - it->second.since >= kBudgetFrames ? exactBudget_.erase(it) : std::next(it);
  }
}

}  // namespace engine::sdl
