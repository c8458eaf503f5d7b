// The developer test frame. Its menu items open the windows and dialogs with fixed subjects:
// troop 1, weapon 0, technology 0, country 3's occupation of building 0. The operation windows
// among them are made in the operation's client area, where MDI windows live.
#include "info/test_frame_window.h"

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/event_notice.h"
#include "info/info_kit.h"
#include "info/info_launchers.h"
#include "info/info_upper_calls.h"
#include "info/info_window_updates.h"
#include "info/level_up_notice.h"
#include "info/rule_notices.h"
#include "info/weapon_details.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "ui/confirmation_box.h"

namespace {

struct TestFrame {
  Picture chips;  // "Chikei1.bmp"
  // Null until SetTestFrameDebugOpener is called; the debug item then does nothing.
  int (*debug_opener)(win::Hwnd) = nullptr;
};
TestFrame g_test;

// Runs one full screen dialog modally, returning only when it has closed. The screens share the
// template IDD_PICTURE_SCREEN and differ only in their dialog procedure. EnsureInfoResources comes
// first, before the template is asked for.
void RunScreen(win::Hwnd frame, win::DlgProc proc) {
  EnsureInfoResources();
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_SCREEN, frame, proc, 0);
}

// The window passed on differs by item: client for those made in the operation's client area, the
// test frame or the main frame for the others.
void OnCommand(win::Hwnd test, int id) {
  win::Hwnd frame = GetFrameWindow();
  win::Hwnd client = GetMdiClient();
  switch (id) {
    case IDM_TEST_SITUATION:
      ShowSituationWindow(client);
      break;
    case IDM_TEST_FORMATION:
      ShowFormationWindow(test, 0, 1);
      break;
    case IDM_TEST_WEAPON_DETAILS:
      ShowWeaponDetails(frame, 0);
      break;
    case IDM_TEST_TERRAIN_DETAILS:
      ShowTerrainDetails(test, 0);
      break;
    case IDM_TEST_COUNTRY_INFO:
      ShowCountryInfo(client);
      break;
    case IDM_TEST_STRATEGY_INFO:
      ToggleStrategyInfo(client, 1);
      break;
    case IDM_TEST_ARM_DETAILS:
      ShowArmDetails(test, 1, 0);
      break;
    case IDM_TEST_LOAD_LIST:
      ShowLoadList(test, 0);
      break;
    case IDM_TEST_TECH_DETAILS:
      ShowTechDetails(test, 0);
      break;
    case IDM_TEST_DEBUG:
      if (g_test.debug_opener) g_test.debug_opener(frame);
      break;
    case IDM_TEST_LEVEL_UP: {
      Troop t;
      // The level is set before the dialog opens, so that the dialog finds troop 1 at level 3. If
      // the troop cannot be attached, the dialog is opened all the same.
      if (t.Attach(1)) t.SetLevel(3);
      ShowLevelUpDialog(test, 1);
      break;
    }
    case IDM_TEST_SYSTEM_MENU:
      ShowSystemMenu(frame, 0);
      break;
    case IDM_TEST_OCCUPATION:
      ShowOccupationNotice(frame, 3, 0);
      break;
    case IDM_TEST_SMALL_EVENT:
      ShowSmallEventNotice(test, 1, 1);
      break;
    case IDM_TEST_TECH_ACQUIRED:
      ShowTechAcquiredDialog(test, 0);
      break;
    case IDM_TEST_CONFIRMATION:
      RunConfirmationBox(frame);
      break;
    case IDM_TEST_PRODUCTION:
      // The screen procedures are fetched from GetInfoUpperCalls at each click, so this code does
      // not name them directly.
      RunScreen(frame, GetInfoUpperCalls().ProductionProc);
      break;
    case IDM_TEST_MODIFICATION:
      RunScreen(frame, GetInfoUpperCalls().ModificationProc);
      break;
    case IDM_TEST_TOP_MENU:
      RunScreen(frame, GetInfoUpperCalls().TopMenuProc);
      break;
    default:  // the weapon table, technology list, troop window, turn start, sortie check,
      break;  // factory and simple comment items open nothing
  }
}

}  // namespace

win::LResult TestFrameWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      // Keeps its default size.
      g_test.chips = LoadDataPicture("Chikei1.bmp");
      // A picture without pixels makes WM_CREATE return -1, and Windows then abandons the window.
      return g_test.chips->HasPixels() ? 0 : -1;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_test.chips.get());
      return 0;
    case win::WM_CLOSE:
      // Hiding keeps the window and its picture, so it can be shown again without a new WM_CREATE.
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_DESTROY:
      // Only the picture is released; the debug opener does not belong to the window and outlives
      // it.
      g_test.chips.reset();
      return 0;
    case win::WM_COMMAND:
      // The low word of wp is the menu item; the high word tells menu from accelerator and is
      // dropped.
      OnCommand(hwnd, static_cast<int>(wp & 0xFFFF));
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

void SetTestFrameDebugOpener(int (*opener)(win::Hwnd owner)) { g_test.debug_opener = opener; }

namespace {
// Assigning a fresh TestFrame clears the debug opener as well as the picture, so the opener must
// be set again after a reset.
const StateReset kInfoTestFrameWindowReset(ResetStage::kAreas, [] { g_test = TestFrame{}; });
}  // namespace
