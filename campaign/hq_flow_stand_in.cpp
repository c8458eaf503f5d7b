#include "campaign/hq_flow_stand_in.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>

#include "campaign/bk_window.h"
#include "campaign/sortie_commanders.h"
#include "core/stage_table.h"
#include "core/stand_in_log.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/game_image.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "ui/confirmation_box.h"

namespace {

std::map<std::string, std::deque<int>> g_answers;

// The queued answer of the function, or `own` when none is queued.
int Answer(const char* function, int own) {
  auto it = g_answers.find(function);
  if (it == g_answers.end() || it->second.empty()) return own;
  const int answer = it->second.front();
  it->second.pop_front();
  return answer;
}

bool HasStoredTroops(int corps) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!t.Attach(i) || t.GetWeaponId() == 0xFFFF) continue;
    if (t.GetCorps() == corps && (t.GetStatus() & TROOP_UNDEPLOYED)) return true;
  }
  return false;
}

// The first three corps of the player with a commander and troops into the sortie slots.
void FillSortieSlots() {
  int slot = 0;
  Corps corps;
  for (int c = 0; c < 60 && slot < 3; ++c) {
    if (!corps.Attach(c) || corps.GetState() != CORPS_USER || corps.GetCommander() == Commander::kNone) continue;
    if (HasStoredTroops(c)) SetSortieCommander(slot++, c);
  }
  while (slot < 3) SetSortieCommander(slot++, 255);
}

// The open stage of the chapter's operation n by the selection screen's rules, or -1.
int OpenStage(int chapter, int n) {
  const int stage = StageIndexOfCode(static_cast<uint16_t>(chapter * 100 + n));
  if (stage == 0xFFFF) return -1;
  CampaignProgress progress;
  progress.SelectEntry(stage);
  if (progress.GetEntryResult() != 0) return -1;
  if (chapter == 5) {
    if (n > GetChosenOperationCount()) return -1;
    for (int i = 0; i < 3; ++i)
      if (GetChosenOperation(i) == stage) return -1;
    return stage;
  }
  if (n == 6 && progress.GetEntryFlag() == 0) return -1;
  return stage;
}

}  // namespace

int ShowReequip(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowReequip");
  return 0;
}

int ShowRoster(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowRoster");
  return 0;
}

int ShowCorpsOrganization(win::Hwnd /*owner*/) {
  RecordStandInCall("ShowCorpsOrganization");
  return 0;
}

void BuildOperationTable(win::Hwnd /*window*/) { RecordStandInCall("BuildOperationTable"); }

int ShowSelectOperation(win::Hwnd /*owner*/, int /*value*/) {
  const int chapter = CampaignProgress().GetChapter();
  int stage = -1;
  for (int n = 1; n <= 6 && stage < 0; ++n) stage = OpenStage(chapter, n);
  stage = Answer("ShowSelectOperation", stage);
  RecordStandInCall("ShowSelectOperation", stage);
  return stage;
}

int ShowBriefing(win::Hwnd /*owner*/, int stage) {
  const int answer = Answer("ShowBriefing", stage);
  RecordStandInCall("ShowBriefing", stage, answer);
  return answer;
}

int ShowAppointCommanders(win::Hwnd /*owner*/) {
  FillSortieSlots();
  const int answer = Answer("ShowAppointCommanders", 1);
  RecordStandInCall("ShowAppointCommanders", GetSortieCommander(0), GetSortieCommander(1), GetSortieCommander(2),
                    answer);
  return answer;
}

int ShowAppointFinalCommanders(win::Hwnd /*owner*/, int stage) {
  FillSortieSlots();
  const int answer = Answer("ShowAppointFinalCommanders", 1);
  if (answer == 1) {
    GameImage image;
    Corps corps;
    for (int slot = 0; slot < 3; ++slot) {
      const int c = GetSortieCommander(slot);
      if (c == 255 || !corps.Attach(c)) continue;
      image.SetAppointedStage(c, stage);
      corps.SetState(CORPS_APPOINTED);
    }
  }
  RecordStandInCall("ShowAppointFinalCommanders", stage, GetSortieCommander(0), GetSortieCommander(1), answer);
  return answer;
}

void QueueHqFlowAnswer(const char* function, int answer) { g_answers[function].push_back(answer); }

void ResetHqFlowStandIns() { g_answers.clear(); }
