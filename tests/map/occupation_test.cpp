// The capture announcement: its headline, its media by building kind, and the box as a player
// meets it: a still picture that closes itself after two seconds or sooner by a click, a movie
// that closes the box when it ends or fails, and a capture the box keeps against a window that
// takes it back.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/options.h"
#include "media/game_music.h"
#include "core/settings.h"
#include "map/occupation_dialog.h"
#include "map/occupation_dialog_probe.h"
#include "map/occupation_probe.h"
#include "model/building.h"
#include "model/country.h"
#include "platform/os/clock.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/pump_probe.h"
#include "tests/map/map_world.h"
#include "tests/support/golden.h"

namespace occupation_test_cases {

class OccupationTest : public map_test::MapWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    Start(GetParam());
    if (HasFatalFailure()) return;
    Options().SetOccupatMovie(0);
    PlaceBuilding(40, 1, 2, 30, 30);
  }
  void Name(int building, const char* name) {
    uint8_t* row = GetBuildingBlock() + building * BuildingRecord::kSize + BuildingRecord::kName;
    std::memset(row, 0, BuildingRecord::kNameLen);
    std::memcpy(row, name, std::strlen(name));
  }
  // Runs the box with one step when it is up; answers the virtual milliseconds it stayed.
  uint32_t Run(std::function<void(win::Hwnd)> step, int country = 1, int building = 40) {
    bool done = false;
    win::headless::SetIdleScript([&] {
      if (done) return false;
      win::Hwnd box = win::GetActiveWindow();
      if (box == nullptr || box == frame_) return false;
      done = true;
      if (step) step(box);
      return step != nullptr;
    });
    const uint32_t start = os::GetTickCount();
    EXPECT_EQ(ShowOccupation(frame_, country, building), 1);
    win::headless::SetIdleScript(nullptr);
    if (step) { EXPECT_TRUE(done) << "the box came up"; }
    return os::GetTickCount() - start;
  }
};

TEST_P(OccupationTest, AStillPictureClosesAfterTwoSecondsOrSoonerByAClick) {
  Name(40, "北方連邦第一工業都市区画");
  Country c;
  c.Attach(2);
  const std::string size = screens_test::SizeName(GetParam());
  const uint32_t stayed = Run([&](win::Hwnd box) {
    win::Rect r;
    win::GetWindowRect(box, &r);
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, GetParam().cx);
    EXPECT_EQ(r.right - r.left, 364);
    const gdi::Surface shot = win::CaptureDesktop();
    gdi::WritePng(shot, std::string(TZ2_BINARY_DIR) + "/occupation_" + size + ".png");
    // Two headline lines in the screen text colour.
    EXPECT_TRUE(golden::HasInk(shot, gdi::Rect{r.left + 44, r.top + 216, r.left + 323, r.top + 229},
                               gdi::Rgb(192, 220, 192)));
    EXPECT_TRUE(golden::HasInk(shot, gdi::Rect{r.left + 44, r.top + 232, r.left + 323, r.top + 245},
                               gdi::Rgb(192, 220, 192)));
  });
  EXPECT_GE(stayed, 2000u);
  EXPECT_LT(stayed, 2500u);
  // A click half a second in closes it, and the delayed close is forgotten.
  const uint32_t clicked = Run([](win::Hwnd box) {
    win::headless::RunFor(500);
    win::Rect r;
    win::GetWindowRect(box, &r);
    win::headless::Click(r.left + 100, r.top + 100);
  });
  EXPECT_LT(clicked, 1000u);
}

// The box comes to the top when its dialog is shown, after its set-up opened the movie: the
// movie window must still lie above it, or the player sees the box's empty picture area.
TEST_P(OccupationTest, TheMovieIsSeenInThePictureAreaWhileItPlays) {
  Options().SetOccupatMovie(1);
  win::Hwnd on_top = nullptr, movie = nullptr;
  std::set<gdi::ColorRef> colours;
  Run([&](win::Hwnd box) {
    win::headless::RunFor(300);
    win::Rect r;
    win::GetWindowRect(box, &r);
    movie = GetMovieWindow();
    on_top = win::WindowFromPoint(win::Point{r.left + 36 + 150, r.top + 16 + 90});
    const gdi::Surface shot = win::CaptureDesktop();
    for (int y = r.top + 24; y < r.top + 190; y += 4)
      for (int x = r.left + 44; x < r.left + 330; x += 4)
        colours.insert(gdi::ReadPixel(shot, x, y));
    win::PostMessage(box, win::WM_CLOSE, 0, 0);
  });
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(on_top, movie) << "the movie window lies above the box";
  EXPECT_GE(colours.size(), 3u) << "the movie's frame, not the box's plain picture area";
}

TEST_P(OccupationTest, AMovieClosesTheBoxWhenItEndsAndAMissingOneOnItsFailure) {
  Options().SetOccupatMovie(1);
  const int first = GetOccupationTick();
  EXPECT_GE(first, 9);
  const uint32_t stayed = Run(nullptr);
  EXPECT_GT(GetOccupationTick(), first) << "the strips moved while the movie played";
  EXPECT_LT(stayed, 60000u);
  // A port's movie that is in neither folder: the movie window fails and the box closes.
  PlaceBuilding(41, 6, 0, 31, 30);
  EXPECT_STREQ(OccupationMovieName(6), "Port.avi");
  uint8_t* folder = GetSettingsBlock() + SettingsFolderOffset(FOLDER_AVI);
  const std::string kept(reinterpret_cast<const char*>(folder));
  std::strcpy(reinterpret_cast<char*>(folder), "/nonexistent/");
  const uint32_t failed = Run(nullptr, 1, 41);
  std::strcpy(reinterpret_cast<char*>(folder), kept.c_str());
  EXPECT_LT(failed, 1000u);
}

// The box is prepared in steps with the display pumped between them, so that the window does not
// wait for two pictures, a font face and the movie's probe at once: at the pumps while the box is
// being prepared every step short of the last has been seen done, and the box stays hidden until
// the last step shows it whole, with the movie or with the still picture.
TEST_P(OccupationTest, TheDisplayIsPumpedBetweenThePreparationsSteps) {
  for (const int movie : {1, 0}) {
    SCOPED_TRACE(movie ? "movie" : "still picture");
    Options().SetOccupatMovie(movie);
    std::set<int> seen;
    int shown_unprepared = 0;
    win::pump_probe::SetPumpListener([&] {
      const auto& log = win::DialogLog();
      if (log.empty() || log.back().proc != OccupationDialogProc || !log.back().open ||
          log.back().dialog == nullptr)
        return;
      const int done = OccupationPreparationStepsDone();
      seen.insert(done);
      if (done < OCCUPATION_STEP_COUNT && win::IsWindowVisible(log.back().dialog))
        ++shown_unprepared;
    });
    bool complete = false;
    Run([&](win::Hwnd box) {
      complete =
          OccupationPreparationStepsDone() == OCCUPATION_STEP_COUNT && win::IsWindowVisible(box);
      win::PostMessage(box, win::WM_CLOSE, 0, 0);
    });
    win::pump_probe::SetPumpListener(nullptr);
    for (int step = 0; step < OCCUPATION_STEP_COUNT; ++step)
      EXPECT_EQ(seen.count(step), 1u) << "a pump after step " << step;
    EXPECT_EQ(shown_unprepared, 0) << "the box showed before it was complete";
    EXPECT_TRUE(complete) << "the box is shown once every step is done";
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, OccupationTest, ::testing::ValuesIn(screens_test::kDesktopSizes),
                         screens_test::SizeParamName());

class OccupationTexts : public map_test::MapWorld {};

TEST_F(OccupationTexts, HeadlinesAndMediaByKind) {
  PlaceBuilding(40, 1, 0, 30, 30);
  uint8_t* row = GetBuildingBlock() + 40 * BuildingRecord::kSize + BuildingRecord::kName;
  std::memset(row, 0, BuildingRecord::kNameLen);
  std::memcpy(row, "港町", std::strlen("港町"));
  const char* second = nullptr;
  EXPECT_EQ(OccupationHeadline(40, &second), "中立の港町を占領");
  EXPECT_STREQ(second, "");
  Building b;
  b.Attach(40);
  b.SetOwner(2);
  Country two;
  two.Attach(2);
  std::memset(row, 0, BuildingRecord::kNameLen);
  std::memcpy(row, "第一工業都市区画北", std::strlen("第一工業都市区画北"));
  const std::string long_line = OccupationHeadline(40, &second);
  EXPECT_EQ(long_line, std::string(two.GetName()) + "の第一工業都市区画北");
  EXPECT_STREQ(second, "を占領") << "past 27 bytes the last words go to a second line";
  const char* movies[] = {"Headq.avi", "City.avi", "Radar.avi", "Airport.avi",
                          "Port.avi",  "Port.avi", "Port.avi",  "Port.avi"};
  for (int kind = 0; kind < 8; ++kind) {
    EXPECT_STREQ(OccupationMovieName(kind), movies[kind]);
    EXPECT_EQ(OccupationPictureNumber(kind), kind < 4 ? kind + 1 : 5);
  }
}

// A window that, like the box, takes the capture back whenever it loses it.
win::LResult GrabberProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == win::WM_CAPTURECHANGED && reinterpret_cast<win::Hwnd>(lp) != h) win::SetCapture(h);
  return win::DefWindowProc(h, m, wp, lp);
}

TEST_F(OccupationTexts, TheCaptureCannotBounceForEverAgainstAnotherGrabber) {
  win::WndClass wc;
  wc.lpfnWndProc = GrabberProc;
  wc.lpszClassName = "Grabber";
  win::RegisterClass(wc);
  win::Hwnd grabber = win::CreateWindow("Grabber", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 10,
                                        10, frame_, nullptr, nullptr, nullptr);
  PlaceBuilding(40, 1, 2, 30, 30);
  Options().SetOccupatMovie(0);
  bool done = false;
  win::headless::SetIdleScript([&] {
    if (done) return false;
    win::Hwnd box = win::GetActiveWindow();
    if (box == nullptr || box == frame_ || box == grabber) return false;
    done = true;
    win::SetCapture(grabber);  // the two fight once and it stops
    EXPECT_NE(win::GetCapture(), nullptr);
    return true;
  });
  EXPECT_EQ(ShowOccupation(frame_, 1, 40), 1);
  win::headless::SetIdleScript(nullptr);
  EXPECT_TRUE(done);
  win::DestroyWindow(grabber);
}

}  // namespace occupation_test_cases
