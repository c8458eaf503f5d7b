/*
 * Plays one battle in the viewer, set up from RF_PREVIEW and skipped without it, and saves
 * pictures of the viewer's area for a person to look at.
 */
#include <cstdio>
#include "tests/realfight/viewer_world.h"
#include "tests/support/golden.h"
namespace {
using namespace realfight_test;
class Preview : public ViewerWorld {};
TEST_F(Preview, Frames) {
  const char* env = std::getenv("RF_PREVIEW");
  if (!env) GTEST_SKIP();
  int w = 6, wb = 20, type = kTankGun, alt = 2, bt = kTankGun, balt = 2;
  // Numbers left off the end keep their defaults: "10,12" changes only the first weapon.
  std::sscanf(env, "%d,%d,%d,%d,%d,%d", &w, &type, &alt, &wb, &bt, &balt);
  BattleSide a = Side(w, 6, 2, type, alt), b = Side(wb, 5, 2, bt, balt);
  ASSERT_TRUE(Open(&a, &b));
  const char* out = std::getenv("RF_OUT");
  int last_half = -1, last_frame = -100;
  for (int guard = 0; guard < 4000 && GetViewerState() != kViewerClosed; ++guard) {
    win::headless::RunFor(20);
    if (GetViewerState() == kViewerClosed) break;
    const int h = IsSecondHalf(), f = GetFrameCounter();
    // A new half gets a picture at once, even if its frame number is below the last one saved.
    if (h != last_half || f >= last_frame + 10) {
      last_half = h;
      last_frame = f;
      // ViewerShot also sets viewer_rect_, so it must run before the crop.
      gdi::Surface shot = ViewerShot();
      char name[128];
      std::snprintf(name, sizeof name, "%s/h%d_f%03d.png", out ? out : "/tmp/rf", h, f);
      gdi::WritePng(golden::Crop(shot, viewer_rect_), name);
    }
  }
  for (auto& b : win::MessageBoxLog()) std::printf("BOX: %s\n", b.text.c_str());
  for (auto* l : GetDebugLogLines()) std::printf("LOG: %s\n", l);
}
}
