/*
 * Shows the sector evaluation as an 8 by 8 grid of text cells and lets the menu choose which
 * layers and which background colour appear. One window exists at a time; its handle, menu, font,
 * measured text size, layer slots and colour mode are file-level state that the window procedure
 * and the public functions share. WM_CREATE measures the font and runs a first evaluation, and
 * painting and click handling then both rely on those measurements. Menu commands change the
 * shared state, move the check marks and invalidate the window, so the new choice shows at the
 * next WM_PAINT. Layers and colour mode outlive the window and return to their defaults only
 * through the reset.
 */
#include "ai/strategy_map_window.h"

#include <cstring>

#include "ai/sector_evaluation.h"
#include "ai/strategy_map_state.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "map/view_commands.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "model/map_hex.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"
#include "rules/turn_sequence.h"

namespace {

constexpr int kDefaultLayers[4] = {680, 682, 688, 685};
// A ColorRef keeps red in its low byte, so 0xFF0000 is blue and 0x0000FF is red. Entry 0 is never
// painted, because index 0 means no colour.
constexpr gdi::ColorRef kColours[9] = {0,        0xFF0000, 0x0000FF, 0x00FF00, 0x008080,
                                       0xFF00FF, 0xFFFF00, 0x00FFFF, 0x808080};
// The high byte 0x02 asks GDI for the nearest entry of the palette selected into the device
// context, so SelectGamePalette must come before drawing.
constexpr gdi::ColorRef kPaletteWhite = 0x02FFFFFF;
constexpr gdi::ColorRef kPaletteBlack = 0x02000000;

bool g_registered = false;
win::Hwnd g_window = nullptr;
win::Hmenu g_menu = nullptr;
gdi::Hfont g_font = nullptr;
int g_char_width = 0;
int g_line_height = 0;
int g_layers[4] = {680, 682, 688, 685};
int g_mode = 0;

// The popups belong to the bar once appended, so destroying the bar frees them too. Command ids
// are a base plus an index: layer 3 is 683, colour mode 2 is 652, country 4 is 674. OnCommand
// reverses this arithmetic, so bases and ranges must change together.
win::Hmenu BuildMenuBar() {
  win::Hmenu bar = win::CreateMenu();
  win::Hmenu select = win::CreatePopupMenu();
  for (int i = 0; i < kStrategyLayerCount; ++i) {
    // A new column, with its divider, after the 11th and the 22nd layer.
    const uint32_t flags =
        (i == 11 || i == 22) ? win::MF_STRING | win::MF_MENUBARBREAK : win::MF_STRING;
    win::AppendMenu(select, flags, static_cast<uintptr_t>(680 + i), StrategyLayerLabel(i));
  }
  win::Hmenu colour = win::CreatePopupMenu();
  for (int m = 0; m < kStrategyColourModes; ++m)
    win::AppendMenu(colour, win::MF_STRING, static_cast<uintptr_t>(650 + m),
                    StrategyColourModeLabel(m));
  win::Hmenu side = win::CreatePopupMenu();
  for (int c = 1; c <= 5; ++c)
    win::AppendMenu(side, win::MF_STRING, static_cast<uintptr_t>(670 + c), "テスト");
  win::AppendMenu(bar, win::MF_POPUP, reinterpret_cast<uintptr_t>(select), "Select");
  win::AppendMenu(bar, win::MF_POPUP, reinterpret_cast<uintptr_t>(colour), "Color");
  win::AppendMenu(bar, win::MF_POPUP, reinterpret_cast<uintptr_t>(side), "陣営");
  win::AppendMenu(bar, win::MF_STRING, 801, "更新");
  win::AppendMenu(bar, win::MF_STRING, 800, "説明");
  return bar;
}

void Mark(win::Hwnd hwnd, int id, bool on) {
  win::CheckMenuItem(win::GetMenu(hwnd), static_cast<unsigned>(id),
                     win::MF_BYCOMMAND | (on ? win::MF_CHECKED : 0));
}

// Runs inside CreateWindowEx, when the menu is already attached to the window, so Mark can find it
// through GetMenu.
void OnCreate(win::Hwnd hwnd) {
  g_font = CreateGameFont(12, 1, 0);
  if (gdi::Hdc dc = win::GetDC(hwnd)) {
    SelectGamePalette(dc);
    gdi::Hgdiobj old = gdi::SelectObject(dc, g_font);
    gdi::TextMetric tm;
    gdi::GetTextMetrics(dc, &tm);
    g_char_width = tm.tmAveCharWidth;
    g_line_height = tm.tmHeight + tm.tmExternalLeading;
    // The font has to leave the device context before the context is released; g_font is kept for
    // painting.
    gdi::SelectObject(dc, old);
    win::ReleaseDC(hwnd, dc);
  }
  // The marks are set from the current slots, not from the defaults, since a choice made in an
  // earlier window is still in force.
  for (int id : g_layers) {
    if (id != 0) Mark(hwnd, id, true);
  }
  Mark(hwnd, 650 + g_mode, true);
  int country = GetCurrentCountry();
  // The side menu offers countries 1 to 5, so a current country outside that range falls back to
  // 1.
  if (country == 0 || country > 5) country = 1;
  SetAnalysedCountry(country);
  Mark(hwnd, 670 + country, true);
  EvaluateSectors(country);
}

// Only the menus' own ids are taken: 660 is no colour mode and 676 to 678 are no countries.
void OnCommand(win::Hwnd hwnd, int id) {
  if (id >= 680 && id <= 711) {
    const int dropped = ToggleLayerSelection(id);
    win::InvalidateRect(hwnd, nullptr, true);
    // The order matters. Switching a shown layer off answers that same id, so the mark set here is
    // taken away again by the next line; a newly shown layer keeps it and the dropped one loses
    // its own.
    Mark(hwnd, id, true);
    if (dropped != 0) Mark(hwnd, dropped, false);
  } else if (id >= 650 && id <= 659) {
    // The old mark goes first, while g_mode still holds the old id.
    Mark(hwnd, 650 + g_mode, false);
    g_mode = id - 650;
    Mark(hwnd, id, true);
    win::InvalidateRect(hwnd, nullptr, true);
  } else if (id >= 671 && id <= 675) {
    // The analysed country must be read before it is replaced, or the old item would stay checked.
    Mark(hwnd, 670 + GetAnalysedCountry(), false);
    SetAnalysedCountry(id - 670);
    Mark(hwnd, id, true);
    EvaluateSectors(GetAnalysedCountry());
    win::InvalidateRect(hwnd, nullptr, true);
  } else if (id == 800) {
    ShowStrategyLegend(hwnd);
  } else if (id == 801) {
    EvaluateSectors(GetAnalysedCountry());
    win::InvalidateRect(hwnd, nullptr, true);
  }
}

bool KnownCommand(int id) {
  return (id >= 680 && id <= 711) || (id >= 650 && id <= 659) || (id >= 671 && id <= 675) ||
         id == 800 || id == 801;
}

// The cast to int16_t keeps the sign, as a coordinate can be negative while the mouse is captured.
int ClickX(win::LParam lp) { return static_cast<int16_t>(lp & 0xFFFF); }
int ClickY(win::LParam lp) { return static_cast<int16_t>((lp >> 16) & 0xFFFF); }

}  // namespace

win::Hwnd GetStrategyMapWindow() { return g_window; }
int GetStrategyCellWidth() { return 10 * g_char_width; }
int GetStrategyCellHeight() { return 4 * g_line_height + 2; }
const int* GetSelectedLayers() { return g_layers; }
int GetStrategyColourMode() { return g_mode; }

// The slots stay packed, with the oldest choice first and zeros at the end. With 680, 682, 688,
// 685 shown, choosing 690 drops 680 and leaves 682, 688, 685, 690; choosing 688 instead leaves
// 680, 682, 685, 0 and answers 688.
int ToggleLayerSelection(int id) {
  for (int k = 0; k < 4; ++k) {
    if (g_layers[k] != id) continue;
    for (int j = k; j < 3; ++j) g_layers[j] = g_layers[j + 1];
    g_layers[3] = 0;
    return id;
  }
  for (int& slot : g_layers) {
    if (slot == 0) {
      slot = id;
      return 0;
    }
  }
  const int dropped = g_layers[0];
  for (int j = 0; j < 3; ++j) g_layers[j] = g_layers[j + 1];
  g_layers[3] = id;
  return dropped;
}

void HighlightSector(int column, int row) {
  MapHex hex;
  // Every mark on the map is cleared first, so at most one sector is outlined.
  for (int i = 0; i < kMapHexCount; ++i) {
    hex.Attach(i);
    hex.ClearHighlightMark();
  }
  win::Hwnd view = GetMapViewWindow();
  if (column < 0 || column > 7 || row < 0 || row > 7) {
    win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_REDRAW, 0);
    return;
  }
  const int x0 = 8 * column;
  const int y0 = 8 * row;
  // The bounds are tested before the index is formed, because an x past the grid would otherwise
  // land in the next row. Corner hexes are marked twice, which changes nothing.
  auto mark = [&](int x, int y) {
    if (x < kMapGridSize && y < kMapGridSize && hex.Attach(y * kMapGridSize + x))
      hex.SetHighlightMark();
  };
  for (int i = 0; i < 8; ++i) {
    mark(x0 + i, y0);
    mark(x0 + i, y0 + 7);
    mark(x0, y0 + i);
    mark(x0 + 7, y0 + i);
  }
  if (view != nullptr) {
    win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_REDRAW, 0);
    // The centre travels as x in the low word and y in the high word. Column 2, row 1 starts at
    // hex 16, 8 and is centred on 20, 12.
    win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_CENTER_HEX,
                     static_cast<win::LParam>((x0 + 4) | ((y0 + 4) << 16)));
  }
}

void ShowStrategyLegend(win::Hwnd window) {
  char text[256];
  BuildStrategyLegend(text, sizeof text);
  win::MessageBox(window, text, "項目内容", win::MB_OK);
}

void PaintStrategyMap(gdi::Hdc dc) {
  static const SectorRecord kEmpty{};
  for (int r = 0; r < 8; ++r) {
    const int top = 1 + r * (4 * g_line_height + 2);
    for (int c = 0; c < 8; ++c) {
      const int left = c * 10 * g_char_width + 2;
      const int index = 8 * r + c;
      // The grid always has 64 cells; those past the end of the table are drawn from a zeroed
      // record.
      const SectorRecord& record = index < kSectorRecords ? GetSectorTable()[index] : kEmpty;
      const int colour = g_mode != 0 ? SectorColorIndex(index) : 0;
      for (int k = 0; k < 4; ++k) {
        if (g_layers[k] == 0) continue;
        char line[64];
        FormatStrategyLayer(g_layers[k], record, line, sizeof line);
        const gdi::ColorRef old_back = gdi::GetBkColor(dc);
        if (colour != 0) {
          gdi::SetBkColor(dc, kColours[colour]);
          gdi::SetTextColor(dc, kColours[colour] <= 381 ? kPaletteWhite : kPaletteBlack);
        }
        // Lines are set one pixel closer than the line height: with a height of 16 they start at
        // 0, 15, 30 and 45 within a cell of 66. An empty slot leaves its own line blank.
        gdi::TextOut(dc, left, top + k * (g_line_height - 1), line,
                     static_cast<int32_t>(std::strlen(line)));
        // Colours are put back after each line, so a coloured cell does not tint a later one.
        gdi::SetBkColor(dc, old_back);
        gdi::SetTextColor(dc, kPaletteBlack);
      }
    }
  }
}

win::LResult Stratrgy1Proc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      g_window = hwnd;
      OnCreate(hwnd);
      return 0;
    case win::WM_DESTROY:
      g_window = nullptr;
      if (g_menu != nullptr) win::DestroyMenu(g_menu);
      g_menu = nullptr;
      if (g_font != nullptr) gdi::DeleteObject(g_font);
      g_font = nullptr;
      return 0;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = win::BeginPaint(hwnd, &ps);
      gdi::Hgdiobj old = gdi::SelectObject(dc, g_font);
      SelectGamePalette(dc);
      gdi::SetBkMode(dc, gdi::OPAQUE);
      PaintStrategyMap(dc);
      gdi::SelectObject(dc, old);
      win::EndPaint(hwnd, &ps);
      return 0;
    }
    case win::WM_COMMAND: {
      // A menu choice has a zero high word, so the whole parameter equals the id.
      const int id = static_cast<int>(wp);
      if (!KnownCommand(id)) break;
      OnCommand(hwnd, id);
      return 0;
    }
    case win::WM_LBUTTONDOWN: {
      // The rows as they are painted: a row's top is 1 + r * (4 line heights + 2).
      const int column = g_char_width > 0 ? (ClickX(lp) - 2) / (10 * g_char_width) : -1;
      const int row = g_line_height > 0 ? (ClickY(lp) - 1) / (4 * g_line_height + 2) : -1;
      if (column >= 0 && column <= 7 && row >= 0 && row <= 7) HighlightSector(column, row);
      break;
    }
    case win::WM_RBUTTONDOWN:
      HighlightSector(-1, -1);
      break;
    default:
      break;
  }
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

win::Hwnd OpenStrategyMapWindow(win::Hwnd /*owner*/) {
  if (!g_registered) {
    g_registered = RegisterGameClass("Stratrgy1", Stratrgy1Proc, 0, true,
                                     gdi::GetStockObject(gdi::WHITE_BRUSH)) != 0;
  }
  if (g_window != nullptr) {
    if (win::IsIconic(g_window)) {
      win::ShowWindow(g_window, win::SW_RESTORE);
    } else {
      win::BringWindowToTop(g_window);
    }
    return g_window;
  }
  g_menu = BuildMenuBar();
  win::CreateWindowEx(0, "Stratrgy1", "戦術思考マップ", win::WS_OVERLAPPEDWINDOW,
                      win::CW_USEDEFAULT, win::CW_USEDEFAULT, 500, 460, nullptr, g_menu,
                      GetAppInstance(), nullptr);
  // WM_CREATE has already stored the handle by the time CreateWindowEx returns.
  return g_window;
}

void ToggleStrategyMapWindow() {
  if (g_window == nullptr) return;
  win::ShowWindow(g_window, win::IsWindowVisible(g_window) ? win::SW_HIDE : win::SW_SHOWNORMAL);
}

void InvalidateStrategyMap() {
  if (g_window != nullptr) win::InvalidateRect(g_window, nullptr, true);
}

void CloseStrategyMapWindow() {
  if (g_window != nullptr) win::DestroyWindow(g_window);
  g_window = nullptr;
}

void ResetStrategyMapViewer() {
  // DestroyWindow sends WM_DESTROY at once, which frees the menu and font and clears their
  // handles. The tests below therefore find something only when a menu or font remained without a
  // window.
  CloseStrategyMapWindow();
  if (g_menu != nullptr) win::DestroyMenu(g_menu);
  g_menu = nullptr;
  if (g_font != nullptr) gdi::DeleteObject(g_font);
  g_font = nullptr;
  g_char_width = 0;
  g_line_height = 0;
  g_registered = false;
  std::memcpy(g_layers, kDefaultLayers, sizeof g_layers);
  g_mode = 0;
}

namespace {
const StateReset kAiStrategyMapWindowReset(ResetStage::kAreas, ResetStrategyMapViewer);
}  // namespace
