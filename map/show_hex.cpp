/*
 * Packs a hex into a view command, x in the low word and y in the high word, after dropping a
 * computer-turn centring on a hex off the grid or outside the current country's display sight.
 */
#include "map/show_hex.h"

#include "map/view_commands.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "rules/computer_turn.h"
#include "rules/display_sight.h"

void ShowHexInView(int x, int y, int command) {
  if (command == static_cast<int>(VIEWCMD_CENTER_HEX) && IsComputerTurn()) {
    MapHex hex;
    const bool on_grid = hex.AttachPos(static_cast<uint16_t>((x & 0xFF) | ((y & 0xFF) << 8))) != 0;
    const uint8_t mask = GetDisplaySightMask(Scenario().GetCurrentCountry());
    if (!on_grid || (hex.GetSightBits() & mask) == 0) return;
  }
  SendViewCommand(static_cast<win::WParam>(command),
                  static_cast<win::LParam>((x & 0xFF) | ((y & 0xFF) << 16)));
}
