/*
 * Answers who plays the current country and passes changes on to the map view, the HQ window and
 * the comment window. Nothing is cached: country and control are read anew at each call. Messages
 * to the HQ and comment windows are dropped when the window does not exist, so callers need not
 * check.
 */
#include "map/order_internal.h"

#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "map/view_commands.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "platform/win/win.h"
#include "rules/computer_turn.h"
#include "rules/hex_info.h"

namespace order {

namespace {
constexpr win::Msg kCommentLegend = win::WM_USER + 3;  // UM_COMMENT_LEGEND of the comment window
constexpr win::WParam kHqRedraw = 3;
}  // namespace

int CurrentCountry() { return Scenario().GetCurrentCountry(); }

bool IsHumanCountry(int country) {
  if (country < 1 || country > kCountryCount) return false;
  Country c;
  c.Attach(country);
  return c.GetControl() == CONTROL_HUMAN;
}

bool HumanPlaysCurrent() { return IsHumanCountry(CurrentCountry()); }
bool ComputerPlays() { return IsComputerTurn(); }

bool MayShowHex(const MapHex& hex) {
  return DebugFlags::GetWatchAi() != 0 || IsFogOfWarOn() == 0 ||
         (hex.GetSightBits() & GetObserverMask()) != 0 || HumanPlaysCurrent();
}

void RedrawView(win::LParam lp) { SendViewCommand(VIEWCMD_REDRAW, lp); }

// Place 0x0512 (x 18, y 5) with flag 1 is sent as 0x00010512.
void RedrawHex(uint16_t place, int flag) {
  SendViewCommand(VIEWCMD_REDRAW_HEX,
                  static_cast<win::LParam>((place & 0xFF) | (place & 0xFF00) |
                                           (static_cast<uint32_t>(flag) << 16)));
}

void SendHqUpdate() {
  if (win::Hwnd hq = GetHqWindow()) win::SendMessage(hq, UM_HQ_UPDATE, kHqRedraw, 0);
}

void UpdateHqMap() {
  win::Hwnd hq = GetHqWindow();
  if (hq == nullptr) return;
  win::SendMessage(hq, UM_HQ_UPDATE, kHqRedraw, 0);
  // Invalidating and then updating makes the window paint before this returns; SendHqUpdate only
  // sends the message.
  win::InvalidateRect(hq, nullptr, false);
  win::UpdateWindow(hq);
}

void SendCommentLegend(int action, int bits) {
  if (win::Hwnd comment = GetCommentWindow())
    win::SendMessage(comment, kCommentLegend, static_cast<win::WParam>(action),
                     static_cast<win::LParam>(bits));
}

}  // namespace order
