// Music on the headless sequencer: a track loops on its end notification, a pause does not
// restart it, a missing first track turns music off for the run only; movies play and notify.
#include <string>
#include <tuple>
#include <vector>

#include "core/options.h"
#include "media/game_music.h"
#include "media/game_music_probe.h"
#include "media_fixture.h"
#include "platform/av/midi_file.h"
#include "platform/av/movie.h"
#include "platform/av/music.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"

namespace music_test_cases {

using media_test::MediaTest;
using media_test::Midi;

struct Notice {
  uint32_t code;
  uint32_t device;
  uint64_t at;
};
std::vector<Notice> g_notices;
bool g_forward = true;

win::LResult FrameProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  if (msg == win::MM_MCINOTIFY) {
    g_notices.push_back(
        {static_cast<uint32_t>(wp), static_cast<uint32_t>(lp), os::NowMilliseconds()});
    if (g_forward) OnMusicNotify(hwnd, static_cast<uint32_t>(wp));
    return 0;
  }
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

class MusicTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    g_notices.clear();
    g_forward = true;
    win::WndClass wc;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "MediaTestFrame";
    win::RegisterClass(wc);
    frame_ = win::CreateWindowEx(0, "MediaTestFrame", "", win::WS_POPUP, 0, 0, 100, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(frame_, nullptr);
  }
  win::Hwnd frame_ = nullptr;
};

TEST(MidiFileTest, MeasuresTheFilesOwnDuration) {
  std::string four = Midi(4);  // four quarters at 120 a minute
  uint64_t ms = 0;
  ASSERT_TRUE(av::MeasureMidiFile(reinterpret_cast<const uint8_t*>(four.data()), four.size(), &ms));
  EXPECT_EQ(ms, 2000u);
  std::string cut = four.substr(0, four.size() - 6);
  EXPECT_FALSE(av::MeasureMidiFile(reinterpret_cast<const uint8_t*>(cut.data()), cut.size(), &ms));
  std::string not_midi = "RIFF" + four.substr(4);
  EXPECT_FALSE(
      av::MeasureMidiFile(reinterpret_cast<const uint8_t*>(not_midi.data()), not_midi.size(), &ms));
}

TEST_F(MusicTest, TrackLoopsOnItsEndNotification) {
  dir_.Put("Midi/TZ2OPEN.MID", Midi(4));
  ASSERT_EQ(OpenMusicTrack(frame_, 15), 1);
  uint64_t start = os::NowMilliseconds();
  PlayMusic(frame_);
  win::headless::RunFor(4500);
  ASSERT_GE(g_notices.size(), 2u);
  EXPECT_EQ(g_notices[0].code, av::MCI_NOTIFY_SUCCESSFUL);
  EXPECT_EQ(g_notices[0].at - start, 2000u);
  EXPECT_EQ(g_notices[1].at - start, 4000u);
  EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(MusicTest, PauseDoesNotRestartTheTrack) {
  dir_.Put("Midi/HQ.MID", Midi(4));
  OpenMusicTrack(frame_, 11);
  PlayMusic(frame_);
  win::headless::RunFor(500);
  PauseMusic(frame_);
  win::headless::RunFor(5000);
  // The play was aborted, the pause succeeded, and nothing started again.
  ASSERT_EQ(g_notices.size(), 2u);
  EXPECT_EQ(g_notices[0].code, av::MCI_NOTIFY_ABORTED);
  EXPECT_EQ(g_notices[1].code, av::MCI_NOTIFY_SUCCESSFUL);
  EXPECT_FALSE(av::IsSequencerPlaying());
}

TEST_F(MusicTest, BgmOffStillOpensButDoesNotPlay) {
  dir_.Put("Midi/MENU.MID", Midi(2));
  Options().SetBgm(0);
  EXPECT_EQ(OpenMusicTrack(frame_, 12), 1);
  PlayMusic(frame_);
  EXPECT_FALSE(av::IsSequencerPlaying());
  Options().SetBgm(1);
}

TEST_F(MusicTest, StopWorksWhateverTheSwitch) {
  dir_.Put("Midi/MENU.MID", Midi(2));
  OpenMusicTrack(frame_, 12);
  PlayMusic(frame_);
  SwitchBgm(1, 0);
  StopMusic();
  EXPECT_EQ(av::GetSequencerDeviceId(), 0u);
  SwitchBgm(1, 1);
}

TEST_F(MusicTest, MissingFirstTrackTurnsMusicOffForTheRunOnly) {
  EXPECT_EQ(InitMusic(), 0);  // no S_AMERIC.MID
  EXPECT_TRUE(IsMusicOffForRun());
  EXPECT_EQ(Options().GetBgm(), 1);  // the user's choice is kept for the settings file
  dir_.Put("Midi/HQ.MID", Midi(2));
  EXPECT_EQ(OpenMusicTrack(frame_, 11), 0);
}

TEST_F(MusicTest, MovieOpensPlaysFramesAndNotifiesItsEnd) {
  const char* movie = TZ2_BINARY_DIR "/bin/Avi/Headq.avi";
  win::Hwnd w = OpenMovieWindow(frame_, movie);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(av::MCIWndGetDeviceID(w), 0u) << "run the sample data generator first";
  g_forward = false;
  PlayMovie(frame_);
  win::headless::RunFor(1000);
  EXPECT_GT(av::MovieFramesShown(w), 5);
  // A frame is in the window: the bar sweeping across is bright, the sky dark.
  win::Rect rc;
  win::GetWindowRect(w, &rc);
  EXPECT_EQ(rc.right - rc.left, 296);
  const gdi::Surface& desktop = win::ComposeDesktop();
  gdi::ColorRef sky = gdi::ReadPixel(desktop, rc.left + 290, rc.top + 10);
  EXPECT_LT(gdi::GreenOf(sky), 90);
  win::headless::RunFor(3000);
  ASSERT_FALSE(g_notices.empty());
  EXPECT_EQ(g_notices.back().code, av::MCI_NOTIFY_SUCCESSFUL);
  EXPECT_FALSE(av::IsMoviePlaying(w));
}

// A movie opened ahead on its own thread opens in the window as a movie opened there does: the
// same size and the same first frame; one prepared for another file is forgotten, and a file
// that does not open is refused as before.
TEST_F(MusicTest, AMoviePreparedAheadOpensAsOneOpenedInTheWindow) {
  const std::string headq = TZ2_BINARY_DIR "/bin/Avi/Headq.avi";
  const std::string city = TZ2_BINARY_DIR "/bin/Avi/City.avi";
  auto first_frame = [&](const std::string& path, const char* prepared) {
    if (prepared != nullptr) av::PrepareMovie(prepared);
    win::Hwnd w = OpenMovieWindow(frame_, path.c_str());
    EXPECT_NE(w, nullptr);
    win::Rect rc{};
    win::GetWindowRect(w, &rc);
    win::UpdateWindow(w);
    const gdi::Surface& desktop = win::ComposeDesktop();
    std::vector<gdi::ColorRef> pixels;
    for (int y = rc.top; y < rc.bottom; y += 7)
      for (int x = rc.left; x < rc.right; x += 5) pixels.push_back(gdi::ReadPixel(desktop, x, y));
    const bool opened = av::MCIWndGetDeviceID(w) != 0;
    CloseMovieWindow();
    return std::make_tuple(opened, rc.right - rc.left, rc.bottom - rc.top, pixels);
  };
  const auto plain = first_frame(headq, nullptr);
  ASSERT_TRUE(std::get<0>(plain)) << "run the sample data generator first";
  EXPECT_EQ(first_frame(headq, headq.c_str()), plain);
  EXPECT_EQ(first_frame(headq, city.c_str()), plain) << "prepared for another file";
  const std::string missing = TZ2_BINARY_DIR "/bin/Avi/none.avi";
  EXPECT_FALSE(std::get<0>(first_frame(missing, missing.c_str())));
  EXPECT_EQ(first_frame(headq, nullptr), plain);
}

}  // namespace music_test_cases
