/*
 * Runs the campaign's scripted events: a run clears the talk queue, scans the event table from row
 * 0, tests conditions, queues the messages of fired events and follows their links. It ends at the
 * first fired event without a link, so later rows wait for another run. The counter n is the
 * shared position in the talk queue, which is shown only after the scan. RunStageEvents turns
 * message numbers into event types for RunCampaignEvents, while RunEndingEvents has its own
 * conditions and hands out no rewards.
 */
#include "rules/campaign_events.h"

#include <cstring>
#include <string_view>

#include "core/stage_table.h"
#include "model/campaign_event.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/corps.h"
#include "model/scenario.h"
#include "rules/event_triggers.h"
#include "rules/presentation.h"

namespace {

constexpr int kTechPending = 10;

void CopyText(std::string_view text, char* out, size_t size) {
  // One byte is kept for the terminator: 8 bytes of text into a size of 5 copies 4. The size must
  // be at least 1, or the subtraction wraps.
  const size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// The entry of a required map known to the stage table, or -1.
int RequiredMapEntry(int code) {
  // No requirement and a code the stage table lacks both give -1, which callers take as no map
  // condition.
  if (code == 0) return -1;
  const int index = StageIndexOfCode(static_cast<uint16_t>(code));
  return index == 0xFFFF ? -1 : index;
}
bool EntryPlayed(int entry) {
  CampaignProgress p;
  return p.SelectEntry(entry) && p.GetEntryTurns() != 0;
}
bool EntryCleared(int entry) {
  CampaignProgress p;
  return p.SelectEntry(entry) && p.GetEntryResult() != 0;
}

// Stored numbers are one-based with 0 for an empty place, so 1 means corps row 0; a number past
// the table fails the event.
bool RequiredCorpsArePlayers(const CampaignEvent& e) {
  for (int i = 0; i < CampaignEventCondition::kRequiredCorpsCount; ++i) {
    const int value = e.GetRequiredCorps(i);
    if (value == 0) continue;
    Corps c;
    if (value - 1 >= static_cast<int>(CorpsRecord::kRows) || !c.Attach(value - 1) ||
        c.GetState() != CORPS_USER)
      return false;
  }
  return true;
}

// Past kMaxRunMessages the text is dropped, though the caller still treats the event as fired.
void QueueMessage(const CampaignEvent& e, int& n) {
  if (!e.GetMessageFlag() || n >= kMaxRunMessages) return;
  const int speaker = e.GetSpeaker() == 0 ? 255 : e.GetSpeaker() - 1;
  char text[CampaignEventRecord::kTextLen + 1];
  CopyText(e.GetText(), text, sizeof text);
  Presentation().AddTalkLine(speaker, 2, e.GetPicture(), 1, n, 0, text);
  ++n;
}

void ShowPendingTechs(win::Hwnd owner) {
  CampaignCarryOver store;
  for (int t = 0; t < CampaignCarryOverRecord::kTechCount; ++t) {
    // The pending mark lives in the carry-over store, so a technology granted twice in a run is
    // shown once, then becomes 1.
    if (store.IsTechAcquired(t) != kTechPending) continue;
    Presentation().ShowTechAcquired(owner, t);
    store.SetTechAcquired(t, 1);
  }
}

// Moves `i` on to the event `e` chains to and cuts the link, so a chain runs once; false at the
// end of a chain.
bool FollowChain(CampaignEvent& e, int& i) {
  const int next = e.GetNext();
  if (next == CampaignEvent::kNoNext) return false;
  // If event 3 links to 7, row 3 loses its link and the scan continues at 7. Cutting it also ends
  // a circle of links between events not marked done.
  e.SetNext(CampaignEvent::kNoNext);
  i = next;
  return true;
}

// Ends the queue of `n` messages and shows them to the player when there are any.
void ShowQueuedMessages(win::Hwnd owner, int n) {
  Presentation().AddTalkLine(255, 2, 0, 1, n, 1, "");
  if (n > 0) Presentation().ShowCampaignTalk(owner);
}

}  // namespace

void UnlockWeapons(int /*country*/, int w1, int w2, int w3, int w4) {
  CampaignCarryOver store;
  for (int w : {w1, w2, w3, w4}) {
    // Weapon numbers are one-based and 0 is an empty place. Only unavailable weapons change, so
    // any other state is kept.
    if (w != 0 && store.GetWeaponState(w - 1) == WEAPON_NOT_AVAILABLE)
      store.SetWeaponState(w - 1, WEAPON_AVAILABLE);
  }
}

void CampaignAssignCommander(int /*country*/, int corps_plus_one, int kind) {
  if (kind != 2 || corps_plus_one == 0 ||
      corps_plus_one - 1 >= static_cast<int>(CorpsRecord::kRows))
    return;
  Corps c;
  c.Attach(corps_plus_one - 1);
  // A corps in state 1 is left as it is.
  if (c.GetState() != CORPS_USER && c.GetState() != 1) c.SetState(CORPS_USER);
}

int CountPlayedMaps() {
  CampaignProgress p;
  int count = 0;
  for (int e = 0; e < static_cast<int>(CampaignMapEntry::kCount); ++e) {
    p.SelectEntry(e);
    if (p.GetEntryResult() != 0) ++count;
  }
  return count;
}

void RunCampaignEvents(win::Hwnd owner, int type) {
  Presentation().ClearTalk();
  int n = 0;
  bool chain = false;
  bool pending = false;
  bool fired = false;
  const int chapter = CampaignProgress().GetChapter();
  Scenario flags;
  CampaignEvent e;
  CampaignCarryOver store;
  int i = 0;
  while (i < CampaignEventRecord::kCount) {
    e.Attach(i);
    e.AttachCondition(i);
    // Skipping here leaves the chain mark standing, whereas failed corps or flag conditions below
    // clear it.
    if (e.IsDone() || (e.GetChapter() != 0 && e.GetChapter() != chapter)) {
      ++i;
      continue;
    }
    if (!RequiredCorpsArePlayers(e) ||
        (e.GetFlagNumber() != 0 && !flags.IsFlagSet(e.GetFlagNumber()))) {
      chain = false;
      ++i;
      continue;
    }
    const int t = e.GetTrigger();
    const int map = RequiredMapEntry(e.GetRequiredMap());
    bool fire = false;
    if (t >= 1 && t <= 11) {
      // Triggers 1 to 11 must match the run's type even when reached through a link.
      fire = t == type && (map < 0 || EntryPlayed(map));
    } else if (t == 0 && chain) {
      // A linked event with trigger 0 ignores its condition value and needs its map only played,
      // not cleared.
      fire = map < 0 || EntryPlayed(map);
    } else if (t == 0) {
      const bool all_zero = e.GetRequiredMap() == 0 && e.GetConditionValue() == 0 &&
                            e.GetChapter() == 0 && e.GetFlagNumber() == 0;
      fire = !all_zero && (map < 0 || (EntryCleared(map) && EntryPlayed(map)));
      if (fire) {
        // With chapter 2 current, a new-chapter run fires the events whose value is 3; other runs
        // take only value 0.
        fire = type == CAMPAIGN_TYPE_NEW_CHAPTER ? e.GetConditionValue() == chapter + 1
                                                 : e.GetConditionValue() == 0;
      }
    } else {
      // Any other trigger fires only once a link has been followed.
      fire = chain;
    }
    if (!fire) {
      ++i;
      continue;
    }
    fired = true;
    if (e.HasWeaponUnlock())
      UnlockWeapons(COUNTRY_STORED_ARMY, e.GetUnlockWeapon1(), e.GetUnlockWeapon2(),
                    e.GetUnlockWeapon3(), e.GetUnlockWeapon4());
    if (e.HasCommanderJoin()) CampaignAssignCommander(COUNTRY_STORED_ARMY, e.GetJoiningCorps(), 2);
    if (e.HasTechGrant()) {
      for (int p = 0; p < CampaignEventRecord::kTechPlaces; ++p) {
        const int tech = e.GetTechId(p);
        // Ids from the file outside the technology table are ignored.
        if (tech == 0xFFFF || tech >= CampaignCarryOverRecord::kTechCount) continue;
        // Marked pending rather than acquired, so that ShowPendingTechs can present it after the
        // talk.
        store.SetTechAcquired(tech, kTechPending);
        pending = true;
      }
    }
    QueueMessage(e, n);
    e.SetDone(1);
    if (e.GetFlagToSet() != 0) flags.SetFlag(e.GetFlagToSet(), e.GetFlagValue());
    // Without a link the whole scan ends, so one run fires a single event or chain.
    if (!FollowChain(e, i)) break;
    chain = true;
  }
  if (!fired) return;
  ShowQueuedMessages(owner, n);
  if (pending) ShowPendingTechs(owner);
}

void RunStageEvents(win::Hwnd owner, unsigned message) {
  int type = 0;
  switch (message) {
    case 1044:
      type = 7;
      break;
    case 1045:
      type = 8;
      break;
    case 1046:
      type = 9;
      break;
    case 1047:
      type = 3;
      break;
    case 1048:
    case 1050:
      type = 4;
      break;
    case 1049:
      type = 6;
      break;
    case 1051:
      type = 10;
      break;
    default:
      // An unlisted message leaves before the talk queue is cleared.
      return;
  }
  RunCampaignEvents(owner, type);
}

void RunEndingEvents(win::Hwnd owner) {
  Presentation().ClearTalk();
  int n = 0;
  bool chain = false;
  bool fired = false;
  const int chapter = CampaignProgress().GetChapter();
  const int played = CountPlayedMaps();
  CampaignEvent e;
  int i = 0;
  while (i < CampaignEventRecord::kCount) {
    e.Attach(i);
    e.AttachCondition(i);
    const bool all_zero = e.GetRequiredMap() == 0 && e.GetConditionValue() == 0 &&
                          e.GetChapter() == 0 && e.GetMessageFlag() == 0;
    const bool wrong_chapter = e.GetChapter() != 0 && e.GetChapter() != chapter;
    // The value must equal the number of maps with a result: 5 fires at exactly 5, not at 6, and 0
    // sets no such condition.
    if (e.IsDone() || wrong_chapter || !RequiredCorpsArePlayers(e) || all_zero ||
        (e.GetConditionValue() != 0 && e.GetConditionValue() != played)) {
      ++i;
      continue;
    }
    (void)chain;
    fired = true;
    if (e.GetMessageFlag()) {
      QueueMessage(e, n);
      e.SetDone(1);
    }
    if (!FollowChain(e, i)) break;
    chain = true;
  }
  if (!fired) return;
  ShowQueuedMessages(owner, n);
}
