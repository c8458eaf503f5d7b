// A player for the campaign's screens in tests that run the game's flow: it answers each title,
// in order, with the command queued for it, and reads every map-clear report to its end, by
// the clicks a person would make.
//
// The title: it lets the opening run to its first sound and then clicks it away, clicks the
// title picture until the menu opens, and clicks the menu's button of the command. A title with
// no answer queued is left waiting. The report: it clicks the next mark whenever the report is
// on show, and the OK button of each level-up notice.
//
// It runs as (part of) the headless idle script: Step() does one thing when a screen on show
// needs it and answers whether it did.
#pragma once

#include <vector>

// The command of the next title waiting for an answer: IDM_TITLE_START, IDM_TITLE_LOAD,
// UM_BK_SYSTEM_MENU (the settings) or IDM_TITLE_EXIT.
void QueueTitleAnswer(int command);
// No answer queued and no screen seen, as at start (tests between cases).
void ClearTitleAnswers();

namespace campaign_player {

// One step of the player at an idle moment: true when it clicked.
bool Step();
// The modes the titles that reached their menu were shown with, in order, as a player can tell
// them: 0 when the opening's first sound was heard, 1 when the title wipe's sound was, else 2.
const std::vector<int>& TitleModes();
// The map-clear reports and the level-up notices that were on show.
int ReportsSeen();
int LevelUpsSeen();

}  // namespace campaign_player
