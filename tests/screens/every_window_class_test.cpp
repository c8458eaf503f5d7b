// Every window class the game registers at start-up, at every desktop size: a window of it is
// created the way the game creates it (or refused cleanly), paints without a fault and without
// a box, lies inside the desktop, repaints at the size of its parent, and is destroyed without
// leaving a window or a registry slot behind.
//
// The classes come from the window system itself (what the registration calls added), so a
// class registered tomorrow is tried tomorrow: the table below only says how each is created.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/app_instance.h"
#include "core/window_registry.h"
#include "info/bio_window.h"
#include "info/info_classes.h"
#include "info/list_windows.h"
#include "model/scenario.h"
#include "platform/win/mdi.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/resources.h"
#include "platform/win/window_order_probe.h"
#include "realfight/realfight_classes.h"
#include "resources/game_resources.h"
#include "shell/window_classes.h"
#include "tests/screens/sized_screen_world.h"

namespace every_window_class_test_cases {

// Where a window of a class lives.
enum class Kind {
  kFrame,         // the program's top-level frame
  kOwnedPopup,    // a pop-up owned by the frame
  kFrameChild,    // a child of the frame, above its MDI client
  kMdiChild,      // a child of the frame's MDI client
  kMapViewChild,  // the child of the map view
  kDialogChild,   // a child of a dialog (the commander detail dialog, the map-clear report)
};

struct Hosts {
  win::Hwnd frame = nullptr;
  win::Hwnd mdi_client = nullptr;
  win::Hwnd dialog = nullptr;
  win::Hwnd map_view = nullptr;
};

using Creator = win::Hwnd (*)(const Hosts&);

struct ClassKind {
  const char* name;
  Kind kind;
  Creator create;             // the game's own creator; null: the usual creation of the kind
  bool ends_program = false;  // its destruction posts the quit (the frame)
};

// The commander detail dialog shows the graph of a commander with a birth date.
win::Hwnd CreateBio(const Hosts& h) {
  win::Hwnd bio = CreateBioWindow(h.dialog, 1);
  if (bio != nullptr) win::ShowWindow(bio, win::SW_SHOW);  // the dialog shows it on request
  return bio;
}
win::Hwnd CreateBk(const Hosts& h) { return CreateBkWindow(h.frame); }
// The map view shows the pictures of the operation's map: the exercise map's.
win::Hwnd CreateMapView(const Hosts& h) {
  Scenario().SetText("map000");
  return CreateMapViewWindow(h.mdi_client);
}
win::Hwnd CreateMapViewChild(const Hosts& h) { return CreateViewChildWindow(h.map_view); }
// Created hidden by the game; shown here so that they paint.
win::Hwnd CreateComment(const Hosts& h) {
  win::Hwnd w = CreateCommentWindow(h.mdi_client);
  if (w != nullptr) win::ShowWindow(w, win::SW_SHOW);
  return w;
}
// The lists open through their launchers, which register them.
win::Hwnd CreateUnitList(const Hosts&) {
  return OpenUnitListWindow(GetAppInstance()) ? GetUnitListWindow() : nullptr;
}
win::Hwnd CreateWeaponList(const Hosts&) {
  return OpenWeaponListWindow(GetAppInstance()) ? GetWeaponListWindow() : nullptr;
}
win::Hwnd CreateHq(const Hosts& h) {
  win::Hwnd w = CreateHqWindow(h.mdi_client);
  if (w != nullptr) win::ShowWindow(w, win::SW_SHOW);
  return w;
}

// The information windows are made hidden by their creators; shown here so that they paint.
win::Hwnd Shown(win::Hwnd w) {
  if (w != nullptr) win::ShowWindow(w, win::SW_SHOWNORMAL);
  return w;
}
win::Hwnd CreateTestFrame(const Hosts& h) { return CreateTestFrameWindow(h.frame); }
win::Hwnd CreateLandForm(const Hosts& h) { return Shown(CreateLandFormWindow(h.mdi_client)); }
win::Hwnd CreateThinking(const Hosts& h) { return Shown(CreateThinkingTimeWindow(h.mdi_client)); }
win::Hwnd CreateLFDetails(const Hosts& h) { return Shown(CreateLFDetailsWindow(h.frame)); }
win::Hwnd CreateCountryInfo(const Hosts& h) { return Shown(CreateCountryInfoWindow(h.mdi_client)); }
win::Hwnd CreateStrategyInfo(const Hosts& h) {
  return Shown(CreateStrategyInfoWindow(h.mdi_client));
}
win::Hwnd CreateArmDetails(const Hosts& h) { return Shown(CreateArmDetailsWindow(h.frame)); }
win::Hwnd CreateLoadList(const Hosts& h) { return Shown(CreateLoadListWindow(h.frame)); }
win::Hwnd CreateTechDetails(const Hosts& h) { return Shown(CreateTechDetailsWindow(h.frame)); }
win::Hwnd CreateTechList(const Hosts& h) { return Shown(CreateTechListWindow(h.mdi_client)); }
win::Hwnd CreateTroop(const Hosts& h) { return Shown(CreateTroopWindow(h.mdi_client)); }
// Made only inside an open weapon detail dialog: refused anywhere else.
win::Hwnd CreatePanel(const Hosts& h) { return CreateProductionCountPanel(h.dialog); }
win::Hwnd CreateFormation(const Hosts& h) { return Shown(CreateFormationWindow(h.frame)); }
win::Hwnd CreateSituation(const Hosts& h) { return Shown(CreateSituationWindow(h.mdi_client)); }
// Registered and never created.
win::Hwnd CreateNone(const Hosts&) { return nullptr; }

const ClassKind kKinds[] = {
    {"Zel2MainFrameWindow", Kind::kFrame, nullptr, true},
    {"ViewWindow", Kind::kMdiChild, CreateMapView},
    {"ViewChildWindow", Kind::kMapViewChild, CreateMapViewChild},
    {"HQWindow", Kind::kMdiChild, CreateHq},
    {"ToolTipClass", Kind::kFrameChild, nullptr},
    {"BkWindow", Kind::kOwnedPopup, CreateBk},
    {"BioClass", Kind::kDialogChild, CreateBio},
    {"IventClass", Kind::kOwnedPopup, nullptr},  // nothing in the game creates one
    {"EndWindow", Kind::kOwnedPopup, nullptr},
    {"CommentWindow", Kind::kMdiChild, CreateComment},
    {"ChildWindow", Kind::kDialogChild, nullptr},
    {"FrameMenuWindow", Kind::kFrameChild, nullptr},
    {"DebugWinClass", Kind::kMdiChild, nullptr},
    // The battle viewer's: the viewer lives in a dialog (the battle scene, the test dialog); the
    // battle report, control panel and debug windows are owned pop-ups.
    {"ZelRealFightWC", Kind::kDialogChild, nullptr},
    {"ZelRealFightInfoClass", Kind::kOwnedPopup, nullptr},
    {"ZelReditControlPanel", Kind::kOwnedPopup, nullptr},
    {"ZelReditDebugWndClass", Kind::kOwnedPopup, nullptr},
    {"ZelReditDebug2WndClass", Kind::kOwnedPopup, nullptr},
    {"TestFrameWindow", Kind::kOwnedPopup, CreateTestFrame},
    {"LandFormWindow", Kind::kMdiChild, CreateLandForm},
    {"ThinkingTimeWindow", Kind::kOwnedPopup, CreateThinking},
    {"LFDetailsWindow", Kind::kOwnedPopup, CreateLFDetails},
    {"N_InformationWindow", Kind::kMdiChild, CreateCountryInfo},
    {"StrategyInfoWindow", Kind::kMdiChild, CreateStrategyInfo},
    {"ArmDetailsWindow", Kind::kOwnedPopup, CreateArmDetails},
    {"LoadListWindow", Kind::kOwnedPopup, CreateLoadList},
    {"TechDetailsWindow", Kind::kOwnedPopup, CreateTechDetails},
    {"TechListWindow", Kind::kMdiChild, CreateTechList},
    {"TroopWindow", Kind::kMdiChild, CreateTroop},
    {"SimpleCommentWindow", Kind::kDialogChild, CreatePanel},
    {"FormationWindow", Kind::kOwnedPopup, CreateFormation},
    {"SituationWindow", Kind::kMdiChild, CreateSituation},
    {"FadeWindow", Kind::kOwnedPopup, CreateNone},
    {"TZ2_BUTAIICHIRAN_WND", Kind::kMdiChild, CreateUnitList},
    {"TZ2_HIEKIICHIRAN_WND", Kind::kMdiChild, CreateWeaponList},
    // The scroll bars and their thumbs live in a list window; alone they keep still.
    {"VeskScrollWndClass", Kind::kDialogChild, nullptr},
    {"VeskScroll2WndClass", Kind::kDialogChild, nullptr},
    {"veskSBBoxClass", Kind::kDialogChild, nullptr},
    {"veskSB2BoxClass", Kind::kDialogChild, nullptr},
    {"TestFrameWindow", Kind::kOwnedPopup, nullptr},  // the developer test window
    {"InfoWindowStandIn", Kind::kMdiChild, nullptr},  // every information window until they land
};

const ClassKind* FindKind(const std::string& name) {
  for (const ClassKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

// The usual creation of each kind, with the styles of the game's creators.
win::Hwnd CreateOfKind(const std::string& cls, Kind kind, const Hosts& h) {
  constexpr int32_t D = win::CW_USEDEFAULT;
  switch (kind) {
    case Kind::kFrame: {
      win::Hwnd w = win::CreateWindowEx(win::WS_EX_WINDOWEDGE, cls, "frame",
                                        win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN, D, D, D, D,
                                        nullptr, nullptr, GetAppInstance(), nullptr);
      if (w != nullptr) win::ShowWindow(w, win::SW_SHOWMAXIMIZED);
      return w;
    }
    case Kind::kOwnedPopup:
      return win::CreateWindowEx(0, cls, "", win::WS_POPUP | win::WS_VISIBLE, D, D, D, D, h.frame,
                                 nullptr, GetAppInstance(), nullptr);
    case Kind::kFrameChild:
      return win::CreateWindowEx(0, cls, "", win::WS_CHILD | win::WS_VISIBLE, D, D, D, D, h.frame,
                                 nullptr, GetAppInstance(), nullptr);
    case Kind::kMdiChild:
      return win::CreateMDIWindow(cls, "",
                                  win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN,
                                  D, D, D, D, h.mdi_client, GetAppInstance(), 0);
    case Kind::kMapViewChild:
      return win::CreateWindowEx(win::WS_EX_TRANSPARENT, cls, "",
                                 win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS, D, D, D, D,
                                 h.map_view, 5000, GetAppInstance(), nullptr);
    case Kind::kDialogChild:
      return win::CreateWindowEx(0, cls, "child",
                                 win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS, D, D, D, D,
                                 h.dialog, nullptr, GetAppInstance(), nullptr);
  }
  return nullptr;
}

// The classes the game's registration adds to the window system, in their order.
std::vector<std::string> RegisterGameClasses() {
  const std::vector<std::string> before = win::headless::ClassNames();
  const int realfight = RegisterRealFightClasses(GetAppInstance());
  const int main = RegisterMainWindowClasses();
  std::vector<std::string> added;
  if (realfight == 0 || main == 0) return added;
  for (const std::string& name : win::headless::ClassNames())
    if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
  return added;
}

// Asked once, when the tests are listed: a window system of its own, left fresh afterwards.
std::vector<std::string> GameClassNames() {
  win::headless::Init();
  win::ClearResources();
  RegisterGameResources();
  std::vector<std::string> names = RegisterGameClasses();
  win::headless::Init();
  win::ClearResources();
  return names;
}

// Every window there is: top-levels in z-order, each followed by its descendants.
void CollectWindows(win::Hwnd first, std::vector<win::Hwnd>* out) {
  for (win::Hwnd w = first; w != nullptr; w = win::GetWindow(w, win::GW_HWNDNEXT)) {
    out->push_back(w);
    CollectWindows(win::GetTopWindow(w), out);
  }
}
std::vector<win::Hwnd> AllWindows() {
  std::vector<win::Hwnd> all;
  CollectWindows(win::GetTopWindow(nullptr), &all);
  std::sort(all.begin(), all.end());
  return all;
}
std::vector<win::Hwnd> WindowAndDescendants(win::Hwnd w) {
  std::vector<win::Hwnd> out{w};
  CollectWindows(win::GetTopWindow(w), &out);
  return out;
}

// The registry slots that hold a window that no longer exists.
std::vector<std::string> DeadSlots() {
  const std::pair<const char*, win::Hwnd> slots[] = {
      {"frame", PeekFrameWindow()},
      {"MDI client", GetMdiClient()},
      {"menu bar", GetMenuBarWindow()},
      {"tooltip", GetToolTipWindow()},
      {"background", GetBkWindow()},
      {"event", GetEventWindow()},
      {"map view", GetMapViewWindow()},
      {"comment", GetCommentWindow()},
      {"HQ", GetHqWindow()},
      {"unit list", GetUnitListWindow()},
      {"weapon list", GetWeaponListWindow()},
      {"troop", GetTroopWindow()},
      {"terrain", GetLandFormWindow()},
  };
  std::vector<std::string> dead;
  for (const auto& [name, hwnd] : slots)
    if (hwnd != nullptr && !win::IsWindow(hwnd)) dead.push_back(name);
  return dead;
}

std::string Describe(const win::Rect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

using ClassAtSize = std::tuple<std::string, win::Size>;

class EveryWindowClassTest : public screens_test::SizedScreenWorld,
                             public ::testing::WithParamInterface<ClassAtSize> {
 protected:
  void SetUp() override {
    StartAt(std::get<1>(GetParam()));
    if (HasFatalFailure()) return;
    const std::vector<std::string> game = RegisterGameClasses();
    ASSERT_NE(std::find(game.begin(), game.end(), Class()), game.end())
        << Class() << " is no longer registered";
    SetBirth(1, 1972, 4, 18);
    hosts_.frame = frame_;
    win::ClientCreateStruct ccs;
    ccs.idFirstChild = 6100;
    win::Rect rc;
    win::GetClientRect(frame_, &rc);
    hosts_.mdi_client =
        win::CreateWindowEx(0, "MDICLIENT", "",
                            win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPSIBLINGS |
                                win::WS_CLIPCHILDREN | win::MDIS_ALLCHILDSTYLES,
                            0, 0, rc.Width(), rc.Height(), frame_, 6000, nullptr, &ccs);
    ASSERT_NE(hosts_.mdi_client, nullptr);
    SetMdiClient(hosts_.mdi_client);
    // A stand-in for a dialog of the game's usual 640 x 480.
    hosts_.dialog = win::CreateWindow("ScreenTestFrame", "dialog", win::WS_POPUP | win::WS_VISIBLE,
                                      0, 0, 640, 480, frame_, nullptr, nullptr, nullptr);
    ASSERT_NE(hosts_.dialog, nullptr);
    if (const ClassKind* k = FindKind(Class()); k != nullptr && k->kind == Kind::kMapViewChild) {
      hosts_.map_view = CreateMapView(hosts_);
      ASSERT_NE(hosts_.map_view, nullptr);
      win::MoveWindow(hosts_.map_view, 0, 0, rc.Width(), rc.Height(), true);
    }
    win::headless::RunUntilIdle();
  }

  void TearDown() override {
    SizedScreenWorld::TearDown();
    // The lists keep their size in the program folder when they close; that folder is the sample
    // set every test shares, so the files go with the test that wrote them.
    for (const char* name : {"blist.ini", "heiki.ini"})
      std::filesystem::remove(std::filesystem::path(TZ2_BINARY_DIR) / "bin" / name);
  }

  const std::string& Class() const { return std::get<0>(GetParam()); }
  // Lets the window system run (paints, then the timers of a tenth of a second) and answers
  // whether the program was asked to end; the quit is taken out of the queue.
  static bool RunAndTakeQuit() {
    bool quit = !win::headless::RunUntilIdle();
    if (!quit) quit = !win::headless::RunFor(100);
    win::Message m;
    while (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE))
      quit = quit || m.message == win::WM_QUIT;
    return quit;
  }
  // No box was shown in the step just done; the log starts empty for the next.
  static void ExpectNoBox(const char* step) {
    for (const win::MessageBoxCall& box : win::MessageBoxLog())
      ADD_FAILURE() << step << " showed the box: " << box.text;
    win::ClearMessageBoxLog();
  }
  // The window and everything in it were painted and composed onto the desktop, and none of
  // them asks for another paint (a paint that invalidates itself again never settles).
  static void ExpectPainted(win::Hwnd w, const char* step) {
    win::ComposeDesktop();
    for (win::Hwnd h : WindowAndDescendants(w))
      EXPECT_FALSE(win::GetUpdateRect(h, nullptr, false))
          << step << ": " << win::GetClassName(h) << " still waits for a paint";
  }
  // A maximised window's border hangs over the edges of the desktop, as on Windows: then its
  // client area is what must lie inside.
  static void ExpectInside(win::Hwnd w, const win::Rect& area, const char* step) {
    win::Rect r;
    ASSERT_TRUE(win::GetWindowRect(w, &r));
    if (win::IsZoomed(w)) {
      win::GetClientRect(w, &r);
      win::Point corner{0, 0};
      win::ClientToScreen(w, &corner);
      r = r.Offset(corner.x, corner.y);
    }
    EXPECT_TRUE(r.left >= area.left && r.top >= area.top && r.right <= area.right &&
                r.bottom <= area.bottom)
        << step << ": the window lies at " << Describe(r) << ", outside " << Describe(area);
  }
  // Where a window can be given the whole room: its parent's client area, or the desktop.
  static win::Rect Room(win::Hwnd w) {
    win::Rect room;
    if (win::Hwnd parent = win::GetParent(w); parent != nullptr && win::IsChild(parent, w))
      win::GetClientRect(parent, &room);
    else
      room = {0, 0, win::GetDesktopSize().cx, win::GetDesktopSize().cy};
    return room;
  }

  Hosts hosts_;
};

TEST_P(EveryWindowClassTest, CreatesPaintsStaysOnTheDesktopAndGoesCleanly) {
  const ClassKind* kind = FindKind(Class());
  if (kind == nullptr)
    GTEST_FAIL() << "the game registers " << Class()
                 << ", which the table of this test does not know: add how the game creates it";
  const win::Rect desktop{0, 0, win::GetDesktopSize().cx, win::GetDesktopSize().cy};
  const std::vector<win::Hwnd> before = AllWindows();

  win::Hwnd w = kind->create ? kind->create(hosts_) : CreateOfKind(Class(), kind->kind, hosts_);
  bool quit = RunAndTakeQuit();
  ExpectNoBox("creating it");
  if (w == nullptr) {
    // A refusal leaves nothing behind.
    EXPECT_EQ(AllWindows(), before) << "the refused creation left windows behind";
    EXPECT_FALSE(quit);
    RecordProperty("refused", Class());
    return;
  }
  ASSERT_TRUE(win::IsWindow(w));
  EXPECT_EQ(win::GetClassName(w), Class());
  EXPECT_FALSE(quit) << "creating it asked the program to end";
  ExpectPainted(w, "as created");
  ExpectInside(w, desktop, "as created");

  // The whole room of its parent (or the desktop), as a player who sizes it up would give it.
  const win::Rect room = Room(w);
  win::MoveWindow(w, room.left, room.top, room.Width(), room.Height(), true);
  win::InvalidateRect(w, nullptr, true);
  EXPECT_FALSE(RunAndTakeQuit()) << "sizing it asked the program to end";
  ExpectNoBox("sizing it");
  ExpectPainted(w, "sized to its room");
  ExpectInside(w, desktop, "sized to its room");

  const std::vector<win::Hwnd> own = WindowAndDescendants(w);
  if (kind->kind == Kind::kMdiChild)
    DestroyMdiChild(w);
  else
    EXPECT_TRUE(win::DestroyWindow(w));
  quit = RunAndTakeQuit();
  ExpectNoBox("destroying it");
  EXPECT_EQ(quit, kind->ends_program)
      << (quit ? "destroying it ended the program" : "the frame did not end the program");
  for (win::Hwnd h : own) EXPECT_FALSE(win::IsWindow(h)) << "a window of it outlived it";
  EXPECT_EQ(AllWindows(), before)
      << "destroying it did not bring the windows back to what they were";
  for (const std::string& slot : DeadSlots())
    ADD_FAILURE() << "the " << slot << " slot still names the destroyed window";
}

std::string CaseName(const ::testing::TestParamInfo<ClassAtSize>& info) {
  return std::get<0>(info.param) + "_" + screens_test::SizeName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryWindowClassTest,
                         ::testing::Combine(::testing::ValuesIn(GameClassNames()),
                                            ::testing::ValuesIn(screens_test::kDesktopSizes)),
                         CaseName);

// The list the cases come from is the window system's own: the registration's classes in
// their order, the battle viewer's first (the program entry registers them first), then the
// frame; none of the window system's built-in classes.
TEST(GameClassListTest, IsTheRegistrationsOwnInItsOrder) {
  const std::vector<std::string> names = GameClassNames();
  ASSERT_GE(names.size(), 6u);
  EXPECT_EQ(names.front(), "ZelRealFightWC");
  EXPECT_EQ(names[5], "Zel2MainFrameWindow");
  for (const char* built_in :
       {"MDICLIENT", "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR"})
    EXPECT_EQ(std::find(names.begin(), names.end(), built_in), names.end()) << built_in;
  EXPECT_NE(std::find(names.begin(), names.end(), "BioClass"), names.end());
}

}  // namespace every_window_class_test_cases
