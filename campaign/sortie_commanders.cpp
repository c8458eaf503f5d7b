#include "campaign/sortie_commanders.h"

#include "core/stand_in_log.h"

namespace {

int g_sortie[3] = {255, 255, 255};
int g_deploy_answer = 0;

}  // namespace

int GetSortieCommander(int slot) { return slot >= 0 && slot < 3 ? g_sortie[slot] : 255; }

void SetSortieCommander(int slot, int corps) {
  if (slot >= 0 && slot < 3) g_sortie[slot] = corps;
}

// Stand-in until the deployment dialog lands: records the call and answers as the test asked,
// leaving the corps slots as they are.
int ShowDeployCommanders(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowDeployCommanders", g_deploy_answer);
  return g_deploy_answer;
}

void SetDeployCommandersAnswer(int answer) { g_deploy_answer = answer; }

void ResetSortieCommanders() {
  for (int& corps : g_sortie) corps = 255;
  g_deploy_answer = 0;
}
