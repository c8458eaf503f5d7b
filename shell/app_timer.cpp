/*
 * Handles the ticks of timers that share one callback and tells them apart by id. A tick becomes
 * either a message to the window concerned or a direct call of a step function. No state is kept
 * between ticks; the map tick reads the order state and the options afresh, so a change shows from
 * the next tick on.
 */
#include "shell/app_timer.h"

#include <algorithm>

#include "ai/computer_player.h"
#include "campaign/talks/talk_animation.h"
#include "core/game_blocks.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/window_registry.h"
#include "info/troop_window.h"
#include "map/hq_window.h"
#include "map/move_animation.h"
#include "map/order_context.h"
#include "map/view_commands.h"
#include "media/game_palette.h"
#include "media/palette_cycle.h"
#include "platform/gdi/gdi.h"
#include "platform/os/clock.h"
#include "platform/win/win.h"

void AppTimerProc(win::Hwnd hwnd, win::Msg msg, uintptr_t id, uint32_t time) {
  if (msg != win::WM_TIMER) return;
  switch (id) {
    case TIMER_LANDFORM_BLINK:
      win::SendMessage(GetLandFormWindow(), UM_LANDFORM_BLINK, 0, 0);
      break;
    case TIMER_HQ_SECOND:
      // The blink pauses while the frame is not the active window.
      if (win::GetActiveWindow() == PeekFrameWindow()) ToggleHqBlink();
      break;
    case TIMER_WAIT_TICK:
      break;  // its message to the frame is what keeps the wait's loop turning
    case TIMER_TOOLTIP:
      win::SendMessage(GetToolTipWindow(), UM_TOOLTIP, 4, 0);
      break;
    case TIMER_MAP_ANIMATION: {
      if (GetOrderState() == ORDER_MOVING) StepMoveAnimation();
      Options options;
      if (options.GetBlinkEf()) {
        // The palette moves on before its entries are handed over; since the message is posted,
        // they may be read after this call has returned.
        CyclePalette();
        win::PostMessage(GetMapViewWindow(), UM_VIEW_COMMAND, VIEWCMD_PALETTE_FRAME,
                         reinterpret_cast<win::LParam>(GetAnimatedPaletteEntries()));
      } else {
        win::SendMessage(GetMapViewWindow(), UM_VIEW_COMMAND, VIEWCMD_TICK, 0);
      }
      if (IsTroopWindowButtonPressed() == 1) {
        win::PostMessage(GetTroopWindow(), UM_TROOP_UPDATE, 0, -1);
      }
      break;
    }
    case TIMER_TALK_FACE:
      SendTalkAnimationTick();
      break;
    case TIMER_BK_ANIMATION:
      win::SendMessage(GetBkWindow(), UM_BK_ANIMATE, 0, 0);
      break;
    default:
      break;
  }
}
