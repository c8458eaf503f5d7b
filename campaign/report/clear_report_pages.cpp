// The pages of the map-clear report: the results of the countries and corps, the reward counted
// up into the funds, and the pages whose notices (level-ups, new weapons, new commanders) run
// over the report before it goes on by itself.
#include <algorithm>
#include <cstdio>
#include <string>

#include "campaign/commanders/commander_level_up.h"
#include "campaign/report/clear_report.h"
#include "campaign/report/clear_report_state.h"
#include "map/hq_thumbnail.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "rules/combat_resolution.h"
#include "rules/experience.h"
#include "rules/replenishment.h"
#include "ui/screen_pictures.h"

namespace {

// The cap on the funds that DrawReward counts up to. The reward is cut so that funds plus reward
// end exactly here.
constexpr int kFundsLimit = 999999;
constexpr int kSoundCount = 48;
// How far one DrawReward pass moves the shown funds. A total of 250000 takes about 250 passes,
// each loading and drawing the page anew.
constexpr int kCountStep = 1000;
constexpr int kCategories = 5;
// Indexed by Country::GetState(), so the order must follow the state values. DrawResults shows an
// empty text for a state outside 0 to 4.
const char* const kResultTexts[] = {"なし", "勝利", "全滅", "敗北", "撤退"};

// Controls 0 and 1 keep a country out of the results; every other value counts as playing the map.
bool Plays(const Country& c) { return c.GetControl() != 0 && c.GetControl() != 1; }

void Text(DibPicture* page, int x, int y, const char* text, int size, int style) {
  DrawTextIntoPicture(page, x, y, text, size, 1, style);
}

// The name of the corps' commander, copied out of the handle (whose name buffer ends with it);
// empty without a commander.
std::string CommanderNameOf(int corps) {
  Corps c;
  Commander commander;
  if (!c.Attach(corps) || c.GetCommander() == Commander::kNone ||
      !commander.Attach(c.GetCommander()))
    return "";
  return commander.GetName();
}

// Fills page 1 in two blocks: a row for each playing country, then the report country's corps
// twice, with kills from y 172 and losses from y 248. It also resets the counter, so that page 2
// starts counting from 0.
void DrawResults(win::Hwnd dialog, ReportState* s) {
  DibPicture* page = s->page_picture.get();
  MakeHqThumbnail(dialog, 0);
  std::unique_ptr<DibPicture> marks = LoadDataPicture("clr_bt1.mbm");
  Country c;
  int rows = 0;
  for (int n = 1; n <= kCountryCount; ++n) {
    if (!c.Attach(n) || !Plays(c)) continue;
    // Rows advance only for countries that play, so skipped ones leave no gap. If countries 1 and
    // 4 play, they stand at y 40 and 60, while the mark still comes from column n - 1 of the
    // sheet.
    const int y = 40 + 20 * rows++;
    DrawSprite(page, 184, y, marks.get(), 32 * (n - 1), 24, 32, 16, SPRITE_KEY_INDEX);
    Text(page, 224, y, c.GetName(), 14, 1);
    char turn[16];
    std::snprintf(turn, sizeof turn, "%02dターン", c.GetStateTurn());
    Text(page, 396, y, turn, 14, 1);
    const int state = c.GetState();
    Text(page, 484, y, state >= 0 && state <= 4 ? kResultTexts[state] : "", 14, 1);
  }
  // No country played: no corps to list (there is no country 6 to read them from).
  const int country = GetReportCountry();
  if (country >= 1 && country <= kCountryCount && c.Attach(country)) {
    GameImage image;
    int k = 0;
    for (int slot = 0; slot < CountryRecord::kCorpsSlotCount; ++slot) {
      const int corps = c.GetCorpsSlot(slot);
      // 255 is an empty slot. It does not advance k, so the corps stay on adjoining rows, and the
      // same k keeps the kills and losses rows in step.
      if (corps == 255) continue;
      Text(page, 64, 172 + 20 * k, CommanderNameOf(corps).c_str(), 16, 1);
      Text(page, 64, 248 + 20 * k, CommanderNameOf(corps).c_str(), 16, 1);
      for (int cat = 0; cat < kCategories; ++cat) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", image.GetMapKills(corps, cat));
        Text(page, 260 + 56 * cat, 172 + 20 * k, number, 16, 1);
        std::snprintf(number, sizeof number, "%3d", image.GetMapLosses(corps, cat));
        Text(page, 260 + 56 * cat, 248 + 20 * k, number, 16, 1);
      }
      ++k;
    }
  }
  Scenario scenario;
  char line[64];
  std::snprintf(line, sizeof line, "Map No_%02d", scenario.GetStageCode());
  Text(page, 184, 8, line, 18, 2);
  std::snprintf(line, sizeof line, "「%s」", scenario.GetMapName());
  Text(page, 284, 8, line, 18, 2);
  s->counter = 0;
  s->count_done = false;
}

// Draws one step of the count, so page 2 has to be drawn again until count_done is set. With a
// total of 2500 the passes show 0, 1000, 2000 and 2500, and the last of them sets count_done. When
// count_done is already set on entry, the total appears at once. The funds are only read here, not
// changed.
void DrawReward(ReportState* s) {
  // DrawResults made this thumbnail for page 1.
  FreeHqThumbnail();
  int human = 0;
  for (int n = 1; n <= kCountryCount && human == 0; ++n) human = HumanCountryOrZero(n);
  if (human == 0) return;
  Country c;
  c.Attach(human);
  DibPicture* page = s->page_picture.get();
  const int64_t funds = c.GetFunds();
  int64_t reward = GameImage().GetRewardMoney();
  // Funds of 990000 with a reward of 20000 would pass the limit, so the reward becomes 9999 and
  // the total 999999. The cut amount is also the one drawn and kept in capped_reward.
  if (reward + funds > kFundsLimit - 1) reward = kFundsLimit - funds;
  s->capped_reward = static_cast<int>(reward);
  const int64_t total = funds + reward;
  char number[24];
  std::snprintf(number, sizeof number, "%6ld", static_cast<long>(funds));
  Text(page, 170, 50, number, 20, 2);
  std::snprintf(number, sizeof number, "%6ld", static_cast<long>(reward));
  Text(page, 170, 78, number, 20, 2);
  if (s->count_done) s->counter = static_cast<int>(total);
  std::snprintf(number, sizeof number, "%6d", s->counter);
  Text(page, 170, 114, number, 20, 2);
  if (total <= s->counter || s->count_done) {
    s->counter = static_cast<int>(total);
    s->count_done = true;
  } else {
    PlaySoundEffect(kSoundCount);
    // The last step is clipped to the total, so the count never overshoots and the next pass finds
    // it finished.
    s->counter = static_cast<int>(std::min<int64_t>(s->counter + kCountStep, total));
  }
}

// SendMessage returns only after the window has handled the message, so both windows are laid out
// before a notice opens over them.
void Relayout(win::Hwnd dialog, win::Hwnd child) {
  win::SendMessage(dialog, UM_CLEAR_REPORT_LAYOUT, 0, 0);
  win::SendMessage(child, UM_CLEAR_REPORT_LAYOUT, 0, 0);
}

// Gives the corps of each human country the experience threshold of their current level, one after
// another, and opens the notice where AddCorpsExperience answers true. The windows are laid out
// again before each corps.
void RaiseLevels(win::Hwnd dialog, win::Hwnd child) {
  const bool exercise = CampaignProgress().GetChapter() == 0;
  Country c;
  for (int n = 1; n <= kCountryCount; ++n) {
    if (HumanCountryOrZero(n) == 0 || !c.Attach(n)) continue;
    for (int slot = 0; slot < CountryRecord::kCorpsSlotCount; ++slot) {
      const int corps = c.GetCorpsSlot(slot);
      if (corps == 255) continue;
      Relayout(dialog, child);
      if (exercise) continue;  // the exercise raises no commander
      Corps row;
      row.Attach(corps);
      if (AddCorpsExperience(corps, GetNextLevelThreshold(row.GetLevel())))
        ShowCommanderLevelUp(dialog, corps);
    }
  }
}

}  // namespace

const char* ReportPagePicture(int page) {
  if (page == 1) return "clr1.mbm";
  if (page == 2) return "clr2.mbm";
  return "clear.mbm";
}

// Pages 1 and 2 offset the child and take the picture's full size: on page 1 a 500 by 300 picture
// gives {40, 20, 540, 320}. The other pages start at the corner with a fixed height of 340.
win::Rect ReportChildPlace(int page, int picture_width, int picture_height) {
  if (page == 1) return {40, 20, 40 + picture_width, 20 + picture_height};
  if (page == 2) return {164, 56, 164 + picture_width, 56 + picture_height};
  return {0, 0, picture_width, 340};
}

// Runs as a small state machine on s->page: a step that needs no click sets the next page and
// loops. Starting at page 3 with no new weapon and no appointed corps, one call goes 3, 4, 6, 8,
// 9. With a new weapon it stops at 4, and page 5 runs only when a later call asks for it.
void DrawClearReportPage(win::Hwnd dialog, win::Hwnd child, int page) {
  ReportState* s = ReportOf(dialog);
  if (s == nullptr) return;
  // A repeated call for the current page only marks it ready, so the notices do not run twice.
  // Page 2 is let through because each repeat is the next step of the count.
  if (page == s->page && page != 2) {
    s->ready = true;
    return;
  }
  s->page = page;
  // A fresh picture wipes the numbers of the previous pass. The loop below needs no further load:
  // it only moves on from page 3 or later, and those pages share one picture.
  s->page_picture = LoadDataPicture(ReportPagePicture(page));
  win::SendMessage(dialog, UM_CLEAR_REPORT_LAYOUT, 0, 0);
  for (bool going_on = true; going_on;) {
    going_on = false;
    switch (s->page) {
      case 1:
        DrawResults(dialog, s);
        break;
      case 2:
        DrawReward(s);
        break;
      case 3:
        // Raised before the layout messages and lowered after the last notice, so that message
        // handlers running meanwhile can see that the page is busy.
        s->drawing = true;
        Relayout(dialog, child);
        RaiseLevels(dialog, child);
        s->drawing = false;
        s->page = 4;
        going_on = true;
        break;
      case 4:
        if (!AnyNewWeapon()) {
          s->page = 6;
          Relayout(dialog, child);
          going_on = true;
        }
        break;
      case 5:
        s->drawing = true;
        Relayout(dialog, child);
        AnnounceNewWeapons(dialog, 1);
        s->drawing = false;
        s->page = 6;
        going_on = true;
        break;
      case 6:
        if (!AnyCorpsAppointed()) {
          // Unlike the jump from page 4, this one needs no layout of its own, because page 8
          // begins with it.
          s->page = 8;
          going_on = true;
        }
        break;
      case 7:
        s->drawing = true;
        Relayout(dialog, child);
        ReturnAppointedCorps(dialog);
        s->drawing = false;
        s->page = 8;
        going_on = true;
        break;
      case 8:
        Relayout(dialog, child);
        s->page = 9;
        break;
      default:
        break;
    }
  }
  win::SendMessage(dialog, UM_CLEAR_REPORT_LAYOUT, 0, 0);
  if (s->page < 9) {
    // Posted rather than sent, so the child handles it from the message queue and not inside this
    // call. Page 9 is the end of the report and hides the child instead.
    win::PostMessage(child, UM_CLEAR_REPORT_LAYOUT, 0, 0);
  } else {
    win::ShowWindow(child, win::SW_HIDE);
  }
}
