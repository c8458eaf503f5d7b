// The battle viewer's sample models: one for every sample weapon type (record = id + 1 of
// "index.xxt"), the five projectiles, and what the tables say of each (folder, spacing, sound,
// spinning parts, where shots leave it, which route it flies). World units: y grows downwards,
// models face -z, the ground lies at y 0.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/sampledata/data_builders.h"

namespace realfight_sample {

enum class Shape {
  kFighter,
  kAttacker,
  kAirTransport,
  kAttackHeli,
  kTransportHeli,
  kTank,
  kHeavyTank,
  kAntiAir,
  kSpGun,
  kRecon,
  kInfantry,
  kSupply,
  kWarship,
  kCarrier,
  kHeliCarrier,
  kTransportShip,
  kLandingShip,
  kSubmarine,
  kMissile,
  kShell,
  kBomb,
  kRocket,
  kTorpedo,
  kFallback,
};

// Routes: the fallback, then one for each way of fighting.
enum Route : int {
  kRouteFallback = 0,
  kRouteGround = 1,
  kRouteAir = 2,
  kRouteHover = 3,
  kRouteShip = 4,
  kRouteTorpedo = 5,
  kRouteArtillery = 6,
  kRouteArea = 7,
  kRouteCount = 8,
};

// The projectile models, after the weapon types.
enum ProjectileModel : int {
  kMissileModel = 400,
  kShellModel = 401,
  kBombModel = 402,
  kRocketModel = 403,
  kTorpedoModel = 404,
};

struct SampleModel {
  int model;  // the weapon type (or projectile model) number
  Shape shape;
  bool enemy;     // the enemies' colours
  int route;      // its battles' route for most projectile types
  int spacing;    // of its formation
  int sound;      // "rfsound.xxt" number of its engine
  int muzzle[3];  // where its shots leave it
};

inline const std::vector<SampleModel>& Models() {
  static const std::vector<SampleModel> models = {
      {W_FIGHTER, Shape::kFighter, false, kRouteAir, 150, 2, {0, 0, -46}},
      {W_CARRIER_FIGHTER, Shape::kFighter, false, kRouteAir, 150, 2, {0, 0, -46}},
      {W_ATTACKER, Shape::kAttacker, false, kRouteAir, 160, 2, {0, 4, -50}},
      {W_AIR_TRANSPORT, Shape::kAirTransport, false, kRouteAir, 190, 3, {0, 6, -60}},
      {W_ATTACK_HELI, Shape::kAttackHeli, false, kRouteHover, 130, 3, {0, 6, -34}},
      {W_INFANTRY_HELI, Shape::kTransportHeli, false, kRouteHover, 140, 3, {0, 6, -38}},
      {W_TANK, Shape::kTank, false, kRouteGround, 110, 1, {0, -30, -74}},
      {W_HEAVY_TANK, Shape::kHeavyTank, false, kRouteGround, 120, 1, {0, -34, -84}},
      {W_ANTI_AIR, Shape::kAntiAir, false, kRouteGround, 110, 1, {0, -44, -40}},
      {W_SP_GUN, Shape::kSpGun, false, kRouteArtillery, 120, 1, {0, -38, -90}},
      {W_RECON, Shape::kRecon, false, kRouteGround, 100, 1, {0, -26, -40}},
      {W_INFANTRY, Shape::kInfantry, false, kRouteGround, 80, 1, {0, -20, -16}},
      {W_SUPPLY, Shape::kSupply, false, kRouteGround, 110, 1, {0, -24, -44}},
      {W_WARSHIP, Shape::kWarship, false, kRouteShip, 260, 3, {0, -40, -90}},
      {W_CARRIER, Shape::kCarrier, false, kRouteShip, 320, 3, {0, -40, -120}},
      {W_HELI_CARRIER, Shape::kHeliCarrier, false, kRouteShip, 300, 3, {0, -40, -110}},
      {W_TRANSPORT_SHIP, Shape::kTransportShip, false, kRouteShip, 260, 3, {0, -34, -90}},
      {W_LANDING_SHIP, Shape::kLandingShip, false, kRouteShip, 260, 3, {0, -34, -90}},
      {W_SUBMARINE, Shape::kSubmarine, false, kRouteTorpedo, 240, 3, {0, 4, -100}},
      {W_ENEMY_FIGHTER, Shape::kFighter, true, kRouteAir, 150, 2, {0, 0, -46}},
      {W_ENEMY_TANK, Shape::kTank, true, kRouteGround, 110, 1, {0, -30, -74}},
      {W_ENEMY_HELI, Shape::kAttackHeli, true, kRouteHover, 130, 3, {0, 6, -34}},
      {W_ENEMY_SHIP, Shape::kWarship, true, kRouteShip, 260, 3, {0, -40, -90}},
      {W_ENEMY_GUN, Shape::kSpGun, true, kRouteArtillery, 120, 1, {0, -38, -90}},
      {W_ENEMY_INFANTRY, Shape::kInfantry, true, kRouteGround, 80, 1, {0, -20, -16}},
      {W_ENEMY_ANTI_AIR, Shape::kAntiAir, true, kRouteGround, 110, 1, {0, -44, -40}},
      {W_LIGHT_TANK, Shape::kTank, false, kRouteGround, 100, 1, {0, -28, -68}},
      {W_MEDIUM_TANK, Shape::kTank, false, kRouteGround, 110, 1, {0, -30, -74}},
      {W_TANK_11, Shape::kTank, false, kRouteGround, 110, 1, {0, -30, -74}},
      {W_TANK_12, Shape::kTank, false, kRouteGround, 115, 1, {0, -32, -78}},
      {W_TANK_14, Shape::kHeavyTank, false, kRouteGround, 120, 1, {0, -34, -84}},
      {W_TANK_16, Shape::kHeavyTank, false, kRouteGround, 120, 1, {0, -34, -84}},
      {W_TANK_20, Shape::kHeavyTank, false, kRouteGround, 130, 1, {0, -36, -90}},
      {W_HEAVY_INFANTRY, Shape::kInfantry, false, kRouteGround, 80, 1, {0, -20, -16}},
      {W_HEAVY_RECON, Shape::kRecon, false, kRouteGround, 100, 1, {0, -26, -40}},
      {kMissileModel, Shape::kMissile, false, kRouteGround, 0, 4, {0, 0, 0}},
      {kShellModel, Shape::kShell, false, kRouteGround, 0, 5, {0, 0, 0}},
      {kBombModel, Shape::kBomb, false, kRouteGround, 0, 4, {0, 0, 0}},
      {kRocketModel, Shape::kRocket, false, kRouteGround, 0, 6, {0, 0, 0}},
      {kTorpedoModel, Shape::kTorpedo, false, kRouteGround, 0, 5, {0, 0, 0}},
  };
  return models;
}

// The model's folder under "ppp\" of the Real folder, with "\model.ppp" its file.
inline std::string ModelFolder(int model) {
  char name[16];
  std::snprintf(name, sizeof name, "m%03d", model);
  return name;
}

// The projectile model of an arm type: missiles, shells, bombs, rockets, torpedoes.
inline int ProjectileModelOf(int arm_type) {
  switch (arm_type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
    case 11:
    case 17:
    case 20:
    case 21:
    case 22:
    case 23:
    case 26:
      return kMissileModel;
    case 6:
      return kBombModel;
    case 10:
    case 15:
    case 16:
    case 24:
      return kRocketModel;
    case 25:
    case 27:
      return kTorpedoModel;
    default:
      return kShellModel;
  }
}

}  // namespace realfight_sample
