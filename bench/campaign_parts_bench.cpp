// The campaign screens' drawing on the sample set, a new campaign started in the frame on a
// 1024 x 768 headless desktop: one frame of the start screen's animation (campaign map, the
// operation's mark, the map thumbnail in its frame, the line and the start plate) and the
// appointed commander's skill list with the mark on one skill, as the special orders and the
// appointment screens draw it on every hover.
#include "bench/bench_case.h"

#include <memory>
#include <string>

#include "bench/sample_frame_desk.h"
#include "campaign/operations/start_screen.h"
#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "map/hq_thumbnail.h"
#include "media/dib_picture.h"
#include "platform/headless/headless.h"
#include "platform/win/win.h"
#include "shell/game_flow.h"
#include "ui/commander_drawing.h"
#include "ui/screen_pictures.h"

namespace {

// The frame over the sample set with a new campaign started.
class CampaignDesk : public SampleFrameDesk {
 public:
  CampaignDesk() {
    SetDebugFlag(3, 1);
    started_ = StartNewGame(frame()) != 0;
  }
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

void BM_DrawStartScreenFrame(benchmark::State& state) {
  CampaignDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  MakeHqThumbnail(desk.frame(), 0);
  std::unique_ptr<DibPicture> picture = MakeScreenPicture(desk.frame(), 640, 480);
  if (!picture) return state.SkipWithError("no picture");
  int frame = 0;
  for (auto _ : state) {
    DrawStartScreen(desk.frame(), picture.get(), 0, 0, frame);
    frame = (frame + 1) % 6;
  }
}
TZ2_BENCHMARK(BM_DrawStartScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawSkillListWithMark(benchmark::State& state) {
  CampaignDesk desk;
  if (!desk.started()) return state.SkipWithError("no campaign");
  std::unique_ptr<DibPicture> picture = MakeScreenPicture(desk.frame(), 640, 480);
  if (!picture) return state.SkipWithError("no picture");
  // The first corps whose commander has reached two skills.
  uint8_t skill = 255;
  int corps = 0;
  for (; corps < 255; ++corps) {
    if (DrawSkillListWithMark(desk.frame(), picture.get(), 100, 100, 300, 20, 12, 2, corps, 1,
                              &skill) != nullptr &&
        skill != 255)
      break;
  }
  if (corps == 255) return state.SkipWithError("no commander with two skills");
  int marked = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawSkillListWithMark(desk.frame(), picture.get(), 100, 100, 300, 20,
                                                   12, 2, corps, marked, &skill));
    marked = (marked + 1) % 2;
  }
}
TZ2_BENCHMARK(BM_DrawSkillListWithMark)->Unit(benchmark::kMicrosecond);

}  // namespace
