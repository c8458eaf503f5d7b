/*
 * Condenses buildings, troops and sight into one record per sector, as seen by one country and its
 * allies. EvaluateSectors is the way in: it returns at once if the kept copy of the last result
 * still holds, otherwise Evaluate clears the table and runs the steps in a fixed order. Raw counts
 * come first, then danger and the dominant country, then the front flags drawn from both, and last
 * the bonuses and their spread to neighbouring sectors. The steps pass their results on through
 * the shared sector table and two scratch counters, so a step moved ahead of its source would read
 * zeros or half-made values.
 */
#include "ai/sector_evaluation.h"

#include <algorithm>
#include <cstring>

#include "core/state_resets.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_info.h"
#include "rules/kept_ranges.h"
#include "rules/troop_queries.h"

namespace {

SectorRecord g_sectors[kSectorRecords];
// Evaluation neither reads nor sets this; it changes only through SetAnalysedCountry and the
// reset.
int g_analysed_country = 0;

// Per used sector: buildings per owner and troops per country (0 to 8), for the dominance.
// No reset (scratch): counted anew by every evaluation before they are read.
uint8_t g_building_owners[kSectorRecords][9];
uint8_t g_troop_countries[kSectorRecords][9];

bool Used(int col, int row) {
  return col >= 0 && col < kUsedSectors && row >= 0 && row < kUsedSectors;
}
// The stride is the full 8 columns although 5 are used: column 2, row 3 is record 26.
int Index(int col, int row) { return col + kSectorColumns * row; }

// Left and up must stay the first two entries, because CountUsedNeighbours stops after them when
// asked for those alone.
constexpr int kOrtho[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
constexpr int kDiag[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// Folds categories into the four layers of a record: 0 and 1 share layer 0, and whatever is above
// 3 lands in layer 3.
int LayerOf(int category) {
  switch (category) {
    case 0:
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    default:
      return 3;
  }
}

// There is no neutral side: an owner that is neither the country itself nor allied with it is
// counted as hostile.
bool Friendly(int owner, int c) { return owner == c || AreAllied(c, owner); }

int16_t Add16(int16_t a, int b) { return static_cast<int16_t>(a + b); }

// The groups overlap on purpose of the later steps: a building of kind 0 raises the count of all
// buildings, of cities and of HQs. Position (17, 9) falls in column 2, row 1, so in record 10.
void CountBuildings(int c) {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    const int kind = b.GetKind();
    if (kind == BUILDING_NONE) continue;
    const uint16_t pos = b.GetPosition();
    const int x = pos & 0xFF;
    const int y = pos >> 8;
    if (x >= 40 || y >= 40) continue;
    const int s = Index(x / 8, y / 8);
    const int owner = b.GetOwner();
    // The range test guards the nine-wide row; a building with another owner number still counts
    // in its group below.
    if (owner >= 0 && owner <= 8) ++g_building_owners[s][owner];
    uint8_t* group =
        Friendly(owner, c) ? g_sectors[s].friendly_buildings : g_sectors[s].hostile_buildings;
    ++group[SB_ALL];
    if (kind == BUILDING_AIRPORT) ++group[SB_AIRPORTS];
    if (kind == 0 || kind == 1) ++group[SB_CITIES];
    if (kind == 0) ++group[SB_HQS];
    if (kind >= 4 && kind <= 7) ++group[SB_PORTS];
  }
}

void CountSight(int c) {
  const int mask = [&] {
    Country k;
    // A country outside the valid range gets an empty mask, and so sees nothing.
    return c >= 1 && c <= kCountryCount && k.Attach(c) ? k.GetAllianceMask() : 0;
  }();
  MapHex hex;
  for (int row = 0; row < kUsedSectors; ++row) {
    for (int col = 0; col < kUsedSectors; ++col) {
      int seen = 0;
      for (int y = row * 8; y < row * 8 + 8; ++y) {
        for (int x = col * 8; x < col * 8 + 8; ++x) {
          hex.Attach(y * kMapGridSize + x);
          if (hex.GetSightBits() & mask) ++seen;
        }
      }
      // At most 64 hexes are counted, which fits the byte. The four layers share one figure.
      for (uint8_t& s : g_sectors[Index(col, row)].sight) s = static_cast<uint8_t>(seen);
    }
  }
}

// Distance is counted in sectors, sideways plus up and down, so 0 means a building in this very
// sector and 8 is the longest possible way. 48 stays when no friendly building of the group
// exists. Needs the counts of CountBuildings.
uint8_t ReachTo(int col, int row, int group) {
  int best = 48;
  for (int r = 0; r < kUsedSectors; ++r) {
    for (int q = 0; q < kUsedSectors; ++q) {
      if (g_sectors[Index(q, r)].friendly_buildings[group] == 0) continue;
      best = std::min(best, std::abs(q - col) + std::abs(r - row));
    }
  }
  return static_cast<uint8_t>(best);
}

void CountTroops(int c) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    // The weapon record has to be attached here, since category, role, unit class and attack
    // values below are read through it.
    if (t.GetWeaponId() == WEAPON_NONE || !t.Weapon::Attach(t.GetWeaponId())) continue;
    const int status = t.GetStatus();
    // Troops carried by another or not yet deployed hold no ground, so they add neither strength
    // nor dominance.
    if (status & (TROOP_UNDEPLOYED | TROOP_ABOARD)) continue;
    const int country = t.GetCountry();
    if (country < 1 || country > kCountryCount) continue;
    const uint16_t pos = t.GetPosition();
    const int x = pos & 0xFF;
    const int y = pos >> 8;
    if (x >= 40 || y >= 40) continue;
    const int s = Index(x / 8, y / 8);
    ++g_troop_countries[s][country];
    const bool friendly = Friendly(country, c);
    SectorRecord& rec = g_sectors[s];
    SectorSide& side = rec.sides[friendly ? SIDE_FRIENDLY : SIDE_HOSTILE];
    // A troop at strength 0 still weighs as one machine here, while its attack below uses the
    // plain strength.
    const int strength = std::max(1, t.GetStrength());
    const int layer = LayerOf(t.Weapon::GetCategory());
    ++side.troops_per_layer[layer];
    side.machines[layer] = Add16(side.machines[layer], strength);
    side.total_machines = Add16(side.total_machines, strength);
    ++side.troops;
    const int role = t.Weapon::GetRoleCode();
    // Role groups overlap: role 10 counts as escort target and capture troop, 11 and 12 as escort
    // target and transport, 13 as escort target and supply.
    if (role >= 0 && role <= 4) ++side.attack_troops;
    if (role >= 10 && role <= 13) ++side.escort_targets;
    if (role == 14) ++side.recon_troops;
    if (role == 10) ++side.capture_troops;
    if (role == 13) ++side.supply_troops;
    if (role >= 5 && role <= 9) ++side.artillery_troops;
    if (role == 11 || role == 12) ++side.transport_troops;
    if (friendly && t.Weapon::GetUnitClass() == 13) ++rec.heli_carriers;
    // Keeps the best arm per layer instead of adding arms up. With attack value 60 and strength 10
    // an arm gives 60 * 10 / 100 / 2 = 3; whole-number division turns value 15 at that strength
    // into 0.
    int vs[4] = {0, 0, 0, 0};
    const int set = t.GetArmamentSet();
    for (int slot = 0; slot < 4; ++slot) {
      if (!t.CanUseArm(slot)) continue;
      for (int cat = 0; cat < 5; ++cat) {
        const int v = t.GetAttackVs(cat, set, slot) * t.GetStrength() / 100 / 2;
        vs[LayerOf(cat)] = std::max(vs[LayerOf(cat)], v);
      }
    }
    // A troop able to hit several layers is entered in each, so the total can exceed what it could
    // deliver against a single one.
    for (int k = 0; k < 4; ++k) {
      side.attack[k] = Add16(side.attack[k], vs[k]);
      side.total_attack = Add16(side.total_attack, vs[k]);
    }
  }
}

// Gives 2 in a corner, 3 on an edge and 4 inside. With left and up alone it gives 0 in the top
// left corner, 1 along the rest of the top row and left column, and 2 elsewhere.
int CountUsedNeighbours(int col, int row, bool left_and_up_only) {
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    if (left_and_up_only && k >= 2) break;
    if (Used(col + kOrtho[k][0], row + kOrtho[k][1])) ++n;
  }
  return n;
}

void ComputeDanger() {
  for (int row = 0; row < kUsedSectors; ++row) {
    for (int col = 0; col < kUsedSectors; ++col) {
      SectorRecord& s = g_sectors[Index(col, row)];
      const SectorSide& f = s.sides[SIDE_FRIENDLY];
      const SectorSide& h = s.sides[SIDE_HOSTILE];
      int own = 0;
      int spill = 0;
      for (int k = 0; k < 4; ++k) {
        // Machines the enemy can hit, plus enemy machines beyond our own attack. With 10 machines
        // and attack 5 against 12 machines and attack 8, this is 8 + 7 = 15.
        own += std::min(f.machines[k], h.attack[k]) + std::max(0, h.machines[k] - f.attack[k]);
        const int q = h.attack[k] / 4;
        // A quarter of the hostile attack weighs once per neighbour, capped by our machines here,
        // or halved if we have none. In the example above q is 2, so an inner sector gets danger
        // 15 + 2 * 4 = 23 and enemy direction (15 + 2 * 2) / 2 = 9.
        if (q >= 1) spill += f.machines[k] >= q ? q : (f.machines[k] != 0 ? f.machines[k] : q / 2);
      }
      s.danger = static_cast<int16_t>(own + spill * CountUsedNeighbours(col, row, false));
      s.enemy_direction =
          static_cast<int16_t>((own + spill * CountUsedNeighbours(col, row, true)) / 2);
      for (int k = 0; k < 4; ++k) s.pressure[k] = static_cast<int16_t>(h.machines[k] / 2);
    }
  }
}

void ComputeDominance() {
  for (int row = 0; row < kUsedSectors; ++row) {
    for (int col = 0; col < kUsedSectors; ++col) {
      const int s = Index(col, row);
      int total = 0;
      int best = 0;
      int best_score = 0;
      for (int o = 0; o <= 8; ++o) {
        // A building weighs as much as two troops. Three troops of country 1 and one building of
        // country 2 make 3 against 2, so country 1 holds the sector with 60 percent.
        const int score = g_troop_countries[s][o] + 2 * g_building_owners[s][o];
        total += score;
        // The strict comparison lets the lowest country number win a tie, even at exactly 50
        // percent each.
        if (score > best_score) {
          best_score = score;
          best = o;
        }
      }
      if (total > 0 && best_score > 0 && best_score * 100 / total >= 50)
        g_sectors[s].dominant = static_cast<uint8_t>(best);
    }
  }
  // Gives empty sectors to the one country around them. Results are written in place, so a fill
  // can run right and down within one pass but moves left or up by only one sector per pass.
  // Sectors with troops or buildings but no majority stay at 0.
  for (int pass = 0; pass < 3; ++pass) {
    for (int row = 0; row < kUsedSectors; ++row) {
      for (int col = 0; col < kUsedSectors; ++col) {
        SectorRecord& s = g_sectors[Index(col, row)];
        if (s.dominant != 0 || s.friendly_buildings[SB_ALL] || s.hostile_buildings[SB_ALL] ||
            s.sides[SIDE_FRIENDLY].troops || s.sides[SIDE_HOSTILE].troops)
          continue;
        int agreed = 0;
        bool conflict = false;
        for (const auto& d : kOrtho) {
          if (!Used(col + d[0], row + d[1])) continue;
          const int n = g_sectors[Index(col + d[0], row + d[1])].dominant;
          if (n == 0) continue;
          if (agreed == 0) {
            agreed = n;
          } else if (agreed != n) {
            conflict = true;
          }
        }
        if (!conflict) s.dominant = static_cast<uint8_t>(agreed);
      }
    }
  }
}

// Works in two sweeps, because the support flag needs the finished front flags of all neighbours.
// It reads danger and dominance, so both must be ready.
void SetFrontFlags(int c) {
  for (int row = 0; row < kUsedSectors; ++row) {
    for (int col = 0; col < kUsedSectors; ++col) {
      SectorRecord& s = g_sectors[Index(col, row)];
      uint8_t flags = 0;
      bool ortho_other = false;
      bool ortho_own = false;
      bool defence = s.friendly_buildings[SB_HQS] != 0;
      int pressing = 0;
      for (const auto& d : kOrtho) {
        if (!Used(col + d[0], row + d[1])) continue;
        const SectorRecord& n = g_sectors[Index(col + d[0], row + d[1])];
        if (n.friendly_buildings[SB_HQS]) defence = true;
        // Compared with the country alone, so a sector held by an ally also counts as another's.
        if (n.dominant != 0 && n.dominant != c) ortho_other = true;
        if (n.dominant == c) ortho_own = true;
        if (n.sides[SIDE_HOSTILE].troops > n.sides[SIDE_FRIENDLY].troops)
          pressing += n.sides[SIDE_HOSTILE].troops;
      }
      // An HQ touching only at a corner calls for defence just where no other country dominates
      // and no hostile HQ stands.
      if (!defence && (s.dominant == 0 || s.dominant == c) && s.hostile_buildings[SB_HQS] == 0) {
        for (const auto& d : kDiag) {
          if (Used(col + d[0], row + d[1]) &&
              g_sectors[Index(col + d[0], row + d[1])].friendly_buildings[SB_HQS])
            defence = true;
        }
      }
      if (defence) flags |= SECTOR_DEFENCE;
      const bool ours = s.dominant == c;
      if (ours && ortho_other && s.danger != 0) flags |= SECTOR_ALERT;
      const int f = s.sides[SIDE_FRIENDLY].troops;
      const int h = s.sides[SIDE_HOSTILE].troops;
      // Three or more on both sides make a front. Otherwise a lead of more than 3 decides: 1
      // against 5 hostile is a front, 5 against 1 only an alert, and 2 against 4 sets nothing
      // here.
      if (f && h) {
        if (f >= 3 && h >= 3) {
          flags |= SECTOR_FRONT;
        } else if (f - h > 3) {
          flags |= SECTOR_ALERT;
        } else if (h - f > 3) {
          flags |= SECTOR_FRONT;
        }
      }
      // Catches own sectors still unmarked, with enemies inside or outnumbering us next door.
      if (ours && !(flags & (SECTOR_FRONT | SECTOR_ALERT)) && h + pressing != 0)
        flags |= SECTOR_ALERT;
      // Ground beside our own: empty of enemies it invites an advance, otherwise danger above 2
      // separates a front from an alert.
      if (!ours && ortho_own) {
        if (h == 0 && s.hostile_buildings[SB_ALL] == 0) {
          flags |= SECTOR_ADVANCE;
        } else if (s.danger > 2) {
          flags |= SECTOR_FRONT;
        } else {
          flags |= SECTOR_ALERT;
        }
      }
      if (s.hostile_buildings[SB_HQS] && (flags & (SECTOR_FRONT | SECTOR_ALERT)))
        flags |= SECTOR_ASSAULT;
      s.front_flags = flags;
    }
  }
  for (int row = 0; row < kUsedSectors; ++row) {
    for (int col = 0; col < kUsedSectors; ++col) {
      SectorRecord& s = g_sectors[Index(col, row)];
      if (s.dominant != c) continue;
      if (!(s.front_flags & SECTOR_FRONT)) {
        bool front_beside = false;
        bool own_quiet_beside = false;
        for (const auto& d : kOrtho) {
          if (!Used(col + d[0], row + d[1])) continue;
          const SectorRecord& n = g_sectors[Index(col + d[0], row + d[1])];
          if (n.front_flags & SECTOR_FRONT) {
            front_beside = true;
          } else if (n.dominant == c) {
            own_quiet_beside = true;
          }
        }
        // Support goes to a sector that links a front with quiet own ground behind it. Neighbours
        // are read for the front flag alone, which this sweep never changes, so the visiting order
        // does not matter.
        if (front_beside && own_quiet_beside) s.front_flags |= SECTOR_SUPPORT;
      }
      if (s.sides[SIDE_HOSTILE].troops) {
        s.front_flags |= SECTOR_ALERT;
        if (s.front_flags & SECTOR_DEFENCE) s.front_flags |= SECTOR_ASSAULT;
      }
    }
  }
}

void AddBonus(SectorRecord& s, int bonus, bool pressure) {
  s.enemy_direction = Add16(s.enemy_direction, bonus);
  if (pressure) {
    for (int16_t& p : s.pressure) p = Add16(p, bonus);
  }
}

// Bonuses add up: a front sector with a hostile HQ, marked for assault and not held by us, gains
// 60 + 300 + 500 = 860. An advance raises only the enemy direction, and the closing 15 goes to the
// pressure of each used sector.
void AddBonuses(int c) {
  for (int row = 0; row < kUsedSectors; ++row) {
    for (int col = 0; col < kUsedSectors; ++col) {
      SectorRecord& s = g_sectors[Index(col, row)];
      if (s.front_flags & SECTOR_FRONT) AddBonus(s, 60, true);
      if (s.hostile_buildings[SB_HQS] && s.dominant != c) AddBonus(s, 300, true);
      if (s.front_flags & SECTOR_ASSAULT) AddBonus(s, 500, true);
      if (s.front_flags & SECTOR_ALERT) {
        AddBonus(s, 15, true);
      } else if (s.front_flags & SECTOR_ADVANCE) {
        AddBonus(s, 15, false);
      }
      for (int16_t& p : s.pressure) p = Add16(p, 15);
    }
  }
}

// Raises the value when the offered one is larger; a change counts only for a value that was
// not 0 before.
bool Raise(int16_t& value, int offered) {
  if (offered <= value) return false;
  // Taken before the assignment, which would hide that the value was 0.
  const bool counted = value != 0;
  value = static_cast<int16_t>(offered);
  return counted;
}

// Repeats until a sweep makes no counted change. Enemy direction halves with each step, so 80
// gives 40 next door and 20 beyond, while pressure passes on undiminished. Values only rise and
// are bounded by the largest source, so the loop ends.
void Spread() {
  bool changed = true;
  while (changed) {
    changed = false;
    for (int row = 0; row < kUsedSectors; ++row) {
      for (int col = 0; col < kUsedSectors; ++col) {
        const SectorRecord& s = g_sectors[Index(col, row)];
        for (const auto& d : kOrtho) {
          const int nc = col + d[0];
          const int nr = row + d[1];
          if (nc < 0 || nc >= kSectorColumns || nr < 0 || nr >= 6) continue;
          SectorRecord& n = g_sectors[Index(nc, nr)];
          changed |= Raise(n.enemy_direction, s.enemy_direction / 2);
          for (int k = 0; k < 4; ++k) changed |= Raise(n.pressure[k], s.pressure[k]);
        }
      }
    }
  }
}

}  // namespace

SectorRecord* GetSectorTable() { return g_sectors; }

// Covers the whole 8 by 6 table, a wider range than the 40 by 40 hexes evaluated, so a valid index
// can still name a record without counts.
int SectorIndexOf(int x, int y) {
  if (x < 0 || y < 0 || x >= 64 || y >= 48) return -1;
  return x / 8 + kSectorColumns * (y / 8);
}

SectorRecord* SectorAt(int x, int y) {
  const int i = SectorIndexOf(x, y);
  return i < 0 ? nullptr : &g_sectors[i];
}

int GetAnalysedCountry() { return g_analysed_country; }
void SetAnalysedCountry(int country) { g_analysed_country = country; }

namespace {

// The last evaluation while the computer thought: its country, the map's state it was made on
// and the table it left, so that the same evaluation on the same map is not made again (the
// table is compared too, in case anything wrote to it since).
struct LastEvaluation {
  bool made = false;
  int country = 0;
  uint32_t map_state = 0;
  SectorRecord table[kSectorRecords];
};
LastEvaluation g_last;

bool SameAsLastEvaluation(int c) {
  // The cheap tests run first; the table is compared only when country and map state already
  // agree.
  return KeepingRanges() && g_last.made && g_last.country == c &&
         g_last.map_state == MapStateGeneration() &&
         std::memcmp(g_last.table, g_sectors, sizeof g_sectors) == 0;
}

void Evaluate(int c);

}  // namespace

void EvaluateSectors(int c) {
  if (SameAsLastEvaluation(c)) {
    // In checking mode the work is done again anyway, and a result that differs from the kept one
    // is reported.
    if (!KeptResultsChecked()) return;
    Evaluate(c);
    if (std::memcmp(g_last.table, g_sectors, sizeof g_sectors) != 0)
      NoteKeptResultMismatch("the sector evaluation");
    return;
  }
  Evaluate(c);
  // Marked as made only while ranges are kept, so a result from outside that time is not reused
  // later.
  g_last.made = KeepingRanges();
  g_last.country = c;
  g_last.map_state = MapStateGeneration();
  std::memcpy(g_last.table, g_sectors, sizeof g_sectors);
}

namespace {

void Evaluate(int c) {
  std::memset(g_building_owners, 0, sizeof g_building_owners);
  std::memset(g_troop_countries, 0, sizeof g_troop_countries);
  for (int i = 0; i < kSectorRecords; ++i) {
    SectorRecord& s = g_sectors[i];
    // The sides are cleared in all 48 records, the fields below only in used ones. Sight and reach
    // need no clearing, since the steps below assign them outright.
    std::memset(s.sides, 0, sizeof s.sides);
    if (!Used(i % kSectorColumns, i / kSectorColumns)) continue;
    std::memset(s.friendly_buildings, 0, sizeof s.friendly_buildings);
    std::memset(s.hostile_buildings, 0, sizeof s.hostile_buildings);
    s.danger = 0;
    s.enemy_direction = 0;
    std::memset(s.pressure, 0, sizeof s.pressure);
    s.dominant = 0;
    s.front_flags = 0;
    s.heli_carriers = 0;
  }
  // ReachTo depends on these building counts, which is why the reach loop comes after.
  CountBuildings(c);
  CountSight(c);
  for (int row = 0; row < kUsedSectors; ++row) {
    for (int col = 0; col < kUsedSectors; ++col) {
      SectorRecord& s = g_sectors[Index(col, row)];
      s.airport_reach = ReachTo(col, row, SB_AIRPORTS);
      s.city_reach = ReachTo(col, row, SB_CITIES);
      s.port_reach = ReachTo(col, row, SB_PORTS);
    }
  }
  CountTroops(c);
  ComputeDanger();
  ComputeDominance();
  SetFrontFlags(c);
  AddBonuses(c);
  // Has to come last, so that the bonuses travel to the neighbours as well.
  Spread();
}

}  // namespace

namespace {
// No country analysed and no table evaluated, as at start.
void ResetSectorEvaluation() {
  for (SectorRecord& s : g_sectors) s = SectorRecord{};
  g_analysed_country = 0;
  // Without this the next evaluation could be matched against a copy made before the reset.
  g_last.made = false;
}
const StateReset kAiSectorEvaluationReset(ResetStage::kAreas, ResetSectorEvaluation);
}  // namespace
