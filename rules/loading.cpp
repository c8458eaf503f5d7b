/*
 * Keeps both sides of a carriage in step: the carrier's cargo places, count and flags, and the
 * rider's aboard flag and position.
 */
#include "rules/loading.h"

#include "model/troop.h"

namespace {

bool AttachRow(Troop& t, uint16_t troop) { return troop != TROOP_NONE && t.Attach(troop); }

}  // namespace

void LoadUnitIntoCarrier(uint16_t a, uint16_t b) {
  Troop rider;
  Troop carrier;
  if (!AttachRow(rider, a) || !AttachRow(carrier, b)) return;
  for (int place = 0; place < TroopRecord::kCarriedPlaces; ++place) {
    if (carrier.GetCarried(place) != TROOP_NONE) continue;
    carrier.SetCarried(place, a);
    carrier.SetCarriedCount(carrier.GetCarriedCount() + 1);
    carrier.AddStatus(TROOP_TRANSPORTING | TROOP_CARRYING);
    rider.AddStatus(TROOP_ABOARD);
    rider.SetPosition(carrier.GetPosition());
    return;
  }
}

int UnloadFromCarrier(uint16_t troop) {
  Troop rider;
  if (!AttachRow(rider, troop)) return 0;
  rider.RemoveStatus(TROOP_ABOARD);
  Troop carrier;
  for (int i = 0; i < kTroopCount; ++i) {
    carrier.Attach(i);
    // A count of 0 skips the row with its places unread, so the count must match the filled places
    // for a rider to be found.
    if (carrier.GetCarriedCount() == 0) continue;
    for (int place = 0; place < TroopRecord::kCarriedPlaces; ++place) {
      if (carrier.GetCarried(place) != troop) continue;
      carrier.SetCarried(place, TROOP_NONE);
      carrier.SetCarriedCount(carrier.GetCarriedCount() - 1);
      // The flags stay until the last rider leaves: a count of 2 falls to 1 and keeps them, 1
      // falls to 0 and clears them.
      if (carrier.GetCarriedCount() == 0) carrier.RemoveStatus(TROOP_TRANSPORTING | TROOP_CARRYING);
      return 1;
    }
  }
  return 0;
}

void MoveCargoWithCarrier(uint16_t carrier_id, uint16_t place) {
  Troop carrier;
  if (!AttachRow(carrier, carrier_id)) return;
  Troop cargo;
  for (int p = 0; p < TroopRecord::kCarriedPlaces; ++p) {
    const uint16_t id = carrier.GetCarried(p);
    // Unloading leaves gaps, so an empty place is passed over, not taken as the end.
    if (!AttachRow(cargo, id) || cargo.GetWeaponId() == WEAPON_NONE) continue;
    cargo.SetPosition(place);
  }
}
