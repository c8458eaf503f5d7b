// The computer player's view of the map by sectors: the 40 x 40 playable hexes cut into 5 x 5
// sectors of 8 x 8 hexes, each with the strength of both sides per layer (air, land, sea,
// undersea), its buildings, the reach of the nearest friendly bases, a danger index, the
// country that holds it, its place on the front line and how hard the enemy presses there.
#pragma once

#include <cstdint>

constexpr int kSectorRecords = 48;  // 6 rows of 8; only columns and rows 0 to 4 are used
constexpr int kSectorColumns = 8;
constexpr int kUsedSectors = 5;

constexpr uint8_t SECTOR_ASSAULT = 0x01;
constexpr uint8_t SECTOR_FRONT = 0x02;
constexpr uint8_t SECTOR_ALERT = 0x04;
constexpr uint8_t SECTOR_SUPPORT = 0x08;
constexpr uint8_t SECTOR_DEFENCE = 0x10;
constexpr uint8_t SECTOR_ADVANCE = 0x20;

struct SectorSide {
  int16_t attack[4];
  int16_t machines[4];
  uint8_t troops_per_layer[4];
  int16_t total_attack;
  int16_t total_machines;
  uint8_t troops;
  uint8_t attack_troops;
  uint8_t escort_targets;
  uint8_t recon_troops;
  uint8_t capture_troops;
  uint8_t supply_troops;
  uint8_t artillery_troops;
  uint8_t transport_troops;
};

// Building groups: all, airports, HQs and cities, ports, HQs.
enum SectorBuilding { SB_ALL = 0, SB_AIRPORTS = 1, SB_CITIES = 2, SB_PORTS = 3, SB_HQS = 4 };

struct SectorRecord {
  SectorSide sides[3];  // friendly, hostile, allied (the allied block stays zero)
  uint8_t friendly_buildings[5];
  uint8_t hostile_buildings[5];
  uint8_t airport_reach;
  uint8_t city_reach;
  uint8_t port_reach;
  uint8_t sight[4];
  int16_t danger;
  int16_t enemy_direction;
  int16_t pressure[4];
  uint8_t dominant;
  uint8_t front_flags;
  uint8_t heli_carriers;
};

enum { SIDE_FRIENDLY = 0, SIDE_HOSTILE = 1, SIDE_ALLIED = 2 };

// The 48 records (index x / 8 + 8 * (y / 8)).
SectorRecord* GetSectorTable();
// The record of the sector holding hex (x, y); null off the sector table.
SectorRecord* SectorAt(int x, int y);
int SectorIndexOf(int x, int y);
// Rebuilds every used record for the country and its allies.
void EvaluateSectors(int country);
// The country of the evaluation shown (the viewer reads and sets it).
int GetAnalysedCountry();
void SetAnalysedCountry(int country);
