#include "tests/support/game_state_reset.h"

#include "tests/support/campaign_player.h"

#include "ai/computer_player.h"
#include "ai/computer_reset.h"
#include "ai/deployment_plan.h"
#include "ai/strategy_map_window.h"
#include "campaign/commanders/sortie_commanders.h"
#include "campaign/flow/bk_window.h"
#include "campaign/hq/reequip_tab.h"
#include "campaign/hq/strengthen_frame.h"
#include "campaign/hq/tech_grid.h"
#include "campaign/hq/weapon_list.h"
#include "campaign/hq_services.h"
#include "campaign/operations/top_menu.h"
#include "campaign/report/clear_report.h"
#include "campaign/system/file_preview_panel.h"
#include "campaign/system/system_menu.h"
#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_animation.h"
#include "campaign/talks/talk_faces.h"
#include "campaign/talks/talk_state.h"
#include "campaign/title/title_parts.h"
#include "core/app_instance.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/game_flow_calls.h"
#include "core/options.h"
#include "core/random.h"
#include "core/stand_in_log.h"
#include "core/window_registry.h"
#include "info/arm_details_window.h"
#include "info/country_windows.h"
#include "info/formation_window.h"
#include "info/game_message.h"
#include "info/info_launchers.h"
#include "info/info_windows.h"
#include "info/list_scroll_bar.h"
#include "info/production_panel.h"
#include "info/rule_notices.h"
#include "info/situation_window.h"
#include "info/tech_windows.h"
#include "info/terrain_windows.h"
#include "info/thinking_window.h"
#include "info/troop_details.h"
#include "info/troop_window.h"
#include "info/weapon_details.h"
#include "info/weapon_messages.h"
#include "map/battle_weapon_dialog.h"
#include "map/combat_result_box.h"
#include "map/hex_geometry.h"
#include "map/hq_thumbnail.h"
#include "map/map_interaction.h"
#include "map/move_animation.h"
#include "map/order_code.h"
#include "map/order_context.h"
#include "media/game_music.h"
#include "media/game_palette.h"
#include "media/palette_cycle.h"
#include "media/sound_effects.h"
#include "media/typewriter.h"
#include "platform/av/audio_backend.h"
#include "platform/av/sound.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"
#include "realfight/realfight_classes.h"
#include "rules/campaign_queries.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/event_triggers.h"
#include "rules/movement.h"
#include "rules/reaction_notice.h"
#include "rules/special_skills.h"
#include "rules/troop_queries.h"
#include "rules/turn_sequence.h"
#include "shell/debug_switch_window.h"
#include "shell/frame_window.h"
#include "shell/screen_presentation.h"
#include "shell/wallpaper.h"
#include "ui/blink.h"
#include "ui/confirmation_box.h"
#include "ui/deferred_actions.h"
#include "ui/icon_grid.h"
#include "ui/name_entry_dialog.h"
#include "ui/screen_pictures.h"
#include "ui/tile_effects.h"
#include "ui/tooltip.h"
#include "ui/troop_collection.h"
#include "ui/weapon_spec_chart.h"
#include "ui/wipe_transitions.h"

namespace {

// The areas above the model. The media resets close what they hold through the platform, so
// they run while the platform's services are still as the last test left them.
void ResetAreaState() {
  // rules
  SetUsableWeaponSlots(0);
  CurrentCombat = nullptr;
  ResetCombatResolution();
  FreeCombatIcons();
  ResetSituationTalk();
  ResetRouteRequest();
  ResetSkillSelection();
  SetArmamentChangeOverride(0);
  ResetTurnSequenceState();
  // map
  ResetHexSize();
  ReleaseMoveSteps();
  ResetOrderRecords();
  SetWeaponExchangeTroop(0xFFFF);
  ResetMapInteraction();
  SetReactionNoticeFlag(0);
  FreeHqThumbnail();
  // ai
  ResetComputerPlayerFlags();
  ClearComputerResets();
  ResetDeploymentPlan();
  ResetStrategyMapViewer();
  // campaign
  ClearEventMessages();
  ResetHqServices();
  ResetTalkState();
  ResetTalkAnimation();
  ResetTalkFaces();
  ResetScreenPictures();
  ResetBkFlow();
  ResetReequipTab();
  ResetStrengthenFrame();
  ResetWeaponList();
  SetTopMenuIntroFlag(1);
  ResetClearReport();
  ClearTitleAnswers();
  ResetTitlePalette();
  ResetOpeningDemo();
  ResetSystemMenu();
  ResetSortieCommanders();
  ResetTechGrid();
  // info
  ResetWeaponMessages();
  ResetListScrollBars();
  ResetInfoWindows();
  ResetGameMessage();
  ResetTroopDetails();
  ResetWeaponDetails();
  ResetProductionPanel();
  ResetThinkingWindow();
  ResetTroopWindow();
  ResetTerrainWindows();
  ResetCountryWindows();
  ResetArmDetails();
  ResetSituationWindow();
  ResetTechWindows();
  ResetFormationWindow();
  SetEventPreviousCount(0);
  // ui
  ResetConfirmationBox();
  SetNameEntryText(nullptr, 0);
  ResetDeferredActions();
  ResetBlink();
  ResetTroopCollection();
  ResetTileEffects();
  ResetIconGrid();
  ResetWeaponSpecChart();
  ResetFilePreview();
  ResetWipes();
  // realfight
  ResetRealFightState();
  // media
  ResetMusic();
  ResetSoundEffects();
  ResetGamePalette();
  ResetPaletteCycleDirections();
  ResetTypewriter();
}

// The floor under the areas. The game blocks themselves belong to each test's GameBlocks.
// The shell's own state: the wallpaper and the switch window.
void ResetShellState() {
  ResetWallpaper();
  ResetDebugWindow();
  // The game installs the model's file messages when the frame is made, before it reads a file;
  // the tests read files without a frame, and see the same boxes.
  InstallFileMessages();
  // The rules show and ask through the game's screens, as once the frame is made: the tests
  // drive the rules and the screens together (the presentation's own tests install others).
  InstallScreenPresentation();
}

void ResetCoreState() {
  SetAppInstance(nullptr);
  ClearChosenFile();
  SetDataFileKind(0);
  ResetProgramFolder();
  DebugFlags::ResetAll();
  ResetMusicSwitch();
  SeedRandom(1);
  ClearStandInCalls();
  ResetWindowRegistry();
  SetShellCalls(ShellCalls{});
}

// What the platform keeps for the tests beside the window system: box and menu answers, the
// program folder and drive letters, sound, the resource store, the headless backend's script.
void ResetPlatformSettings() {
  win::SetMessageBoxPolicy(nullptr);
  win::SetPopupMenuPolicy(nullptr);
  os::ClearDriveMappings();
  os::SetProgramFolderOverride("");
  av::SetAudioBackend(nullptr);
  av::SetHeadlessMidiDeviceCount(1);
  av::ClearSoundPlayLog();
  win::ClearResources();
  win::headless::ResetSettings();
}

}  // namespace

void ResetGameState() {
  // The window system first: windows still open get their last messages while the state they
  // belong to is intact; the clock is virtual and reads 0 afterwards.
  win::headless::Init();
  ResetShellState();
  ResetAreaState();
  ResetCoreState();
  ResetPlatformSettings();
}
