/*
 * Sets the asset root and provides the rasteriser before any test runs, then runs them all.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"
#include "platform/window/SdlRasteriser.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  zen::Assets::SetRoot(ZENTROVA_ASSETS);
  zen::Service<zen::Rasteriser>::Provide(zen::MakeSdlRasteriser());
  return RUN_ALL_TESTS();
}
