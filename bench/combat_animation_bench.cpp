// One frame of the on-map combat animation as the animation shows it: the effect of the
// attacker's arm and the explosion on the defender's hex set, then the map view's redraw of
// everything in view, on the exercise map of the benchmark world (about 40 troops in view, fog
// of war and hex lines on). The frames of the effect and the explosion step on from one
// iteration to the next, as they do from one tick to the next; the wait for the next tick is
// not part of the frame.
#include "bench/bench_case.h"

#include "bench/map_bench_world.h"
#include "map/combat_animation.h"

namespace {

using map_bench::MapBenchWorld;
using map_bench::MiddleTroop;

void BM_CombatAnimationFrame(benchmark::State& state) {
  MapBenchWorld world;
  uint16_t attacker_place = 0;
  const uint16_t attacker = MiddleTroop(&attacker_place);
  if (attacker == 0xFFFF) {
    state.SkipWithError("no troop of country 1 in view");
    return;
  }
  // An enemy tank beside it takes the hit.
  int dx = 0, dy = 0;
  HexNeighbour(attacker_place & 0xFF, attacker_place >> 8, 1, &dx, &dy);
  const uint16_t defender_place = static_cast<uint16_t>(dx | (dy << 8));
  MapHex defender_hex;
  defender_hex.AttachPos(defender_place);
  Troop defender;
  defender.Create(1100, 2, 255, 20);
  defender.RemoveStatus(TROOP_UNDEPLOYED);
  defender.SetPosition(defender_place);
  defender_hex.SetTroop(1100);
  defender_hex.SetTroopWeapon(20);
  defender_hex.SetTroopCountry(2);
  RebuildSight();
  MapHex attacker_hex;
  attacker_hex.AttachPos(attacker_place);
  attacker_hex.SetEffect(SelectCombatEffect(attacker, 0));
  defender_hex.SetDamageMark(1);
  int frame = 0;
  for (auto _ : state) {
    attacker_hex.SetEffectFrame(1 + frame % 4);
    defender_hex.SetDestroyedMark(1 + frame % 10);
    ++frame;
    win::SendMessage(world.view, UM_VIEW_COMMAND, VIEWCMD_REDRAW, 0);
  }
  attacker_hex.SetEffect(0);
  attacker_hex.SetEffectFrame(0);
  defender_hex.SetDamageMark(0);
  defender_hex.SetDestroyedMark(0);
}
TZ2_BENCHMARK(BM_CombatAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
