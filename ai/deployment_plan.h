// The computer's deployment plan and the automatic deployment: which kinds of troop enter the
// map first, next to the headquarters of their corps, one troop per step.
#pragma once

#include <cstdint>

constexpr int kUnitClassCount = 17;

// Remembers the country whose plan was prepared last; 6 means none (the next plan is built afresh).
void SetDeploymentPlanCountry(int country);
// The same with 0, when automatic deployment starts or ends.
void ResetDeploymentPlanCountry(int country);
// 0 when no building of the country has a corps stationed with a free hex on or next to it (the
// plan is left untouched); otherwise 1 after building the plan when the country differs.
int PrepareDeploymentPlan(int country);
// The demand per unit class 0 to 16 (the production advice reads it).
uint8_t* GetDeploymentPlan();
// The unit class that answers an enemy of the class best among those the plan country has
// waiting; 255 none.
int CounterClassFor(int enemy_class);
// Deploys one troop of the country: 1 when one was placed, 0 when nothing can be placed.
int RunDeploymentStep(int country);
int DeployOneTroop(int country);
// Whether the troop of the country may be deployed on the hex (x low byte, y high byte).
int CanDeployAt(int country, uint16_t place, uint16_t troop);
// The first hex, row by row, where the troop may be deployed; 0xFFFF none.
uint16_t FindDeploySite(uint16_t troop, int country);
// An empty plan of no country, as at start (tests between cases).
void ResetDeploymentPlan();
