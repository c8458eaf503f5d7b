/*
 * Registers the window classes of the information and list windows and creates the information
 * windows. One table holds name, title, background, kind and procedure for each information class;
 * RegisterEntry and CreateOfClass both read it by index, and the public functions only choose the
 * index. A class has to be registered before its window can be created. The list windows, their
 * scroll bars and thumbs are registered here too, but outside the table.
 */
#include "info/info_classes.h"

#include "core/app_instance.h"
#include "info/arm_details_window.h"
#include "info/country_windows.h"
#include "info/formation_window.h"
#include "info/info_windows.h"
#include "info/list_scroll_bar.h"
#include "info/list_windows.h"
#include "info/load_list_window.h"
#include "info/production_panel.h"
#include "info/situation_window.h"
#include "info/tech_windows.h"
#include "info/terrain_windows.h"
#include "info/test_frame_window.h"
#include "info/thinking_window.h"
#include "info/troop_window.h"
#include "platform/gdi/gdi.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"

namespace {

// The fade class is registered with the information windows, but no window of it is ever opened:
// its procedure is the default one.
win::LResult FadeWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

using B = InfoWindowBrush;
using K = InfoWindowKind;

// A row's position is its ClassIndex value, so rows and enumerators must be added, moved or
// removed together. The kind decides the styles and the creation call used in CreateOfClass.
const InfoWindowClass kClasses[kInfoWindowClassCount] = {
    {"TestFrameWindow", "ロヴァ用テストウィンドウ", B::kGrey, K::kDeveloperFrame,
     TestFrameWindowProc},
    {"LandFormWindow", "地形基本情報ウィンドウ", B::kNone, K::kMdiChild, LandFormWindowProc},
    {"ThinkingTimeWindow", "思考中ウィンドウ", B::kLightGrey, K::kHiddenPopup,
     ThinkingTimeWindowProc},
    {"LFDetailsWindow", "地形詳細ウィンドウ", B::kLightGrey, K::kHiddenPopup, LFDetailsWindowProc},
    {"N_InformationWindow", "国情報ウィンドウ", B::kLightGrey, K::kMdiChildWithBorder,
     CountryInfoWindowProc},
    {"StrategyInfoWindow", "作戦情報ウィンドウ", B::kLightGrey, K::kMdiChildWithBorder,
     StrategyInfoWindowProc},
    {"ArmDetailsWindow", "武装詳細ウィンドウ", B::kLightGrey, K::kHiddenPopup,
     ArmDetailsWindowProc},
    {"LoadListWindow", "搭載一覧ウィンドウ", B::kLightGrey, K::kHiddenPopup, LoadListWindowProc},
    {"TechDetailsWindow", "改造技術詳細ウィンドウ", B::kLightGrey, K::kHiddenPopup,
     TechDetailsWindowProc},
    {"TechListWindow", "所得改造技術一覧ウィンドウ", B::kNone, K::kMdiChild, TechListWindowProc},
    {"TroopWindow", "部隊基本情報ウィンドウ", B::kNone, K::kMdiChild, TroopWindowProc},
    {"SimpleCommentWindow", "作戦画面簡易解説ウィンドウ", B::kLightGrey, K::kChildControl,
     SimpleCommentWindowProc},
    {"FormationWindow", "隊形詳細ウィンドウ", B::kLightGrey, K::kHiddenPopup, FormationWindowProc},
    {"SituationWindow", "状況表ウィンドウ", B::kLightGrey, K::kMdiChild, SituationWindowProc},
    {"FadeWindow", "フェード用ウィンドウ", B::kNone, K::kNone, FadeWindowProc},
};

// The order matters beyond the table: RegisterInfoWindowClasses loops from kTestFrame to
// kTechDetails, while the entries after that are registered by functions of their own. A class
// added behind kTechDetails therefore needs its own call there.
enum ClassIndex {
  kTestFrame,
  kLandForm,
  kThinking,
  kLFDetails,
  kCountryInfo,
  kStrategyInfo,
  kArmDetails,
  kLoadList,
  kTechDetails,
  kTechList,
  kTroop,
  kSimpleComment,
  kFormation,
  kSituation,
  kFade
};

// Registers one row of the table and answers the class atom, or 0 on failure. Windows also refuses
// a name this program has already registered, so a repeated call for the same row gives 0.
int RegisterEntry(int i) {
  const InfoWindowClass& c = kClasses[i];
  win::WndClass wc;
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = c.proc;
  wc.cbWndExtra = 4;
  wc.hInstance = GetAppInstance();
  wc.hIcon = win::LoadIcon(GetAppInstance(), IDI_PROGRAM);
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  // Stock brushes belong to the system and need no freeing. A row with kNone leaves the background
  // brush unset.
  if (c.brush == B::kGrey) wc.hbrBackground = gdi::GetStockObject(gdi::GRAY_BRUSH);
  if (c.brush == B::kLightGrey) wc.hbrBackground = gdi::GetStockObject(gdi::LTGRAY_BRUSH);
  static constexpr const char* kTestFrameMenu = "531";
  // CreateOfClass passes no menu for this window, so Windows gives it the menu of its class.
  if (i == kTestFrame) wc.lpszMenuName = kTestFrameMenu;
  wc.lpszClassName = c.name;
  return win::RegisterClass(wc) & 0xFFFF;
}

// Only overlapped windows get a default place and size from this value. A popup or plain child
// made with it starts at zero size and stays so until something sizes it.
constexpr int32_t D = win::CW_USEDEFAULT;

// Creates the window of row `i` in the way its kind asks for, or answers null when Windows refuses
// or the kind has no window.
win::Hwnd CreateOfClass(int i, win::Hwnd parent) {
  const InfoWindowClass& c = kClasses[i];
  switch (c.kind) {
    case K::kDeveloperFrame:
      return win::CreateWindowEx(win::WS_EX_WINDOWEDGE, c.name, c.title,
                                 win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE, D, D, D, D, parent,
                                 nullptr, GetAppInstance(), nullptr);
    case K::kMdiChild:
    case K::kMdiChildWithBorder: {
      const uint32_t style =
          win::WS_CLIPCHILDREN | (c.kind == K::kMdiChildWithBorder ? win::WS_BORDER : 0);
      // Windows expects the MDI client window as the parent here, not the frame around it.
      return win::CreateMDIWindow(c.name, c.title, style, D, D, D, D, parent, GetAppInstance(), 0);
    }
    case K::kHiddenPopup:
      // Made without WS_VISIBLE, so the popup stays hidden until it is shown; the formation
      // window, for example, does that at the end of its first update.
      return win::CreateWindowEx(win::WS_EX_WINDOWEDGE, c.name, c.title, win::WS_POPUP, D, D, D, D,
                                 parent, nullptr, GetAppInstance(), nullptr);
    case K::kChildControl:
      // For a child window the menu argument is the control id, by which the parent dialog can
      // find the panel.
      return win::CreateWindowEx(win::WS_EX_WINDOWEDGE, c.name, c.title,
                                 win::WS_CHILD | win::WS_CLIPCHILDREN, D, D, D, D, parent,
                                 kProductionPanelId, GetAppInstance(), nullptr);
    // The fade class is registered but has no window, so asking for one falls through to null.
    case K::kNone:
      break;
  }
  return nullptr;
}

}  // namespace

const InfoWindowClass* GetInfoWindowClass(int i) {
  return i >= 0 && i < kInfoWindowClassCount ? &kClasses[i] : nullptr;
}

// Answers 1 only when every row was registered. It stops at the first failure and leaves the
// classes registered up to then in place. The resources are prepared first because RegisterEntry
// loads the program icon.
int RegisterInfoWindowClasses() {
  EnsureInfoResources();
  for (int i = kTestFrame; i <= kTechDetails; ++i)
    if (!RegisterEntry(i)) return 0;
  if (!RegisterTechListWindowClass()) return 0;
  if (!RegisterTroopWindowClass()) return 0;
  if (!RegisterSimpleCommentWindowClass()) return 0;
  if (!RegisterFormationWindowClass()) return 0;
  if (!RegisterSituationWindowClass()) return 0;
  if (!RegisterFadeWindowClass()) return 0;
  return 1;
}

int RegisterTechListWindowClass() { return RegisterEntry(kTechList); }
int RegisterTroopWindowClass() { return RegisterEntry(kTroop); }
int RegisterSimpleCommentWindowClass() { return RegisterEntry(kSimpleComment); }
int RegisterFormationWindowClass() { return RegisterEntry(kFormation); }
int RegisterSituationWindowClass() { return RegisterEntry(kSituation); }
int RegisterFadeWindowClass() { return RegisterEntry(kFade); }

namespace {

// Asks twice, once for a class of the system and once for one of this program, because a lookup
// with one instance does not cover the other.
bool Registered(const char* name) {
  win::WndClass known;
  return win::GetClassInfo(nullptr, name, &known) ||
         win::GetClassInfo(GetAppInstance(), name, &known);
}

// Registers a class with neither icon nor background brush. A name already in use answers 0, the
// same as a failure.
int RegisterListClass(const char* name, win::WndProc proc) {
  if (Registered(name)) return 0;
  win::WndClass wc;
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetAppInstance();
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.lpszClassName = name;
  return win::RegisterClass(wc) != 0 ? 1 : 0;
}

}  // namespace

int RegisterListWindowClasses() {
  // Makes a repeated call succeed: without this check RegisterListClass would find the name taken
  // and answer 0. The unit list class stands for the whole set because it is registered first.
  if (Registered(kUnitListClass)) return 1;
  // The chain stops at the first class that fails, and the remaining ones are then not tried. Unit
  // list and weapon list have separate scroll bar and thumb classes, each with its own procedure.
  return RegisterListClass(kUnitListClass, UnitListWindowProc) &&
         RegisterListClass(kWeaponListClass, WeaponListWindowProc) &&
         RegisterListClass(ScrollBarClassName(SCROLL_SET_UNIT_LIST),
                           ScrollBarProcOf(SCROLL_SET_UNIT_LIST)) &&
         RegisterListClass(ScrollBarClassName(SCROLL_SET_WEAPON_LIST),
                           ScrollBarProcOf(SCROLL_SET_WEAPON_LIST)) &&
         RegisterListClass(ScrollThumbClassName(SCROLL_SET_UNIT_LIST),
                           ScrollThumbProcOf(SCROLL_SET_UNIT_LIST)) &&
         RegisterListClass(ScrollThumbClassName(SCROLL_SET_WEAPON_LIST),
                           ScrollThumbProcOf(SCROLL_SET_WEAPON_LIST));
}

// The creators from here on add nothing to CreateOfClass but the index. Those whose parameter is
// called `client` make MDI children.
win::Hwnd CreateTestFrameWindow(win::Hwnd frame) { return CreateOfClass(kTestFrame, frame); }
win::Hwnd CreateLandFormWindow(win::Hwnd client) { return CreateOfClass(kLandForm, client); }
win::Hwnd CreateThinkingTimeWindow(win::Hwnd parent) { return CreateOfClass(kThinking, parent); }
win::Hwnd CreateLFDetailsWindow(win::Hwnd parent) { return CreateOfClass(kLFDetails, parent); }
win::Hwnd CreateCountryInfoWindow(win::Hwnd client) { return CreateOfClass(kCountryInfo, client); }
win::Hwnd CreateStrategyInfoWindow(win::Hwnd client) {
  return CreateOfClass(kStrategyInfo, client);
}
win::Hwnd CreateArmDetailsWindow(win::Hwnd parent) { return CreateOfClass(kArmDetails, parent); }
win::Hwnd CreateLoadListWindow(win::Hwnd parent) { return CreateOfClass(kLoadList, parent); }
win::Hwnd CreateTechDetailsWindow(win::Hwnd parent) { return CreateOfClass(kTechDetails, parent); }
win::Hwnd CreateTechListWindow(win::Hwnd client) { return CreateOfClass(kTechList, client); }
win::Hwnd CreateTroopWindow(win::Hwnd client) { return CreateOfClass(kTroop, client); }
// The panel uses the row named SimpleCommentWindow and is the only window here made as a control
// inside a dialog.
win::Hwnd CreateProductionCountPanel(win::Hwnd dialog) {
  return CreateOfClass(kSimpleComment, dialog);
}
// The new window has no troop picture yet; UM_FORMATION_UPDATE fills it, centres it and shows it.
win::Hwnd CreateFormationWindow(win::Hwnd parent) { return CreateOfClass(kFormation, parent); }
win::Hwnd CreateSituationWindow(win::Hwnd client) { return CreateOfClass(kSituation, client); }
