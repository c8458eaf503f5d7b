// The weapon explanation dialog over the list world: the model panel it sets up in the viewer,
// its scroll buttons by the explanation's length, the place of the weapon's name, its commands
// and results, and the cases where it closes at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/app_instance.h"
#include "core/field.h"
#include "info/weapon_explanation.h"
#include "info/weapon_explanation_probe.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/model_view.h"
#include "realfight/model_view_probe.h"
#include "realfight/viewer_context.h"
#include "resources/list_templates.h"
#include "tests/info/list_world.h"
#include "tools/sampledata/data_explanations.h"

namespace list_test {
namespace explanation_dialog_test_cases {

class ExplanationDialogTest : public ListWorld {
 protected:
  static win::Hwnd Dialog() { return win::FindWindow("#32770", ""); }
  void ClickInDialog(int x, int y) {
    Then([x, y] {
      const win::Point p = OnDesktop(Dialog(), x, y);
      win::headless::Click(p.x, p.y);
    });
  }
};

TEST_F(ExplanationDialogTest, FiveLinesScrollOneStepDownAndBack) {
  using sample_explanations::kFiveLineWeapon;
  ExplanationView seen[4];
  Then([&seen] { seen[0] = GetExplanationView(); });
  ClickInDialog(510, 365);  // down
  Then([&seen] { seen[1] = GetExplanationView(); });
  ClickInDialog(510, 365);  // down again: off now
  Then([&seen] { seen[2] = GetExplanationView(); });
  ClickInDialog(510, 265);  // up
  Then([&seen] { seen[3] = GetExplanationView(); });
  ClickInDialog(580, 200);  // close
  ShowWeaponExplanation(frame_, kFiveLineWeapon);
  EXPECT_EQ(seen[0].lines, 5);
  EXPECT_EQ(seen[0].first_line, 0);
  EXPECT_EQ(seen[0].up_state, 2);
  EXPECT_EQ(seen[0].down_state, 0);
  EXPECT_EQ(seen[1].first_line, 1);
  EXPECT_EQ(seen[1].up_state, 0);
  EXPECT_EQ(seen[1].down_state, 2);
  EXPECT_EQ(seen[2].first_line, 1);
  EXPECT_EQ(seen[3].first_line, 0);
  EXPECT_EQ(seen[3].up_state, 2);
  EXPECT_EQ(seen[3].down_state, 0);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(GetViewerContext().viewer_window, nullptr);  // the viewer closed with the dialog
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

TEST_F(ExplanationDialogTest, FourLinesLeaveBothScrollButtonsOff) {
  ExplanationView seen;
  Then([&seen] { seen = GetExplanationView(); });
  ClickInDialog(510, 365);
  Then([&seen] { EXPECT_EQ(GetExplanationView().first_line, 0); });
  ClickInDialog(580, 10);
  ShowWeaponExplanation(frame_, sample_explanations::kFourLineWeapon);
  EXPECT_EQ(seen.lines, 4);
  EXPECT_EQ(seen.up_state, 2);
  EXPECT_EQ(seen.down_state, 2);
}

// The model panel: the viewer opened on the dialog, moved into its frame, the weapon's model and
// pose, the camera of record -1, the timers and the spin.
TEST_F(ExplanationDialogTest, SetsTheModelPanelUp) {
  struct Seen {
    win::Hwnd window = nullptr;
    int model = -1;
    win::Rect place;
    bool spinning = false;
    int32_t camera[6] = {}, pose[6] = {}, spin[3] = {};
  } seen;
  Then([&seen] {
    seen.window = GetViewerContext().viewer_window;
    seen.model = GetShownModelNumber();
    if (seen.window != nullptr) {
      win::GetWindowRect(seen.window, &seen.place);
      win::Point origin{0, 0};
      win::ClientToScreen(Dialog(), &origin);
      seen.place = seen.place.Offset(-origin.x, -origin.y);
    }
    seen.spinning = IsModelSpinning() && GetDrawingEnabled();
    std::copy_n(GetModelCameraValues(), 6, seen.camera);
    std::copy_n(GetModelPose(), 6, seen.pose);
    std::copy_n(GetModelSpinSpeeds(), 3, seen.spin);
  });
  Then([] { win::SendMessage(Dialog(), win::WM_COMMAND, 306, 0); });
  ShowWeaponExplanation(frame_, 6);
  EXPECT_NE(seen.window, nullptr);
  EXPECT_EQ(seen.model, 6);
  EXPECT_EQ(seen.place.left, 20);
  EXPECT_EQ(seen.place.top, 38);
  EXPECT_EQ(seen.place.Width(), 520);
  EXPECT_EQ(seen.place.Height(), 196);
  EXPECT_TRUE(seen.spinning);
  // The camera of "unitcom.xxt" record -1 and the weapon's pose and spin (the pose as set: the
  // spin turns it only from the first frame on).
  int32_t camera[6], pose[6], spin[6], unused[6];
  ASSERT_EQ(ReadUnitComRecord(-1, camera, unused), 1);
  ASSERT_EQ(ReadUnitComRecord(6, pose, spin), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(seen.camera[i], camera[i]) << i;
    EXPECT_EQ(seen.pose[i], pose[i]) << i;
    EXPECT_EQ(seen.spin[i], spin[3 + i]) << i;
  }
}

TEST_F(ExplanationDialogTest, CommandsEndItWithTheirResults) {
  const struct {
    int command;
    intptr_t result;
  } kCases[] = {{1, 6}, {2, 6}, {306, 6}, {300, 0}, {301, 1}, {302, 2}, {304, 4}};
  for (const auto& c : kCases) {
    Then([c] {
      win::SendMessage(Dialog(), win::WM_COMMAND, static_cast<win::WParam>(c.command), 0);
    });
    EXPECT_EQ(ShowWeaponExplanation(frame_, sample_explanations::kFiveLineWeapon), c.result)
        << c.command;
  }
}

// Without an explanation, or while the viewer is in use, the dialog ends at once with 6.
TEST_F(ExplanationDialogTest, ClosesAtOnceWithoutTextOrWithABusyViewer) {
  EXPECT_EQ(ShowWeaponExplanation(frame_, sample_explanations::kNoLongWeapon), kExplanationClosed);
  ASSERT_EQ(OpenModelView(frame_), 1);
  EXPECT_EQ(ShowWeaponExplanation(frame_, 0), kExplanationClosed);
  CloseViewer();
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// The weapon's name ends at the same place whatever its length, up to 24 bytes.
TEST_F(ExplanationDialogTest, TheNameIsPlacedByItsLength) {
  const struct {
    const char* name;
    int x;
  } kCases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWX", 168}, {"T-8 ｲﾜｵ", 168 + 6 * (24 - 7)}, {"X", 168 + 6 * 23}};
  for (const auto& c : kCases) {
    uint8_t* row = GetWeaponBlock() + WeaponRecord::kSize * 13;
    model::SetText(row, WeaponRecord::kName, WeaponRecord::kNameLen, c.name);
    int x = 0;
    Then([&x] { x = GetExplanationView().name_x; });
    Then([] { win::SendMessage(Dialog(), win::WM_COMMAND, 2, 0); });
    ShowWeaponExplanation(frame_, 13);
    EXPECT_EQ(x, c.x) << c.name;
  }
}

// A missing "unitpara.dat": the disk-error box, then the dialog closes.
TEST_F(ExplanationDialogTest, AMissingExplanationFileGetsTheDiskBoxThenCloses) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(folder_.Path()) / "DATA1";
  const fs::path set = fs::read_symlink(data);
  fs::remove(data);
  fs::create_directory(data);
  for (const auto& entry : fs::directory_iterator(set))
    if (entry.path().filename() != "unitpara.dat")
      fs::create_symlink(entry.path(), data / entry.path().filename());
  win::SetMessageBoxPolicy(win::AnswerAlways(win::IDIGNORE));
  EXPECT_EQ(ShowWeaponExplanation(frame_, 0), kExplanationClosed);
  ASSERT_FALSE(win::MessageBoxLog().empty());
  EXPECT_EQ(win::MessageBoxLog()[0].caption, "デイスクエラー");
  EXPECT_EQ(GetViewerContext().viewer_window, nullptr);
}

}  // namespace explanation_dialog_test_cases
}  // namespace list_test
