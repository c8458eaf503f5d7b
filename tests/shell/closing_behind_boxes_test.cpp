// The game closed while a box is up that a window's creation or handler raised over a damaged
// file: from outside (SIGTERM's forced close) or by the close box with OK to the question, the
// game ends cleanly with its settings written; with Cancel to the question it goes on and stays
// usable. The boxes are the layer's real ones, with their modal loops, so that whatever a loop
// lets happen happens while the code that raised the box waits for it. The screens are the
// game's own: the map's creation on the way from START, the title's and the exercise screen's
// pictures, and the load list, the notices, the battle dialogs, the detail sheets and the
// operation selection, each opened from the main loop once the exercise's map is up, with a
// picture it reads damaged just before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "campaign/operations/operation_select.h"
#include "campaign/title/title_parts.h"
#include "core/window_registry.h"
#include "info/event_notice.h"
#include "info/game_message.h"
#include "info/info_launchers.h"
#include "info/level_up_notice.h"
#include "info/load_list_window.h"
#include "info/rule_notices.h"
#include "info/three_face_dialog.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "map/battle_weapon_dialog.h"
#include "map/deployment_dialog.h"
#include "map/occupation_dialog.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/surface.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/system_boxes.h"
#include "platform/win/window_order_probe.h"
#include "rules/combat_record.h"
#include "shell/app_main.h"
#include "tests/shell/flow_world.h"
#include "ui/confirmation_box.h"

namespace flow_test {
namespace closing_behind_boxes_test_cases {

// How the game is closed while the box is up.
enum class Closing { kForced, kCloseBoxOk, kCloseBoxCancel };

const char* ClosingName(Closing c) {
  switch (c) {
    case Closing::kForced:
      return "Forced";
    case Closing::kCloseBoxOk:
      return "CloseBoxOk";
    default:
      return "CloseBoxCancel";
  }
}

// A file of the set cut short after its first bytes for one test; the set's own comes back
// after.
class DamagedFile {
 public:
  DamagedFile(std::filesystem::path path, size_t kept_bytes) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    kept_ = path_;
    kept_ += ".kept";
    // The set's files are links to the build's: the link is put aside, never written through.
    std::filesystem::rename(path_, kept_);
    bytes.resize(std::min(bytes.size(), kept_bytes));
    std::ofstream(path_, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~DamagedFile() {
    std::filesystem::remove(path_);
    std::filesystem::rename(kept_, path_);
  }
  DamagedFile(const DamagedFile&) = delete;
  DamagedFile& operator=(const DamagedFile&) = delete;

 private:
  std::filesystem::path path_, kept_;
};

// What a picture keeps of its file when it is cut short: its headers and a little more.
constexpr size_t kCutShortBytes = 1000;

// The files a case damaged, given back when the case ends.
class Damages {
 public:
  explicit Damages(std::filesystem::path set) : set_(std::move(set)) {}
  // The file of the set (a name under it) cut short after its headers.
  void CutShort(const std::string& name) {
    ASSERT_TRUE(std::filesystem::exists(set_ / name)) << name;
    files_.push_back(std::make_unique<DamagedFile>(set_ / name, kCutShortBytes));
  }

 private:
  std::filesystem::path set_;
  std::vector<std::unique_ptr<DamagedFile>> files_;
};

// A box on show: the layer's message box by its caption, or the game's own message box.
win::Hwnd OpenBox(const std::string& caption) {
  for (const win::DialogCall& call : win::DialogLog()) {
    if (!call.open || call.dialog == nullptr || !win::IsWindowVisible(call.dialog)) continue;
    const bool game_box = call.proc == MessageBoxDialogProc;
    if ((game_box && caption.empty()) || (!game_box && call.title == caption && !caption.empty()))
      return call.dialog;
  }
  return nullptr;
}

// Answers the box on show as a player does: Enter on the layer's box, a click on the OK button
// of the game's own; false when no box is up.
bool AnswerTheBoxOnShow() {
  for (const win::DialogCall& call : win::DialogLog()) {
    if (!call.open || call.dialog == nullptr || !win::IsWindowVisible(call.dialog)) continue;
    if (call.proc == MessageBoxDialogProc) {
      win::Point p{kMessageButtonX + 20, kMessageButtonY + 10};
      win::ClientToScreen(call.dialog, &p);
      win::headless::Click(p.x, p.y);
      return true;
    }
    if (call.template_id < 0) {
      win::headless::PressKey(win::VK_RETURN);
      return true;
    }
  }
  return false;
}

// Answers the layer's box that is active with Enter: true when there was one.
bool AnswerTheActiveBox() {
  for (const win::DialogCall& call : win::DialogLog()) {
    if (!call.open || call.template_id >= 0 || call.dialog != win::GetActiveWindow()) continue;
    win::headless::PressKey(win::VK_RETURN);
    return true;
  }
  return false;
}

// The first troop on the map whose weapon passes the test, from the given country (0: any
// other than country 1); TROOP_NONE when there is none.
uint16_t FindTroop(int country, const std::function<bool(const Weapon&)>& test) {
  for (int i = 0; i < kTroopCount; ++i) {
    Troop t;
    if (!t.Attach(i) || t.GetWeaponId() == TROOP_NONE) continue;
    if (country != 0 ? t.GetCountry() != country : t.GetCountry() == 1) continue;
    Weapon w;
    if (w.Attach(t.GetWeaponId()) && test(w)) return static_cast<uint16_t>(i);
  }
  return TROOP_NONE;
}
bool AnyWeapon(const Weapon&) { return true; }

// The unit picture a troop's weapon is drawn with.
std::string UnitPictureOf(uint16_t troop) {
  Troop t;
  t.Attach(troop);
  char name[32];
  std::snprintf(name, sizeof name, "Data4/Unit_%03d.mbm", t.GetWeaponId() + 1);
  return name;
}

// A corps whose commander has a face, and that face's picture.
int CorpsWithFace(std::string* picture) {
  for (int corps = 0; corps < 60; ++corps) {
    Corps c;
    Commander commander;
    if (!c.Attach(corps) || !commander.Attach(c.GetCommander())) continue;
    const int face = commander.GetFace();
    if (face <= 0 || face > 99) continue;
    char name[32];
    std::snprintf(name, sizeof name, "DATA1/Face%02d.bmp", face);
    *picture = name;
    return corps;
  }
  return -1;
}

// The screens opened from the main loop, each after damaging a picture it reads while it opens.
void OpenLoadListCutShort(Damages& d) {
  d.CutShort("DATA1/Table8.bmp");
  ShowLoadList(PeekFrameWindow(), FindTroop(1, AnyWeapon));
}
void OpenLoadListIconsCutShort(Damages& d) {
  // A transport's list draws the little machines it may carry from their sheet: a troop of the
  // map is given the first weapon that carries some.
  int carrier = -1;
  for (int id = 0; id < 500 && carrier < 0; ++id) {
    Weapon w;
    if (w.Attach(id) && w.IsTransport() != 0 && !load_list::LoadableClasses(id).empty())
      carrier = id;
  }
  ASSERT_GE(carrier, 0) << "a transport among the weapons";
  const uint16_t troop = FindTroop(1, AnyWeapon);
  Troop t;
  t.Attach(troop);
  t.SetWeaponId(static_cast<uint16_t>(carrier));
  d.CutShort("DATA1/M_unit.mbm");
  ShowLoadList(PeekFrameWindow(), troop);
}
void OpenTurnStartCutShort(Damages& d) {
  d.CutShort("DATA1/Sta_bt1.bmp");
  NotifyTurnStart(1);
}
void OpenTechNoticeCutShort(Damages& d) {
  d.CutShort("DATA1/Parts.bmp");
  ShowTechAcquiredDialog(PeekFrameWindow(), 5);
}
void OpenEventNoticeCutShort(Damages& d) {
  const uint16_t troop = FindTroop(1, AnyWeapon);
  d.CutShort(UnitPictureOf(troop));
  ShowSmallEventNotice(PeekFrameWindow(), troop, NOTICE_AMBUSHED);
}
void OpenLevelUpCutShort(Damages& d) {
  const uint16_t troop = FindTroop(1, AnyWeapon);
  d.CutShort(UnitPictureOf(troop));
  ShowLevelUpDialog(PeekFrameWindow(), troop);
}
void OpenGameMessageCutShort(Damages& d) {
  std::string face;
  const int corps = CorpsWithFace(&face);
  ASSERT_GE(corps, 0) << "a commander with a face";
  d.CutShort(face);
  ShowGameMessage(PeekFrameWindow(), corps, "了解");
}
void OpenThreeFacesCutShort(Damages& d) {
  std::string face;
  const int corps = CorpsWithFace(&face);
  ASSERT_GE(corps, 0) << "a commander with a face";
  d.CutShort(face);
  ShowThreeFaceDialog(PeekFrameWindow(), corps, corps, corps, "  ");
}
void OpenBattleDialogCutShort(Damages& d) {
  CombatRecord record;
  const uint16_t attacker = FindTroop(1, AnyWeapon), defender = FindTroop(0, AnyWeapon);
  ASSERT_NE(defender, TROOP_NONE);
  Troop a, b;
  a.Attach(attacker);
  b.Attach(defender);
  record.SetAttacker(attacker);
  record.SetAttackerHex(a.GetPosition());
  record.SetDefender(0, defender);
  record.SetDefenderHex(0, b.GetPosition());
  d.CutShort("DATA1/batl_bt1.mbm");
  ShowBattleWeaponDialog(PeekFrameWindow(), &record);
}
void OpenOccupationCutShort(Damages& d) {
  d.CutShort("DATA1/Senry_bt.bmp");
  ShowOccupation(PeekFrameWindow(), 1, 0);
}
void OpenDeploymentCutShort(Damages& d) {
  d.CutShort("DATA1/unit40.mbm");
  Troop t;
  t.Attach(FindTroop(1, AnyWeapon));
  ShowDeployment(PeekFrameWindow(), 0, 0, t.GetPosition(), 0);
}
void OpenWeaponDetailCutShort(Damages& d) {
  d.CutShort("DATA1/Detail2.bmp");
  ShowWeaponDetails(PeekFrameWindow(), 1);
}
void OpenWeaponDetailUnitCutShort(Damages& d) {
  // The weapon's machine, drawn on the sheet while it opens.
  d.CutShort("Data4/Unit_002.mbm");
  ShowWeaponDetails(PeekFrameWindow(), 1);
}
void OpenOperationSelectCutShort(Damages& d) {
  // A frame of the map's opening, read by the screen's timer: its box comes from a handler
  // that goes on drawing on the screen's pictures once the box is answered.
  d.CutShort("DATA1/op1_w1.mbm");
  ShowSelectOperation(PeekFrameWindow(), 0);
}
void OpenTroopDetailUnitCutShort(Damages& d) {
  const uint16_t troop = FindTroop(1, AnyWeapon);
  d.CutShort(UnitPictureOf(troop));
  ShowTroopDetails(PeekFrameWindow(), troop);
}

struct Case {
  const char* name;
  const char* file;     // damaged from the start; null when the opener damages what it reads
  const char* caption;  // of the box to close behind; empty: the game's own message box
  // Opened from the main loop once the exercise's map is up; null: the box comes on the way.
  void (*open)(Damages&);
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
void PrintTo(Closing c, std::ostream* os) { *os << ClosingName(c); }

// The opener of the running case, run by a one-shot timer of the main loop: a screen opened
// there runs its modal loops while the script's steps go on.
std::function<void()> g_opener;
void RunOpener(win::Hwnd, win::Msg, uintptr_t id, uint32_t) {
  win::KillTimer(nullptr, id);
  std::function<void()> open = std::move(g_opener);
  g_opener = nullptr;
  if (open) open();
}

class ClosingBehindBoxesTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    // Every box is the real one, shown and run until it is answered.
    win::SetMessageBoxPolicy(
        [](const win::MessageBoxCall& call) { return win::ShowSystemMessageBox(call); });
  }
  void TearDown() override {
    g_opener = nullptr;
    damages_.reset();
    FlowWorld::TearDown();
  }
  static int RunProgram() { return WinMain(nullptr, nullptr, "", win::SW_SHOWNORMAL); }

  // Once the map is up, the case's screen is opened from the main loop.
  void ThenOpenFromTheMap(void (*open)(Damages&)) {
    Damages* damages = damages_.get();
    ThenWhen([open, damages] {
      if (GetMapViewWindow() == nullptr || !win::IsWindowVisible(GetMapViewWindow())) return false;
      g_opener = [open, damages] { open(*damages); };
      win::SetTimer(nullptr, 0, 1, RunOpener);
      return true;
    });
  }

  // Closes the game the given way once the box shows (boxes before it are answered); the
  // question of the close box must come over the box, and Cancel leaves the box up.
  void ThenCloseBehind(const std::string& caption, Closing closing, bool* seen) {
    auto target = std::make_shared<win::Hwnd>(nullptr);
    ThenWhen([caption, closing, seen, target] {
      *target = OpenBox(caption);
      if (*target == nullptr) {
        AnswerTheBoxOnShow();  // the boxes before it, as a player answers them
        return false;
      }
      *seen = true;
      win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, closing == Closing::kForced ? 1 : 0, 0);
      return true;
    });
    if (closing == Closing::kForced) return;
    ThenWhen([closing, target] {
      win::Hwnd question = dialog_log::Open(ConfirmDialogProc);
      if (question == nullptr || !win::IsWindowVisible(question)) {
        // The question's own pictures may be damaged too: their box is answered first.
        if (win::GetActiveWindow() != *target) AnswerTheActiveBox();
        return false;
      }
      // The question is drawn over the box it was asked behind.
      for (win::Hwnd h = win::GetTopWindow(nullptr); h != nullptr;
           h = win::GetWindow(h, win::GW_HWNDNEXT)) {
        if (h == question) break;
        EXPECT_NE(h, *target) << "the box above the closing question";
      }
      win::headless::PressKey(closing == Closing::kCloseBoxOk ? win::VK_RETURN : win::VK_ESCAPE);
      return true;
    });
  }

  std::unique_ptr<Damages> damages_ = std::make_unique<Damages>(InSet(""));
};

class ClosingBehindBoxesCase : public ClosingBehindBoxesTest,
                               public ::testing::WithParamInterface<std::tuple<Case, Closing>> {};

TEST_P(ClosingBehindBoxesCase, EndsCleanlyOrGoesOn) {
  const Case& c = std::get<0>(GetParam());
  const Closing closing = std::get<1>(GetParam());
  std::unique_ptr<DamagedFile> damaged;
  if (c.file != nullptr) damaged = std::make_unique<DamagedFile>(InSet(c.file), kCutShortBytes);
  QueueTitleAnswer(IDM_TITLE_START);
  if (c.open != nullptr) ThenOpenFromTheMap(c.open);
  bool seen = false;
  ThenCloseBehind(c.caption, closing, &seen);
  if (closing == Closing::kCloseBoxCancel) {
    // The game goes on: every box answered as a player does, and the map up (the case's screen
    // opens or gives up over it); the game is then ended from outside.
    ThenWhen([] {
      if (AnswerTheBoxOnShow()) return false;
      if (GetMapViewWindow() == nullptr || !win::IsWindowVisible(GetMapViewWindow())) return false;
      win::PostMessage(PeekFrameWindow(), win::WM_CLOSE, 1, 0);
      return true;
    });
  }
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(seen) << "the box came up";
  EXPECT_TRUE(StepsDone());
  EXPECT_EQ(PeekFrameWindow(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(InSet("VKTZ2.INI"))) << "the settings were written";
}

// The title picture cut short: the box that says so comes over the black title that raised
// it and stays in front of it, on the screen, when the player clicks the black screen around
// it; it names the file, and Enter answers it; the title's menu then comes as before.
TEST_F(ClosingBehindBoxesTest, TheTitlesBoxShowsAboveTheTitleAndTakesEnter) {
  DamagedFile damaged(InSet("DATA1/Title1.mbm"), kCutShortBytes);
  QueueTitleAnswer(IDM_TITLE_EXIT);
  bool left_open = false;
  ThenWhen([] {
    if (OpenBox("OpenDIB") == nullptr) return false;
    // A player clicks the black screen around the box first.
    win::Rect r;
    win::GetWindowRect(dialog_log::Open(TitleDlgProc), &r);
    win::headless::Click(r.left + 10, r.top + 10);
    return true;
  });
  ThenWhen([] {
    win::Hwnd box = OpenBox("OpenDIB");
    EXPECT_NE(box, nullptr);
    if (box == nullptr) return true;
    win::Hwnd title = dialog_log::Open(TitleDlgProc);
    EXPECT_NE(title, nullptr) << "raised by the title";
    for (win::Hwnd h = win::GetTopWindow(nullptr); h != nullptr && h != box;
         h = win::GetWindow(h, win::GW_HWNDNEXT))
      EXPECT_NE(h, title) << "the title in front of its box";
    EXPECT_EQ(win::GetActiveWindow(), box) << "the keys go to the box";
    win::Rect r;
    win::GetWindowRect(box, &r);
    const gdi::Surface shot = win::CaptureDesktop();
    EXPECT_NE(gdi::ReadPixel(shot, (r.left + r.right) / 2, r.bottom - 6), gdi::Rgb(0, 0, 0))
        << "the box drawn on the black screen";
    win::headless::PressKey(win::VK_RETURN);
    return true;
  });
  ThenWhen([&left_open] {
    // A box still up after Enter is ended here, so that the case ends.
    if (win::Hwnd box = OpenBox("OpenDIB")) {
      left_open = true;
      win::EndDialog(box, win::IDOK);
    }
    return true;
  });
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_FALSE(left_open) << "Enter answered the box";
  EXPECT_TRUE(StepsDone());
  bool named = false;
  for (const win::MessageBoxCall& call : win::MessageBoxLog())
    named =
        named || (call.caption == "OpenDIB" && call.text.find("Title1.mbm") != std::string::npos);
  EXPECT_TRUE(named) << "the box names the file";
}

const Case kCases[] = {
    {"MapPictureCutShort_ReadBox", "Data7/map000.bml", "OpenDIB", nullptr},
    {"MapPictureCutShort_MapBox", "Data7/map000.bml", "", nullptr},
    {"TitlePictureCutShort", "DATA1/Title1.mbm", "OpenDIB", nullptr},
    {"ExercisePictureCutShort", "DATA1/ensyu.mbm", "OpenDIB", nullptr},
    {"LoadList", nullptr, "OpenDIB", OpenLoadListCutShort},
    {"LoadListIcons", nullptr, "OpenDIB", OpenLoadListIconsCutShort},
    {"TurnStartNotice", nullptr, "OpenDIB", OpenTurnStartCutShort},
    {"TechNotice", nullptr, "OpenDIB", OpenTechNoticeCutShort},
    {"EventNotice", nullptr, "OpenDIB", OpenEventNoticeCutShort},
    {"LevelUpNotice", nullptr, "OpenDIB", OpenLevelUpCutShort},
    {"GameMessage", nullptr, "OpenDIB", OpenGameMessageCutShort},
    {"ThreeFaces", nullptr, "OpenDIB", OpenThreeFacesCutShort},
    {"BattleWeaponDialog", nullptr, "OpenDIB", OpenBattleDialogCutShort},
    {"Occupation", nullptr, "OpenDIB", OpenOccupationCutShort},
    {"Deployment", nullptr, "OpenDIB", OpenDeploymentCutShort},
    {"WeaponDetail", nullptr, "OpenDIB", OpenWeaponDetailCutShort},
    {"WeaponDetailUnit", nullptr, "OpenDIB", OpenWeaponDetailUnitCutShort},
    {"TroopDetailUnit", nullptr, "OpenDIB", OpenTroopDetailUnitCutShort},
    {"OperationSelectFrame", nullptr, "OpenDIB", OpenOperationSelectCutShort},
};

INSTANTIATE_TEST_SUITE_P(Boxes, ClosingBehindBoxesCase,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Closing::kForced,
                                                              Closing::kCloseBoxOk,
                                                              Closing::kCloseBoxCancel)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  ClosingName(std::get<1>(info.param));
                         });

}  // namespace closing_behind_boxes_test_cases
}  // namespace flow_test
