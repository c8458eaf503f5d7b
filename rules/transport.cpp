/*
 * Answers who may board and where cargo may move, without changing any troop. Both questions turn
 * on GetCarrierKind: CanLoadUnit asks the rider's weapon whether it suits that kind, and
 * CanUnloadAt checks the building, owner and terrain of the hex against it. Weapon values are read
 * only after AttachWithWeapon has succeeded, so an unused row ends in a refusal.
 */
#include "rules/transport.h"

#include "model/building.h"
#include "model/troop.h"
#include "rules/hex_info.h"
#include "rules/troop_queries.h"

namespace {

constexpr int kTerrainShallows = 13;  // "浅瀬"

bool AttachWithWeapon(Troop& t, uint16_t troop) {
  return t.Attach(troop) && t.GetWeaponId() != WEAPON_NONE && t.Weapon::Attach(t.GetWeaponId());
}

// The first troop with cargo that holds the troop in one of its places, or 0xFFFF.
uint16_t FindCarrierOf(uint16_t troop) {
  Troop c;
  for (int i = 0; i < kTroopCount; ++i) {
    c.Attach(i);
    // A count of 0 skips the row, so numbers left in its places are not taken for cargo.
    if (c.GetCarriedCount() == 0) continue;
    for (int p = 0; p < TroopRecord::kCarriedPlaces; ++p) {
      if (c.GetCarried(p) == troop) return static_cast<uint16_t>(i);
    }
  }
  return TROOP_NONE;
}

}  // namespace

int GetCarrierKind(uint16_t troop) {
  Troop t;
  if (!AttachWithWeapon(t, troop)) return UNIT_CLASS_NONE;
  return t.Weapon::LoadsAsCarrier() ? CARRIER_CARRIER : t.Weapon::GetUnitClass();
}

uint8_t CanLoadUnit(uint16_t a, uint16_t b) {
  // A troop never boards itself.
  if (a == b) return 0;
  Troop rider;
  Troop carrier;
  if (!AttachWithWeapon(rider, a) || !AttachWithWeapon(carrier, b)) return 0;
  if (rider.GetCountry() != carrier.GetCountry() || !carrier.Weapon::IsTransport()) return 0;
  switch (GetCarrierKind(b)) {
    case CARRIER_TRANSPORT_AIRCRAFT:
    case CARRIER_INFANTRY_HELICOPTER:
      return rider.Weapon::CanBoardAirTransport() ? 1 : 0;
    case CARRIER_CARRIER:
      // A rider fit for a helicopter carrier may also board a full carrier, but not the other way
      // round.
      return rider.Weapon::CanLandOnCarrier() || rider.Weapon::CanLandOnHeliCarrier() ? 1 : 0;
    case CARRIER_HELICOPTER_CARRIER:
      return rider.Weapon::CanLandOnHeliCarrier() ? 1 : 0;
    case CARRIER_TRANSPORT_SHIP:
      return rider.Weapon::CanBoardTransportShip() ? 1 : 0;
    case CARRIER_LANDING_SHIP:
      return rider.Weapon::CanBoardLandingShip() ? 1 : 0;
    default:
      return 0;
  }
}

int CanUnloadAt(uint16_t place, uint16_t troop, int /*flag*/) {
  HexInfo here;
  GetHexInfo(place & 0xFF, place >> 8, &here);
  if (here.troop == TROOP_NONE) return 0;
  uint16_t carrier_id = here.troop;
  // If the troop named by the hex is itself cargo, the question is put to its carrier.
  if (IsTroopAboard(here.troop)) {
    carrier_id = FindCarrierOf(here.troop);
    if (carrier_id == TROOP_NONE) return 0;
  }
  Troop carrier;
  if (!AttachWithWeapon(carrier, carrier_id)) return 0;
  // Room matters only when one more troop is to come aboard: 2 carried with a capacity of 2 gives
  // 0. With a troop number given, a full carrier passes, since its cargo is leaving.
  if (carrier_id == here.troop && troop == TROOP_NONE &&
      carrier.GetCarriedCount() >= carrier.Weapon::GetCapacity()) {
    return 0;
  }
  const int country = carrier.GetCountry();
  switch (GetCarrierKind(carrier_id)) {
    case CARRIER_TRANSPORT_AIRCRAFT:
      return here.building_kind == BUILDING_AIRPORT && AreAllied(country, here.owner) ? 1 : 0;
    case CARRIER_CARRIER:
    case CARRIER_HELICOPTER_CARRIER:
      return 1;
    case CARRIER_TRANSPORT_SHIP:
    case CARRIER_LANDING_SHIP:
      // On a building hex the building alone decides and the terrain is not looked at.
      if (here.building_kind != BUILDING_NONE) {
        return here.building_kind >= 4 && here.building_kind <= 7 && AreAllied(here.owner, country)
                   ? 1
                   : 0;
      }
      carrier.Weapon::Attach(carrier.GetWeaponId());
      // Away from buildings a landing ship may unload in shallows; a transport ship gets 0.
      return carrier.Weapon::GetUnitClass() == CARRIER_LANDING_SHIP &&
                     here.terrain_class == kTerrainShallows
                 ? 1
                 : 0;
    default:
      return 0;
  }
}
