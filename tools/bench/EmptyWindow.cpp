// The benchmark's yardstick: a window that links nothing but SDL, first empty and then with a plain scene.

#include <SDL.h>

#include <vector>

#include "bench/Figures.h"
#include "driver/Spread.h"
#include "driver/Stopwatch.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLayers = 3;
constexpr int kSprites = 400;
constexpr int kSpriteSide = 64;
constexpr int kFrames = 300;

// Reading a pixel back forces SDL to send its batched commands and wait for the result. Without it
// a timing would cover little more than queueing the draws.
void Finish(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

SDL_Texture* Translucent(SDL_Renderer* renderer, int width, int height) {
  const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0x80406080);
  SDL_Texture* const texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // The pitch is in bytes, so a row of 1280 pixels takes 5120.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

double MedianSceneFrame(SDL_Renderer* renderer) {
  SDL_Texture* const layer = Translucent(renderer, kWidth, kHeight);
  SDL_Texture* const sprite = Translucent(renderer, kSpriteSide, kSpriteSide);
  std::vector<double> frames;
  // Started after the textures are made, so that their upload isn't charged to the first frame.
  zen::Stopwatch watch;
  for (int frame = 0; frame < kFrames; ++frame) {
    SDL_RenderClear(renderer);
    for (int i = 0; i < kLayers; ++i) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      // The remainders keep each sprite wholly inside the window, with x below 1216 and y below
      // 656. Sprite 20 starts at 1940 % 1216 = 724 and 1060 % 656 = 404, then moves a pixel to the
      // right each frame.
      const SDL_Rect place{(i * 97 + frame) % (kWidth - kSpriteSide), i * 53 % (kHeight - kSpriteSide),
                           kSpriteSide, kSpriteSide};
      SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    Finish(renderer);
    frames.push_back(watch.LapMilliseconds());
  }
  return zen::Spread::Of(frames).p50;
}

}  // namespace

int main() {
  // The override priority beats a video driver set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* const window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  Finish(renderer);
  zen::Figures::Print("ready", 0);
  // Peak memory never falls, so this figure has to be taken before the first textured draw.
  zen::Figures::PrintPeakMemory("cleared_mb");
  // Mesa only pages its shader compiler in when something is drawn, which any window's first pixel pays for.
  const SDL_Rect pixel{0, 0, 1, 1};
  SDL_RenderCopy(renderer, Translucent(renderer, 1, 1), nullptr, &pixel);
  Finish(renderer);
  zen::Figures::PrintPeakMemory();
  // Comes after the peak is printed, which keeps the large layers of the scene out of that figure.
  zen::Figures::Print("scene_ms", MedianSceneFrame(renderer));
  SDL_Quit();
}
