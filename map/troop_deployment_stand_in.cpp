// Stand-in until the order executor's troop services land: the troop enters the map and the
// sight is brought up to date, without applause or redraws.
#include "map/troop_deployment.h"

#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/sight.h"

void PlaceTroopOnHex(uint16_t troop, uint16_t place) {
  Troop t;
  MapHex hex;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE || !hex.AttachPos(place)) return;
  t.RemoveStatus(TROOP_UNDEPLOYED);
  t.SetPosition(place);
  hex.SetTroop(troop);
  hex.SetTroopWeapon(t.GetWeaponId());
  hex.ClearTroopStatus();
  hex.AddTroopStatus(t.GetStatus() & 0xFF);
  hex.SetTroopCountry(t.GetCountry());
  hex.SetTroopStrength(t.GetStrength());
  AddCountrySight(t.GetCountry());
  UpdateSightMap();
}

void MarkTroopDone(uint16_t troop) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE) return;
  t.AddStatus(TROOP_DONE);
  UpdateSightMap();
}
