#include "map/order_code.h"

namespace {
int g_order_code = 0;
unsigned g_exchange_troop = 0xFFFF;
}  // namespace

// Stand-ins until the order context lands: the code and the troop are only kept.
void SetOrderCode(int code) { g_order_code = code; }
int GetOrderCode() { return g_order_code; }
void SetWeaponExchangeTroop(unsigned troop) { g_exchange_troop = troop & 0xFFFF; }
unsigned GetWeaponExchangeTroop() { return g_exchange_troop; }

void ResetOrderCode() {
  g_order_code = 0;
  g_exchange_troop = 0xFFFF;
}
// Stand-in until the order executor lands: no troop is ever selected.
int SelectTroopForOrder(uint16_t /*place*/, uint16_t /*troop*/) { return 0; }
