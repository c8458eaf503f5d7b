// The planners of the computer's turn phases: each looks at the situation and queues at most a
// few orders; 1 (or the number queued) when it queued, 0 when it has nothing more to do.
#pragma once

#include <cstdint>

// Attack targeting and the return-distance map.
void ResetReturnDistanceMap();
void BuildReturnDistanceMap(int country, int flags, int key);
void StampDistanceRings(int x, int y, int rings, uint8_t* map);
int CanReachAndReturn(uint16_t troop, int x, int y);
int HasSafeReachableHex(uint16_t troop);
int CountFreeReachableNeighbours(int x, int y);
int EvaluateAttack(uint16_t attacker, uint16_t target, int* slot, int* losses);
int ChooseAttackHex(uint16_t attacker, uint16_t target, int* x, int* y, int* kills, int* losses,
                    int factor);
int ChooseUnitTargets(int factor);
int ApproachUnitTargets(int factor);
int PlanAttacks();
int AreaTargetScore(uint16_t troop, int slot, uint16_t* target);
int PlanFiringPositions(int flag);
int MarkArmCoverage(uint16_t troop, int x, int y, int slot, int range, uint8_t* map);

// Unit moves, building capture and reconnaissance.
int PickUnitBySectorPriority(int mode);
int PlanUnitsOnOwnBuildings();
int PlanByUnitClass(uint16_t troop, int mode);
int PlanSectorMove(uint16_t troop, int avoid_front);
int MoveIntoSector(uint16_t troop, int sector, int inner, int command);
int ApproachSectorHex(uint16_t troop, int sector, int* x, int* y);
int PlanBuildingCapture(int flag);
int BuildingTargetCost(int building);
int PlanReconnaissance();
int MarkHiddenThreats(uint16_t troop, uint8_t* map);

// Supply and support.
int SwitchAirArmament();
int ReturnFightersForSupply();
int ReturnTroopsForSupply(int percent);
int SeekSupplyOrCarrier();
int AssignSupplyPoints(int percent);
int MoveSupplyUnits();
int PlanBoarding();
int GetSupplyBuildingFlags(uint16_t troop);
int SupplyBuildingRank(int flags, int building);
int IsOnSupplyBuilding(uint16_t troop);
int BuildingSupplyWeights(int kind, int mode);

// Airlift.
int PlanSeaTransport();
int PlanAirlift(uint16_t troop);

// Sets the fuel-check kind for an aircraft or helicopter short of fuel that can still find a
// hex from which it flies back (the return-distance map built for it); 0 otherwise.
void SetFuelCheckFor(uint16_t troop, bool helicopters_too);
