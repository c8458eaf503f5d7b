/*
 * Composes the frame's menu bar in an off-screen picture and turns mouse input on it into frame
 * commands. Layout draws the titles and tiles from the game's state and wipes earlier highlights,
 * so the window procedure runs it before hot tracking lights the title under the mouse. A press on
 * an enabled title opens its pull-down from constant tables, and the chosen command returns to the
 * bar as WM_COMMAND and is posted on to the frame. The pictures, the last look of each title and
 * the capture flag live in a per-window state, which StateOf finds again from the window handle.
 */
#include "shell/frame_menu_bar.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ai/computer_player.h"
#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "map/order_context.h"
#include "map/view_commands.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "model/scenario.h"
#include "platform/win/win.h"
#include "rules/special_skills.h"
#include "ui/screen_pictures.h"
#include "ui/popup_menu.h"

namespace {

constexpr char kClassName[] = "FrameMenuWindow";
// While the selected skill is anything but this value, the end-turn item is greyed.
constexpr int kNoSkill = 255;
// The title whose pull-down holds the turn's commands, and the one of the game's records.
constexpr int kTurnTitle = 3;
constexpr int kRecordTitle = 0;

// One row of a pull-down. The command is both the number sent when the row is chosen and the key
// by which its checked or greyed state is found.
struct PulldownItem {
  int command;
  const char* text;
};

// The pull-downs of the six titles; 42229 is a separator drawn as a line.
constexpr PulldownItem kRecordItems[] = {
    {42228, "新規作戦の開始"},        {IDM_SEPARATOR, "  "},       {40055, "作戦記録の読み込み..."},
    {40060, "作戦記録の別名保存..."}, {40061, "作戦記録の上書き"}, {IDM_SEPARATOR, "  "},
    {40062, "環境設定..."},           {IDM_SEPARATOR, "  "},       {40056, "作戦の終了"},
};
constexpr PulldownItem kListItems[] = {
    {40067, "兵器一覧表"},     {40066, "部隊一覧表"},       {40068, "勢力情報"},
    {40070, "作戦状況グラフ"}, {40071, "所有改造技術一覧"},
};
constexpr PulldownItem kWindowItems[] = {
    {40074, "部隊基本情報"},
    {40059, "ＨＱマップ"},
    {40076, "地形基本情報"},
    {40075, "アドバイスウインドウ"},
};
constexpr PulldownItem kTurnItems[] = {
    {40057, "自勢力ターン終了"}, {IDM_SEPARATOR, "  "},   {42224, "勝利条件の表示"},
    {IDM_SEPARATOR, "  "},       {42230, "特殊命令"},     {IDM_SEPARATOR, "  "},
    {40063, "次部隊検索"},       {40064, "司令部に戻る"},
};
constexpr PulldownItem kViewItems[] = {
    {40065, "マップサイズ変更"},
    {42220, "ライン表示"},
    {42221, "シンプルマップ表示"},
};
constexpr PulldownItem kHelpItems[] = {
    {40072, "目次"},
    {40073, "この製品について"},
};

struct Pulldown {
  const PulldownItem* items;
  int count;
};
// Takes the count from the array's own length, so adding a row to a table needs no second change.
template <size_t N>
constexpr Pulldown Of(const PulldownItem (&items)[N]) {
  return Pulldown{items, static_cast<int>(N)};
}
// Indexed by title number, so the order must match the titles from left to right in the picture,
// as well as kRecordTitle (0) and kTurnTitle (3).
constexpr Pulldown kPulldowns[kMenuTitleCount] = {Of(kRecordItems), Of(kListItems),
                                                  Of(kWindowItems), Of(kTurnItems),
                                                  Of(kViewItems),   Of(kHelpItems)};

constexpr int kSpecialOrders = 42230;
constexpr int kEndTurn = 40057;
constexpr int kHexLines = 42220;
constexpr int kSimpleHex = 42221;

// What the bar owns.
struct MenuBarState {
  explicit MenuBarState(const win::CreateStruct&) {}
  std::unique_ptr<DibPicture> back;         // as wide as the desktop, 24 high
  std::unique_ptr<DibPicture> bar_picture;  // "menubar.mbm"
  int looks[kMenuTitleCount] = {};
  // 1 while the bar holds the mouse capture, so that it is taken once and given back once.
  int capture = 0;
};

// The class is checked before the user data is read, because another class would keep something
// else there. The answer can be null, also for a bar already destroyed, and callers must test it.
MenuBarState* StateOf(win::Hwnd bar) {
  if (bar == nullptr || !win::IsWindow(bar) || win::GetClassName(bar) != kClassName) return nullptr;
  return reinterpret_cast<MenuBarState*>(win::GetWindowLong(bar, win::GWL_USERDATA));
}

int DesktopWidth() { return win::GetSystemMetrics(win::SM_CXSCREEN); }

// Copies one 92 x 24 cell to the same column it has in the source. Title 3 disabled (look 2) comes
// from x 276, y 48.
void DrawTitle(DibPicture* back, DibPicture* bar_picture, int title, int look) {
  CopyPictureRect(back, kMenuTitleWidth * title, 0, kMenuTitleWidth, kMenuBarHeight, bar_picture,
                  kMenuTitleWidth * title, kMenuBarHeight * look);
}

// Invalidates without erasing, as the back picture covers the bar, and paints before returning
// instead of waiting for the message queue.
void Repaint(win::Hwnd bar) {
  win::InvalidateRect(bar, nullptr, false);
  win::UpdateWindow(bar);
}

void ReleaseBarCapture(MenuBarState* s) {
  if (s != nullptr && s->capture) {
    win::ReleaseCapture();
    s->capture = 0;
  }
}

// Answering -1 makes the window's creation fail, so CreateFrameMenuWindow then returns null. The
// pictures must both exist before the layout runs, since it draws from one into the other.
win::LResult OnCreate(win::Hwnd bar, MenuBarState* s) {
  s->back = std::make_unique<DibPicture>(bar, DesktopWidth(), kMenuBarHeight, GetGameColorTable());
  s->bar_picture = LoadDataPicture("menubar.mbm");
  if (s->back->GetBits() == nullptr || !s->bar_picture->HasPixels()) {
    s->back.reset();
    s->bar_picture.reset();
    return -1;
  }
  s->capture = 0;
  LayoutFrameMenuBar(bar, s->back.get(), s->bar_picture.get());
  return 0;
}

}  // namespace

// Sets every title back to normal or disabled, which also removes a hover or pressed look. With a
// null bar it only composes the picture; without a state the looks are not remembered.
void LayoutFrameMenuBar(win::Hwnd bar, DibPicture* back, DibPicture* bar_picture) {
  MenuBarState* s = StateOf(bar);
  int looks[kMenuTitleCount] = {};
  looks[kTurnTitle] = IsComputerTurn() ? MENU_TITLE_DISABLED : MENU_TITLE_NORMAL;
  looks[kRecordTitle] = Scenario().GetTurn() == 0 ? MENU_TITLE_DISABLED : MENU_TITLE_NORMAL;
  for (int i = 0; i < kMenuTitleCount; ++i) {
    DrawTitle(back, bar_picture, i, looks[i]);
    if (s) s->looks[i] = looks[i];
  }
  const int desktop = DesktopWidth();
  if (desktop > kMenuBarTilesX) {
    // On a desktop 1024 wide the tiles start at 552, 576 and so on up to 1008, the last one
    // reaching past the right edge.
    for (int x = kMenuBarTilesX; x < desktop; x += kMenuBarTileWidth)
      CopyPictureRect(back, x, 0, kMenuBarTileWidth, kMenuBarHeight, bar_picture, kMenuBarTilesX,
                      0);
  }
  // The right end has its own tile from the second row, drawn after the fillers because it
  // overlaps them: at 1024 it starts at 1000.
  if (desktop >= kMenuBarTilesX + kMenuBarTileWidth) {
    CopyPictureRect(back, desktop - kMenuBarTileWidth, 0, kMenuBarTileWidth, kMenuBarHeight,
                    bar_picture, kMenuBarTilesX, kMenuBarHeight);
  }
  if (bar == nullptr) return;
  int width = 0;
  if (win::Hwnd frame = win::GetParent(bar)) {
    win::Rect client;
    win::GetClientRect(frame, &client);
    width = client.Width();
  }
  if (desktop > kMenuBarTilesX && desktop < kMenuBarTilesX + kMenuBarTileWidth) width = desktop;
  win::Rect now;
  win::GetWindowRect(bar, &now);
  win::Point origin{now.left, now.top};
  // The window rectangle is in screen coordinates; it must be converted to the frame's before it
  // can be compared with 0, 0.
  if (win::Hwnd frame = win::GetParent(bar)) win::ScreenToClient(frame, &origin);
  // Moving only when the place changes keeps the size message from laying the bar out again.
  if (origin.x != 0 || origin.y != 0 || now.Width() != width || now.Height() != kMenuBarHeight)
    win::MoveWindow(bar, 0, 0, width, kMenuBarHeight, true);
  Repaint(bar);
}

int HotTrackFrameMenuBar(win::Hwnd bar, win::Point mouse, DibPicture* back, DibPicture* bar_picture,
                         int pressed) {
  MenuBarState* s = StateOf(bar);
  if (mouse.y < 0 || mouse.y > kMenuBarHeight || mouse.x > kMenuBarTilesX) {
    ReleaseBarCapture(s);
    return -1;
  }
  // With the capture the bar still gets mouse moves outside itself, which is how it learns that
  // the mouse has left and the capture must go back.
  if (s != nullptr && !s->capture) {
    win::SetCapture(bar);
    s->capture = 1;
  }
  // Windows sends no WM_SETCURSOR while the mouse is captured, so the arrow is set here.
  win::SetCursor(win::LoadCursor(nullptr, win::IDC_ARROW));
  const int turn_look = IsComputerTurn() ? MENU_TITLE_DISABLED : MENU_TITLE_NORMAL;
  if (s) s->looks[kTurnTitle] = turn_look;
  int answer = -1;
  for (int i = 0; i < kMenuTitleCount; ++i) {
    const int look = s ? s->looks[i] : (i == kTurnTitle ? turn_look : MENU_TITLE_NORMAL);
    // Each title owns its left edge but not its right one: x 300 lies in 276 to 367 and gives
    // title 3. A disabled title is passed over, so the answer stays -1.
    if (mouse.x < kMenuTitleWidth * i || mouse.x >= kMenuTitleWidth * (i + 1) ||
        look == MENU_TITLE_DISABLED)
      continue;
    const int lit = pressed ? MENU_TITLE_PRESSED : MENU_TITLE_HOVER;
    DrawTitle(back, bar_picture, i, lit);
    if (s) s->looks[i] = lit;
    answer = i;
    break;
  }
  Repaint(bar);
  return answer;
}

int IsFrameMenuItemChecked(int command) {
  auto shown = [](win::Hwnd w) {
    return w != nullptr && win::IsWindow(w) && win::IsWindowVisible(w) ? 1 : 0;
  };
  // Asks the map view for a setting and reads only the low word of its answer; without a map view
  // the setting counts as off.
  auto asked = [](win::WParam what) {
    win::Hwnd view = GetMapViewWindow();
    if (view == nullptr) return 0;
    return (win::SendMessage(view, UM_VIEW_COMMAND, what, 0) & 0xFFFF) != 0 ? 1 : 0;
  };
  switch (command) {
    case 40059:
      return shown(GetHqWindow());
    case 40066:
      return shown(GetUnitListWindow());
    case 40067:
      return shown(GetWeaponListWindow());
    case 40068:
      return shown(GetCountryInfoWindow());
    case 40070:
      return shown(GetSituationWindow());
    case 40071:
      return IsTechListWindowVisible() ? 1 : 0;
    case 40074:
      return shown(GetTroopWindow());
    case 40075:
      return shown(GetCommentWindow());
    case 40076:
      return shown(GetLandFormWindow());
    case kHexLines:
      return asked(VIEWCMD_GET_HEX_LINES);
    case kSimpleHex:
      return asked(VIEWCMD_GET_SIMPLE_HEX);
    default:
      return 0;
  }
}

// The popup menu's item list is shared, so it is cleared before this title's rows are added. A
// title out of range leaves it untouched.
void ShowFrameMenuPulldown(win::Hwnd bar, int x, int y, int title) {
  if (title < 0 || title >= kMenuTitleCount) return;
  ClearPopupMenu();
  const Pulldown& p = kPulldowns[title];
  for (int i = 0; i < p.count; ++i) {
    const PulldownItem& item = p.items[i];
    int state = IsFrameMenuItemChecked(item.command);
    // These two commands are greyed by the game's state instead of being checked: special orders
    // while an order is under way, end of turn while a skill is selected.
    if (item.command == kSpecialOrders)
      state = GetOrderState() != ORDER_IDLE ? POPUP_ITEM_GREYED : 0;
    if (item.command == kEndTurn) state = GetSelectedSkill() != kNoSkill ? POPUP_ITEM_GREYED : 0;
    AddPopupItemEx(item.command, item.text, state, item.command == IDM_SEPARATOR);
  }
  TrackPopupMenuAt(bar, x, y, "downmenu.mbm", POPUP_LOOK_FRAMED);
}

void RefreshFrameMenuBar() {
  win::Hwnd bar = GetMenuBarWindow();
  if (bar == nullptr) return;
  win::SendMessage(bar, win::WM_DISPLAYCHANGE, 0, 0);
  win::UpdateWindow(bar);
}

int GetFrameMenuTitleLook(win::Hwnd bar, int title) {
  MenuBarState* s = StateOf(bar);
  if (s == nullptr || title < 0 || title >= kMenuTitleCount) return -1;
  return s->looks[title];
}

win::LResult FrameMenuWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<MenuBarState> state(hwnd, msg, lp);
  MenuBarState* s = state.get();
  switch (msg) {
    case win::WM_CREATE:
      return s ? OnCreate(hwnd, s) : -1;
    case win::WM_DESTROY:
      // Once the pictures are gone, later messages fall through to the default procedure below.
      if (s) {
        s->back.reset();
        s->bar_picture.reset();
      }
      // Clears the registry only if it still names this window, so a newer bar keeps its entry.
      if (GetMenuBarWindow() == hwnd) SetMenuBarWindow(nullptr);
      return 0;
    default:
      break;
  }
  // Messages also arrive before WM_CREATE has made the pictures; nothing below may run without
  // them.
  if (s == nullptr || s->back == nullptr) return win::DefWindowProc(hwnd, msg, wp, lp);
  switch (msg) {
    case win::WM_PAINT:
      PaintFromPicture(hwnd, s->back.get());
      return 0;
    case win::WM_SIZE:
    case win::WM_DISPLAYCHANGE:
      LayoutFrameMenuBar(hwnd, s->back.get(), s->bar_picture.get());
      return 0;
    case win::WM_MOUSEMOVE: {
      LayoutFrameMenuBar(hwnd, s->back.get(), s->bar_picture.get());
      HotTrackFrameMenuBar(hwnd, win::Point{win::GetXParam(lp), win::GetYParam(lp)}, s->back.get(),
                           s->bar_picture.get(), 0);
      return 0;
    }
    case win::WM_LBUTTONDOWN: {
      LayoutFrameMenuBar(hwnd, s->back.get(), s->bar_picture.get());
      const int title =
          HotTrackFrameMenuBar(hwnd, win::Point{win::GetXParam(lp), win::GetYParam(lp)},
                               s->back.get(), s->bar_picture.get(), 1);
      if (title >= 0) {
        // The capture is given back before the menu opens, so the bar does not keep the mouse
        // while the pull-down is up.
        ReleaseBarCapture(s);
        ShowFrameMenuPulldown(hwnd, kMenuTitleWidth * title, kMenuBarHeight, title);
        // The bar may be gone once the menu has closed (the frame closed meanwhile).
        if (MenuBarState* after = StateOf(hwnd); after && after->back)
          LayoutFrameMenuBar(hwnd, after->back.get(), after->bar_picture.get());
      }
      return 0;
    }
    case win::WM_COMMAND:
      // A cancelled menu is not passed on; the layout just clears the pressed look.
      if (win::LoWord(static_cast<uintptr_t>(wp)) == IDM_CANCEL_ACTION) {
        LayoutFrameMenuBar(hwnd, s->back.get(), s->bar_picture.get());
      } else if (win::Hwnd frame = PeekFrameWindow()) {
        // Posted, not sent: the command may close the frame and destroy this bar, which must not
        // happen inside the bar's own procedure.
        win::PostMessage(frame, win::WM_COMMAND, wp, lp);
      }
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

int RegisterFrameMenuWindowClass() { return RegisterGameClass(kClassName, FrameMenuWindowProc); }

// The default position and size are only placeholders, as the layout during WM_CREATE moves the
// bar to the frame's top left corner.
win::Hwnd CreateFrameMenuWindow(win::Hwnd frame) {
  return win::CreateWindow(kClassName, "フレームメニュー", win::WS_CHILD | win::WS_VISIBLE,
                           win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
                           win::CW_USEDEFAULT, frame, nullptr, GetAppInstance(), nullptr);
}
