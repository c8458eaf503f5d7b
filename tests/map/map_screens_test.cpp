// The map view in its framed window on the exercise map, against reviewed pictures.
#include <gtest/gtest.h>

#include "tests/map/map_world.h"
#include "tests/support/golden.h"

namespace {

class MapScreensTest : public map_test::MapWorld {};

TEST_F(MapScreensTest, ExerciseMapAtSize32) {
  BuildScene();
  OpenMap();
  FillClient();
  Command(VIEWCMD_SET_ORIGIN, 12 | (4 << 16));
  win::headless::RunUntilIdle();
  win::headless::Screenshot(screen_test::ShotPath("map_size32.png"));
}

}  // namespace

namespace {
TEST_F(MapScreensTest, ExerciseMapAtSize16) {
  BuildScene();
  OpenMap();
  FillClient();
  Command(VIEWCMD_SET_HEX_SIZE, 16);
  win::headless::RunUntilIdle();
  win::headless::Screenshot(screen_test::ShotPath("map_size16.png"));
}
}  // namespace
