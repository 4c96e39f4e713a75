#include <gmock/gmock.h>

#include "engine/assets/Assets.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  zen::Assets::SetRoot(ZENTROVA_ASSETS);
  return RUN_ALL_TESTS();
}
