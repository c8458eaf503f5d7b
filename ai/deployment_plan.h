// The computer's deployment plan: how many troops of each unit class it wants to deploy.
#pragma once

#include <cstdint>

constexpr int kUnitClassCount = 17;

// Remembers the country whose plan was prepared last; 6 means none (the next plan is built afresh).
void SetDeploymentPlanCountry(int country);
// 0 when no building of the country has a corps stationed with a free hex on or next to it (the
// plan is left untouched); otherwise 1 after building the plan when the country differs.
int PrepareDeploymentPlan(int country);
// The plan: one count per unit class 0 to 16.
uint8_t* GetDeploymentPlan();
// An empty plan of no country, as at start (tests between cases).
void ResetDeploymentPlan();
