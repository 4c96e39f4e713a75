/*
 * Implements drawing on an SDL renderer. Textures made here hold premultiplied colours and are
 * filled by Upload; Draw sends lists of triangles with or without one. A finished picture is
 * either shown by Present or copied out by Read, which has to come first, as the contents are
 * undefined after presenting. Textures must be freed before the SdlGraphics that made them,
 * because destroying an SDL renderer also frees its textures.
 */
#include "platform/window/SdlGraphics.h"

namespace zen {
namespace {

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, int width, int height)
      : mTexture(OrThrow(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
            "can't make a texture")) {
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
  }

  void Upload(int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    // The area must lie within the texture; the rest of the texture keeps its contents.
    SDL_UpdateTexture(Get(), &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
  }

  SDL_Texture* Get() const { return mTexture.get(); }

 private:
  SdlPointer<SDL_Texture, SDL_DestroyTexture> mTexture;
};

}  // namespace

// The blend mode adds the source to what the target keeps, for colour and alpha alike. A source of
// 128 at alpha 128 over 200 gives 128 + 200 * 127 / 255, about 228.
SdlGraphics::SdlGraphics(SDL_Window& window)
    : mRenderer(OrThrow(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), "can't draw with OpenGL")),
      mPremultiplied(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {}

int SdlGraphics::MaxTextureSize() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(mRenderer.get(), &info);
  // The smaller limit, so that a square of this side fits. It is 0 if the query fails.
  return std::min(info.max_texture_width, info.max_texture_height);
}

std::unique_ptr<Texture> SdlGraphics::CreateTexture(int width, int height) {
  return std::make_unique<SdlTexture>(mRenderer.get(), width, height);
}

void SdlGraphics::Clear(Pixel color) {
  SDL_SetRenderDrawColor(mRenderer.get(), color.r, color.g, color.b, color.a);
  SDL_RenderClear(mRenderer.get());
}

// Needs at least one vertex, because front is called on the span. Three vertices in a row make a
// triangle, and a texture has to come from this class's CreateTexture, as the cast isn't checked.
void SdlGraphics::Draw(Texture* texture, bool opaque, std::span<const ScreenVertex> triangles) {
  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : mPremultiplied;
  SDL_Texture* const source = texture ? static_cast<SdlTexture*>(texture)->Get() : nullptr;
  // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
  source ? SDL_SetTextureBlendMode(source, blend) : SDL_SetRenderDrawBlendMode(mRenderer.get(), blend);

  constexpr int kStride = sizeof(ScreenVertex);
  const ScreenVertex& first = triangles.front();
  // Position, colour and uv lie interleaved in ScreenVertex, so all three share one stride and
  // nothing is copied first.
  SDL_RenderGeometryRaw(mRenderer.get(), source, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                        static_cast<int>(triangles.size()), nullptr, 0, 0);
}

Vec2 SdlGraphics::Size() const {
  glm::ivec2 size{};
  SDL_GetRendererOutputSize(mRenderer.get(), &size.x, &size.y);
  return size;
}

void SdlGraphics::Present() { SDL_RenderPresent(mRenderer.get()); }

Bitmap SdlGraphics::Read(const PixelRect& area) const {
  Bitmap bitmap = Bitmap::Filled(area.width, area.height);
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  if (SDL_RenderReadPixels(mRenderer.get(), &rect, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           area.width * static_cast<int>(sizeof(Pixel))) != 0) {
    ThrowSdlError("can't read the picture");
  }
  // Blending may leave less than full alpha in the target, which would make the copy see-through.
  for (Pixel& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return bitmap;
}

}  // namespace zen
