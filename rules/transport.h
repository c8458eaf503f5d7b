// Who may board whom, and where cargo may get out or come aboard.
#pragma once

#include <cstdint>

// Carrier kinds: the unit class of the carrier's weapon, except that a weapon that loads its
// cargo as a carrier counts as a carrier (12).
constexpr int CARRIER_TRANSPORT_AIRCRAFT = 2;
constexpr int CARRIER_INFANTRY_HELICOPTER = 4;
constexpr int CARRIER_CARRIER = 12;
constexpr int CARRIER_HELICOPTER_CARRIER = 13;
constexpr int CARRIER_TRANSPORT_SHIP = 14;
constexpr int CARRIER_LANDING_SHIP = 15;

int GetCarrierKind(uint16_t troop);
// Non-zero when troop a may board troop b (same country, b a transport that takes a's kind).
// No capacity test.
uint8_t CanLoadUnit(uint16_t a, uint16_t b);
// With a troop: whether the cargo of the carrier on the place (x low byte, y high byte) may get
// out there; with 0xFFFF: whether that carrier may take one more troop there. The flag has no
// effect.
int CanUnloadAt(uint16_t place, uint16_t troop, int flag);
