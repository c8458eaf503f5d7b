// Small services the rules and the screens share: counts over the campaign's stage entries and
// corps, the clock-seeded random draw of the rules, the Shift key and the mask of
// the armament slots the attack being chosen may use.
#pragma once

// The turns within which a chapter's maps are expected to be cleared: 0, 28, 27, 30, 24, 35 for
// chapters 0 to 5; 0 for any other chapter.
int ChapterTurnTarget(int chapter);
// The stage entries of the current chapter whose result is not 0.
int CountMapsClearedInChapter();
// 1 when the corps' commander is below 10 and its state is 7 (the player's) or 1; else 0.
int IsCorpsAvailable(int corps);
// 1 with at most 5 corps of the player, 2 with 6 to 8, 3 with 9 or more.
int PlayerCorpsGrade();

// A number 0 to n - 1 after reseeding from the clock in seconds, so draws within one second
// repeat; 0 for n of 0 or less.
int RandomBelow(int n);

// True while a Shift key is held.
bool IsShiftDown();

void SetUsableWeaponSlots(int mask);
int GetUsableWeaponSlots();
