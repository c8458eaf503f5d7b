/*
 * Builds a new campaign through CloseOperation and PrepareCampaign, neither of which reuses an
 * earlier read, so a successful run loads the base data three times.
 */
#include "shell/game_flow_probe.h"

#include "campaign/system/system_menu.h"
#include "core/data_file_kind.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/data_file.h"
#include "shell/game_flow.h"

int StartNewGameReadingEveryTime(win::Hwnd frame) {
  SetDataFileKind(DATA_KIND_WEAPONS);
  CloseOperation(frame);
  if (!LoadScenarioDataFiles(frame)) {
    SetDataFileKind(DATA_KIND_NONE);
    return 0;
  }
  Corps corps;
  for (int i = 0; i < static_cast<int>(CorpsRecord::kRows); ++i) corps.AssignCommander(i, 255);
  for (int i = 0; i < static_cast<int>(CorpsRecord::kRows); ++i) corps.AssignCommander(i, i);
  CampaignCarryOver().StoreCorpsTable();
  // Remains only when the exercise map cannot be read; otherwise PrepareCampaign replaces it with
  // country 5's funds. Either way the function returns 1.
  SetCampaignMoney(10000);
  PrepareCampaign(frame);
  SetSavePath("");
  return 1;
}
