#include "rules/attack.h"

#include <gtest/gtest.h>

#include <optional>

#include "combat_world.h"
#include "core/messages.h"
#include "core/window_registry.h"
#include "map/view_commands.h"
#include "core/data_paths.h"
#include "core/settings.h"
#include "info/level_up_notice.h"
#include "model/corps.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "model/situation_talk.h"
#include "model/turn_stats.h"
#include "platform/win/win.h"
#include "rules/combat_record.h"
#include "rules/computer_turn.h"
#include "rules/reaction_notice.h"
#include "model/campaign_progress.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "rules/experience.h"
#include "rules/presentation.h"
#include "rules/special_skills.h"
#include "recording_presentation.h"
#include "tests/support/dialog_log.h"
#include "tests/support/game_state_reset.h"
#include "tests/support/presentation_spy.h"

namespace combat_attack_test_cases {

using namespace combat_test;

// The map view of these tests: it records the first redraw of each run of the on-map animation
// with the troops as they are then, and whether the hit phase (effect frames on the attacker's
// hex) or the wipe-out phase is playing.
win::LResult AnimationRecorderProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == UM_VIEW_COMMAND && wp == VIEWCMD_REDRAW && CurrentCombat != nullptr) {
    const auto& calls = presentation_spy::Calls();
    if (calls.empty() || calls.back().name != "MapAnimation") {
      MapHex hex;
      hex.AttachPos(CurrentCombat->AttackerHex());
      presentation_spy::Record("MapAnimation", hex.GetEffectFrame() != 0 ? 1 : 0, CurrentCombat);
    }
  }
  return win::DefWindowProc(h, m, wp, lp);
}

// The display fields of the attacker's and defender's hexes at every redraw of the map view.
struct ShownFrame {
  int effect, destroyed, flash_kind, flash;
};
std::vector<ShownFrame>& ShownFrames() {
  static std::vector<ShownFrame> frames;
  return frames;
}
uint16_t g_watched_hex = 0;
win::LResult FrameRecorderProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m == UM_VIEW_COMMAND && wp == VIEWCMD_REDRAW) {
    MapHex hex;
    hex.AttachPos(g_watched_hex);
    ShownFrames().push_back(
        {hex.GetEffectFrame(), hex.GetDestroyedMark(), hex.GetFlashKind(), hex.GetFlashFrame()});
  }
  return win::DefWindowProc(h, m, wp, lp);
}

class AttackTest : public CombatWorld {
 protected:
  void SetUp() override {
    CombatWorld::SetUp();
    // The result box is written down as the attack shows it, beside the animation's redraws.
    spy_.emplace();
    a_hex_ = Pos(10, 10);
    d_hex_ = Next(a_hex_, 0);
    a_ = PlaceAt(0, 1, kTank, a_hex_, 0);
    d_ = PlaceAt(1, 2, kTank, d_hex_, 1);
    Scenario().SetTurn(3);
    // 10 tanks of 30 against a defence of 100: 3 machines a side.
    for (int w : {kTank, kJet, kHeli, kShip, kSubmarine}) {
      for (int c = 0; c < 5; ++c) SetWeaponByte(w, WeaponRecord::kDefence + c, 100);
    }
  }
  // Each case of a table starts as a test of its own does.
  void Restart() {
    ResetGameState();
    SetUp();
  }
  int Attack(int kind = ORDER_ATTACK) {
    uint16_t hexes[6] = {d_hex_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    uint16_t troops[6] = {d_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    return ExecuteAttack(a_hex_, a_, hexes, troops, kind);
  }
  // The map view becomes a recorder of the on-map animation's first redraws.
  static void UseAnimationRecorder() {
    win::WndClass wc;
    wc.lpfnWndProc = AnimationRecorderProc;
    wc.lpszClassName = "AnimationRecorder";
    win::RegisterClass(wc);
    SetMapViewWindow(win::CreateWindow("AnimationRecorder", "", win::WS_POPUP, 0, 0, 10, 10,
                                       nullptr, nullptr, nullptr, nullptr));
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& c : presentation_spy::Calls()) names.push_back(c.name);
    return names;
  }
  static const presentation_spy::Call* Find(const char* name) {
    for (const auto& c : presentation_spy::Calls()) {
      if (c.name == name) return &c;
    }
    return nullptr;
  }
  // A situation-talk row of the speaker corps for the situation.
  static void TalkRow(int row, int corps, int situation) {
    uint8_t* t = GetSituationTalkBlock() + row * SituationTalkRecord::kSize;
    model::SetU16(t, SituationTalkRecord::kSpeaker, static_cast<uint16_t>(corps + 1));
    model::SetU16(t, SituationTalkRecord::kSituation, static_cast<uint16_t>(situation));
  }
  uint16_t a_hex_ = 0, d_hex_ = 0, a_ = 0, d_ = 0;
  std::optional<presentation_spy::SpyScope> spy_;
};

TEST_F(AttackTest, PresentationSeesTheTroopsBeforeTheBattle) {
  // Phases of the map animation: 1 the hit phase, 0 the wipe-out phase.
  struct Case {
    int mode;
    std::vector<std::string> calls;
    std::vector<int> values;
  } cases[] = {
      // The battle scene is shown over the frame (none here): tests/realfight plays it.
      {0, {"ShowCombatResult", "MapAnimation"}, {0, 0}},
      {1, {"MapAnimation", "ShowCombatResult", "MapAnimation"}, {1, 0, 0}},
      {2, {"MapAnimation"}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Restart();
    UseAnimationRecorder();
    Options options;
    options.SetEnemy(c.mode);
    options.SetBattleEf(1);
    ASSERT_EQ(Attack(), 1);
    std::vector<std::string> shown;
    std::vector<int> values;
    for (const auto& call : presentation_spy::Calls()) {
      if (call.name != "ShowBattleScene" && call.name != "ShowCombatResult" &&
          call.name != "MapAnimation") {
        continue;
      }
      shown.push_back(call.name);
      values.push_back(call.values[0]);
      // Strengths and ammunition as they were: 10 machines each, 9 shells.
      EXPECT_EQ(call.values[1], 10) << call.name;
      EXPECT_EQ(call.values[2], 10) << call.name;
      EXPECT_EQ(call.values[3], 9) << call.name;
    }
    EXPECT_EQ(shown, c.calls);
    EXPECT_EQ(values, c.values);
    // Then the battle is applied: 3 machines each side, one shell.
    EXPECT_EQ(Strength(a_), 7);
    EXPECT_EQ(Strength(d_), 7);
    Troop t;
    t.Attach(a_);
    EXPECT_EQ(t.GetAmmo(0), 8);
    t.Attach(d_);
    EXPECT_EQ(t.GetAmmo(0), 8);
  }
}

TEST_F(AttackTest, LossesKillsExperienceStatisticsAndTalkInOrder) {
  UseAnimationRecorder();
  Options().SetBattleEf(1);
  // The level-up notice comes up with the sample set's pictures; while it is up a script reads
  // what the attack has done so far and the level the troop has reached, then clicks it away.
  os::SetProgramFolderOverride(std::string(TZ2_BINARY_DIR) + "/bin/");
  InitProgramFolder(nullptr);
  LoadSettings();
  Options().SetSelWeapon(0);  // the best weapon fires without its dialog (tested with the map)
  std::vector<std::string> before_notice;
  int level_shown = 0;
  win::headless::SetIdleScript([&] {
    if (talks_->Step()) return true;  // the commanders' talks, clicked through
    win::Hwnd notice = dialog_log::Open(LevelUpDialogProc);
    if (notice == nullptr || !before_notice.empty()) return false;
    before_notice = Names();
    Troop attacker;
    attacker.Attach(a_);
    level_shown = attacker.GetLevel();
    win::Rect r;
    win::GetWindowRect(notice, &r);
    win::headless::Click(r.left + 20, r.top + 20);
    return true;
  });
  SetStrength(d_, 3);  // wiped out by 3 kills
  TalkRow(0, 0, TALK_BATTLE_WON);
  TalkRow(1, 1, TALK_BATTLE_LOST);
  TalkRow(2, 0, TALK_BATTLE_LOST);
  ASSERT_EQ(Attack(), 1);
  Troop t;
  t.Attach(a_);
  EXPECT_EQ(t.GetKills(), 1);
  EXPECT_EQ(t.GetStrength(), 10);  // the defender's answer: 30 x 3 / 10 = 9 / ... (3 x 30) / 10
  // Experience: 400 x 10 x 3 / 100 + 10 = 130, wiped out + 200.
  EXPECT_EQ(t.GetExperience(), 330);
  EXPECT_EQ(t.GetLevel(), 3);
  EXPECT_EQ(level_shown, 3);
  ASSERT_EQ(dialog_log::Count(LevelUpDialogProc), 1);
  EXPECT_EQ(dialog_log::Of(LevelUpDialogProc)[0].param, a_);
  // The defender is gone from the table and its hex.
  t.Attach(d_);
  EXPECT_EQ(t.GetWeaponId(), WEAPON_NONE);
  MapHex hex;
  hex.AttachPos(d_hex_);
  EXPECT_EQ(hex.GetTroop(), TROOP_NONE);
  // The player's corps counts a kill of a ground troop, here and in the map's record.
  Corps corps;
  corps.Attach(0);
  EXPECT_EQ(corps.GetKills(CATEGORY_GROUND), 1);
  EXPECT_EQ(GameImage().GetMapKills(0, CATEGORY_GROUND), 1);
  TurnStats stats;
  stats.Attach(3, 1);
  EXPECT_EQ(stats.SumMachinesDestroyed(), 3u);
  EXPECT_EQ(stats.SumTroopsDestroyed(), 1u);
  EXPECT_EQ(stats.GetExperience(), 330);
  stats.Attach(3, 2);
  EXPECT_EQ(stats.SumMachinesLost(), 3u);
  EXPECT_EQ(stats.SumTroopsLost(), 1u);
  // Only the defender was destroyed: the attacker's commander speaks of a victory, the
  // defender's of a defeat.
  GameImage image;
  EXPECT_EQ(image.IsTalkShown(0), 1);
  EXPECT_EQ(image.IsTalkShown(1), 1);
  EXPECT_EQ(image.IsTalkShown(2), 0);
  // The level-up notice comes after the presentation.
  EXPECT_NE(std::find(before_notice.begin(), before_notice.end(), "MapAnimation"),
            before_notice.end());
  win::headless::SetIdleScript(nullptr);
  EXPECT_EQ(CurrentCombat, nullptr);
  EXPECT_EQ(AreCriticalHitsAllowed(), 0);
}

TEST_F(AttackTest, TheMapAnimationShowsEveryFrameOnceAndClearsThemAfter) {
  win::WndClass wc;
  wc.lpfnWndProc = FrameRecorderProc;
  wc.lpszClassName = "FrameRecorder";
  win::RegisterClass(wc);
  SetMapViewWindow(win::CreateWindow("FrameRecorder", "", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, nullptr, nullptr));
  g_watched_hex = a_hex_;
  ShownFrames().clear();
  Options options;
  options.SetEnemy(2);  // the map animation alone, hit phase first
  options.SetBattleEf(1);
  SetStrength(d_, 3);  // wiped out by 3 kills
  for (uint16_t seen : {a_hex_, d_hex_}) {
    MapHex hex;
    hex.AttachPos(seen);
    hex.AddSightBits(0x01);
  }
  ASSERT_EQ(Attack(), 1);
  std::vector<int> effects, destroyed, flashes;
  for (const ShownFrame& f : ShownFrames()) {
    if (f.effect != 0) effects.push_back(f.effect);
    if (f.destroyed != 0) destroyed.push_back(f.destroyed);
    if (f.flash_kind != 0) flashes.push_back(f.flash);
  }
  EXPECT_EQ(effects, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(destroyed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8}));
  // The flash of a wipe-out the player sees: frames 0 to 3, each once.
  EXPECT_EQ(flashes, (std::vector<int>{0, 1, 2, 3}));
  MapHex hex;
  for (uint16_t place : {a_hex_, d_hex_}) {
    hex.AttachPos(place);
    EXPECT_EQ(hex.GetEffectFrame(), 0);
    EXPECT_EQ(hex.GetDestroyedMark(), 0);
    EXPECT_EQ(hex.GetFlashKind(), 0);
    EXPECT_EQ(hex.GetFlashFrame(), 0);
  }
  hex.AttachPos(d_hex_);
  EXPECT_EQ(hex.GetTroop(), TROOP_NONE);
}

// The rules' world has no pictures: the weapon dialog cannot be drawn, ends at once as
// cancelled, and the attack changes nothing. (Its clicks are tested with the map's windows.)
TEST_F(AttackTest, AWeaponDialogThatCannotBeDrawnCancelsAndChangesNothing) {
  Options().SetSelWeapon(1);
  EXPECT_EQ(Attack(), 0);
  EXPECT_EQ(Strength(a_), 10);
  EXPECT_EQ(Strength(d_), 10);
  Troop t;
  t.Attach(a_);
  EXPECT_EQ(t.GetAmmo(0), 9);
  EXPECT_EQ(CurrentCombat, nullptr);
  EXPECT_EQ(AreCriticalHitsAllowed(), 0);
  EXPECT_EQ(Find("PlayMapCombatAnimation"), nullptr);
}

TEST_F(AttackTest, NoUsableWeaponDestroysNothingButStillTriggers) {
  Troop t;
  t.Attach(a_);
  t.SetAmmo(0, 0);
  EXPECT_EQ(Attack(), 1);
  EXPECT_EQ(Strength(a_), 10);
  EXPECT_EQ(Strength(d_), 10);
  EXPECT_EQ(Find("PlayMapCombatAnimation"), nullptr);
}

TEST_F(AttackTest, AmbushFireOnlyTheHiddenTroopShoots) {
  ASSERT_EQ(Attack(ORDER_FIRE), 1);
  EXPECT_EQ(Strength(d_), 10);
  EXPECT_EQ(Strength(a_), 7);
  Troop t;
  t.Attach(a_);
  EXPECT_EQ(t.GetAmmo(0), 9);
  t.Attach(d_);
  EXPECT_EQ(t.GetAmmo(0), 8);
}

TEST_F(AttackTest, AreaHitsApplyAfterTheDefendersAndDestroy) {
  const uint16_t gun_hex = Next(Next(d_hex_, 0), 0);
  const uint16_t gun = PlaceAt(3, 1, kGun, gun_hex, 0);
  const uint16_t own = PlaceAt(4, 1, kTank, Next(d_hex_, 1), 0);
  const uint16_t enemy = PlaceAt(5, 2, kTank, Next(d_hex_, 4), 1);
  // 400 against 100: the target loses 4; the ring (200 / 100) 2 each.
  SetStrength(d_, 4);
  for (uint16_t t : {own, enemy, a_}) SetStrength(t, 2);
  uint16_t hexes[6] = {d_hex_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  uint16_t troops[6] = {d_, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  ASSERT_EQ(ExecuteAttack(gun_hex, gun, hexes, troops, ORDER_ATTACK), 1);
  Troop t;
  for (uint16_t gone : {d_, own, enemy, a_}) {
    t.Attach(gone);
    EXPECT_EQ(t.GetWeaponId(), WEAPON_NONE) << gone;
  }
  MapHex hex;
  hex.AttachPos(Next(d_hex_, 4));
  EXPECT_EQ(hex.GetTroop(), TROOP_NONE);
  TurnStats stats;
  stats.Attach(3, 2);
  EXPECT_EQ(stats.SumTroopsLost(), 2u);
  stats.Attach(3, 1);
  EXPECT_EQ(stats.SumTroopsLost(), 2u);  // its own two tanks
}

TEST_F(AttackTest, TriggerByTargetCategorySubmarineCountsAsShip) {
  struct Case {
    int weapon, trigger;
  } cases[] = {{kJet, TRIGGER_ANTI_AIR_ATTACK},
               {kHeli, TRIGGER_ANTI_HELI_ATTACK},
               {kTank, TRIGGER_GROUND_ATTACK},
               {kShip, TRIGGER_NAVAL_ATTACK},
               {kSubmarine, TRIGGER_NAVAL_ATTACK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weapon);
    Restart();
    // One scenario event waits for that trigger from country 1 against country 2.
    uint8_t* e = GetScenarioBlock() + ScenarioHeader::kSize;
    std::memset(e, 0, ScenarioEventRecord::kSize);
    e[ScenarioEventRecord::kTrigger] = static_cast<uint8_t>(c.trigger);
    e[ScenarioEventRecord::kNextEvent] = 255;
    Troop t;
    t.Attach(d_);
    t.SetWeaponId(static_cast<uint16_t>(c.weapon));
    EXPECT_EQ(Attack(), 1);
    EXPECT_NE(e[ScenarioEventRecord::kDone], 0) << "trigger " << c.trigger;
  }
}

TEST_F(AttackTest, SameCountryNeverAttacksAllyOfAnotherCountryMay) {
  const uint16_t friendly = PlaceAt(6, 1, kTank, Next(a_hex_, 1));
  EXPECT_EQ(CanAttackUnit(a_, 255, 0, friendly, 255, 0, 0), 0);
  Ally(1, 2);
  EXPECT_EQ(CanAttackUnit(a_, 255, 0, d_, 255, 0, 0), 1);
}

// A player's troop destroyed by the enemy counts as a loss of its corps against its own
// category, in the corps and in the map's record; the enemy's corps counts nothing.
TEST_F(AttackTest, ThePlayersTroopLostCountsForItsCorpsAndCategory) {
  Troop::ClearAll();
  a_ = PlaceAt(0, 2, kTank, a_hex_, 1);
  d_ = PlaceAt(1, 1, kTank, d_hex_, 4);
  SetStrength(d_, 3);  // wiped out by 3 kills
  ASSERT_EQ(Attack(), 1);
  Troop t;
  t.Attach(d_);
  ASSERT_EQ(t.GetWeaponId(), WEAPON_NONE);
  Corps corps;
  corps.Attach(4);
  GameImage image;
  for (int category = 0; category < 5; ++category) {
    const int expect = category == CATEGORY_GROUND ? 1 : 0;
    EXPECT_EQ(corps.GetLosses(category), expect) << "category " << category;
    EXPECT_EQ(image.GetMapLosses(4, category), expect) << "category " << category;
    EXPECT_EQ(image.GetMapLosses(CATEGORY_GROUND, category), 0) << "category " << category;
    EXPECT_EQ(image.GetMapKills(1, category), 0) << "category " << category;
  }
}

// The re-action notice shows once while it is pending, on the player's turn and in chapter 0
// only; the computer's turn leaves it pending.
TEST_F(AttackTest, TheReactionNoticeWaitsForThePlayersTurn) {
  recording_presentation::RecordingPresentation shown;
  recording_presentation::RecordingScope scope(shown);
  const struct {
    const char* what;
    int pending, computer, chapter;
    bool shown;
  } cases[] = {
      {"player's turn", 1, 0, 0, true},
      {"computer's turn", 1, 1, 0, false},
      {"not pending", 0, 0, 0, false},
      {"chapter 1", 1, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    recording_presentation::Log().clear();
    SetReactionNoticeFlag(c.pending);
    SetComputerTurnFlag(c.computer != 0);
    CampaignProgress().SetChapter(c.chapter);
    AnnounceReaction(0);
    EXPECT_EQ(recording_presentation::Log().size(), c.shown ? 1u : 0u);
    EXPECT_EQ(GetReactionNoticePending(), c.shown ? 0 : c.pending);
  }
  SetComputerTurnFlag(false);
  CampaignProgress().SetChapter(0);
}

// The rules' presentation seen from an attack: what it shows and asks, in the order it does.
class AttackPresentationTest : public AttackTest {
 protected:
  using Calls = std::vector<std::string>;
  static const Calls& Log() { return recording_presentation::Log(); }
  recording_presentation::RecordingPresentation shown_;
};

TEST_F(AttackPresentationTest, TheBattleThenTheLevelUpThenTheTalkInThatOrder) {
  recording_presentation::RecordingScope scope(shown_);
  Options options;
  options.SetEnemy(BATTLE_SHOW_MAP);
  options.SetThink(1);
  SetStrength(d_, 3);  // wiped out by the attack's 3 kills: the attacker reaches level 3
  TalkRow(0, 0, TALK_BATTLE_WON);
  TalkRow(1, 1, TALK_BATTLE_LOST);
  // At the notice: the troop's new level, and whether the wiped-out defender still stands.
  int level_at_notice = -1;
  bool defender_stood = false;
  shown_.at_level_up = [&](uint16_t troop) {
    Troop t;
    t.Attach(troop);
    level_at_notice = t.GetLevel();
    MapHex hex;
    hex.AttachPos(d_hex_);
    defender_stood = hex.GetTroop() != TROOP_NONE;
  };
  ASSERT_EQ(Attack(), 1);
  const Calls expected = {
      "CenterHex 10,10",
      // The battle on the map: the hits, the result box, the windows, the wipe-out.
      "Animation 2", "CombatResult", "RefreshWindows", "Animation 0",
      // The attacker's experience: the situation window, then the level it reached, heard first.
      "UpdateSituation", "Sound 0", "Sound 10", "LevelUp " + std::to_string(a_),
      // The attack's trigger (no event fires), then both commanders speak.
      "ClearTalk", "TalkLine 0 of 0", "TalkLine 1 of 1", "TalkLine 2 end", "SituationTalk"};
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(level_at_notice, 3);
  EXPECT_TRUE(defender_stood);
  MapHex hex;
  hex.AttachPos(d_hex_);
  EXPECT_EQ(hex.GetTroop(), TROOP_NONE);
}

TEST_F(AttackPresentationTest, ThePlayersWeaponAnswerDecidesTheShowingOrCallsTheAttackOff) {
  struct Case {
    int show;
    Calls battle;
    int defender_strength;
  } cases[] = {
      {BATTLE_SHOW_VIEWER,
       {"ChooseWeapon", "BattleScene " + std::to_string(ORDER_ATTACK), "CombatResult",
        "RefreshWindows", "Animation 0"},
       7},
      {BATTLE_SHOW_QUICK, {"ChooseWeapon", "Animation 1"}, 7},
      {BATTLE_SHOW_CANCEL, {"ChooseWeapon"}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show);
    Restart();
    recording_presentation::RecordingScope scope(shown_);
    Options options;
    options.SetSelWeapon(1);
    options.SetEnemy(BATTLE_SHOW_MAP);
    shown_.weapon_answer = {0, c.show};
    EXPECT_EQ(Attack(), c.show == BATTLE_SHOW_CANCEL ? 0 : 1);
    // The question is asked with the rules' own choice: the best weapon and the Enemy option.
    EXPECT_EQ(shown_.suggested.slot, 0);
    EXPECT_EQ(shown_.suggested.show, BATTLE_SHOW_MAP);
    const Calls battle(Log().begin(), Log().begin() + std::min(Log().size(), c.battle.size()));
    EXPECT_EQ(battle, c.battle);
    if (c.show == BATTLE_SHOW_CANCEL) { EXPECT_EQ(Log().size(), 1u); }
    EXPECT_EQ(Strength(d_), c.defender_strength);
  }
}

TEST_F(AttackPresentationTest, HeadlessShowsNothingAndTakesTheDefaultAnswers) {
  InstallSeam(RulesPresentation{});
  Options options;
  options.SetSelWeapon(1);  // a person would be asked for the weapon
  options.SetEnemy(BATTLE_SHOW_VIEWER);
  SetStrength(d_, 3);
  TalkRow(0, 0, TALK_BATTLE_WON);
  ASSERT_EQ(Attack(), 1);
  // The suggested best weapon fired: the defender is wiped out and the attacker rose a level,
  // and no window opened for the weapon, the battle, the level-up or the talk.
  MapHex hex;
  hex.AttachPos(d_hex_);
  EXPECT_EQ(hex.GetTroop(), TROOP_NONE);
  Troop t;
  t.Attach(a_);
  EXPECT_EQ(t.GetLevel(), 3);
  EXPECT_EQ(GameImage().IsTalkShown(0), 1);
  EXPECT_TRUE(win::DialogLog().empty());
  EXPECT_TRUE(presentation_spy::Calls().empty());

  // A yes or no is answered with its default, no: the whole-corps skill is not set.
  MakeSkill(5, 0xFFFF, 255, 50, SKILL_ONE_TURN);
  SetSelectedSkill(5);
  SetSkillCorps(0);
  EXPECT_EQ(ConfirmSpecialAbility(), 0);
  EXPECT_TRUE(win::DialogLog().empty());
  // A presentation that answers yes is asked the same question.
  recording_presentation::RecordingScope scope(shown_);
  shown_.confirm_answer = 1;
  EXPECT_EQ(ConfirmSpecialAbility(), 1);
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].rfind("Confirm ", 0), 0u);
}

}  // namespace combat_attack_test_cases
