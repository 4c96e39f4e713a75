#pragma once

#include "engine/render/Graphics.h"
#include "platform/window/Sdl.h"

namespace zen {

class SdlGraphics final : public Graphics {
 public:
  /// Throws if the window can't be drawn into. There is no vertical sync: the game sets its own rates, and a
  /// fight's 45 frames a second don't divide a display's 60.
  explicit SdlGraphics(SDL_Window& window);

  int MaxTextureSize() const override;
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Clear(Pixel color) override;
  void Draw(Texture* texture, bool opaque, std::span<const ScreenVertex> triangles) override;

  /// In pixels, of which a dense display has more than the window has points.
  Vec2 Size() const;
  void Present();
  /// Waits for all drawing so far.
  Bitmap Read(const PixelRect& area) const;

 private:
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> mRenderer;
  SDL_BlendMode mPremultiplied;
};

}  // namespace zen
