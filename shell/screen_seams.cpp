/*
 * Fills three callback tables, for the information windows, the common interface helpers and the
 * sound player, and installs each as its own seam. The lower areas can so open dialogs and start
 * actions of the map, the campaign and the battle code without including their headers. No
 * callback captures anything, so none depends on a local of this function.
 */
#include "shell/screen_seams.h"

#include "campaign/commanders/commander_detail.h"
#include "campaign/hq/modification_effects.h"
#include "campaign/hq/modification_tab.h"
#include "campaign/hq/production_tab.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/operations/operation_briefing.h"
#include "campaign/operations/top_menu.h"
#include "campaign/system/system_menu.h"
#include "info/info_upper_calls.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "map/comment_window.h"
#include "map/map_interaction.h"
#include "map/occupation_dialog.h"
#include "map/order_context.h"
#include "media/sound_reports.h"
#include "platform/win/win_types.h"
#include "realfight/realfight_report.h"
#include "ui/ui_upper_calls.h"

void InstallScreenSeams() {
  InfoUpperCalls info;
  info.ShowSelectedRange = [] { ShowSelectedRange(); };
  info.ShowCommentText = ShowCommentText;
  info.SelectTroop = SelectTroop;
  info.ShowOccupation = ShowOccupation;
  // The caller gives only the owner; the kind of briefing is fixed here to the map in play.
  info.ShowMapBriefing = [](win::Hwnd owner) { ShowBriefing(owner, kBriefingMapInPlay); };
  info.ProduceTroops = ProduceTroops;
  info.ExecuteReequip = [] { ExecuteReequip(); };
  // These four are dialog procedures handed over as pointers, not functions that open a dialog
  // themselves.
  info.SystemMenuProc = SystemMenuDlgProc;
  info.ProductionProc = ProductionDlgProc;
  info.ModificationProc = ModificationDlgProc;
  info.TopMenuProc = TopMenuDlgProc;
  InstallSeam(info);

  UiUpperCalls ui;
  ui.OpenTroopDetails = [](win::Hwnd owner, int troop) { ShowTroopDetails(owner, troop); };
  ui.OpenWeaponDetails = [](win::Hwnd owner, int weapon) { ShowWeaponDetails(owner, weapon); };
  ui.DescribeModificationEffect = [](win::Hwnd window, int kind, int weapon, int first) {
    DescribeModificationEffect(window, kind, weapon, first);
  };
  ui.ShowCommanderDetailForCountry = ShowCommanderDetailForCountry;
  ui.ShowCommanderDetail = ShowCommanderDetail;
  InstallSeam(ui);

  // Sound failures go to the battle scene's report and error box.
  SoundReports sound;
  sound.Report = ReportRealFightError;
  sound.ErrorBox = ShowRealFightErrorBox;
  InstallSeam(sound);
}
