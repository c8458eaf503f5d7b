// The weapon list window's control ids and its sixteen sort keys, named once for the window and
// for whoever presses its buttons; the category toggle is the same control in the unit list.
#pragma once

namespace weapon_list_ids {

// The column groups' toggles. The category toggle has the id of the unit list's first toggle,
// its category column too.
constexpr int kCategoryToggle = 40094;
constexpr int kAttackToggle = 40129;
constexpr int kDefenceToggle = 40130;
constexpr int kMoveToggle = 40131;
constexpr int kPriceToggle = 40132;

// The selected weapon's two buttons.
constexpr int kDetails = 40133;
constexpr int kExplanation = 40134;

// The sort keys, in the order of their headers. The five attack keys and the five defence keys
// follow their totals for troop categories 0 to 4 (aircraft, helicopter, ground, ship,
// submarine).
constexpr int kSortName = 0;
constexpr int kSortCategory = 1;  // the key a new list sorts by
constexpr int kSortTotalAttack = 2;
constexpr int kSortFirstAttack = 3;
constexpr int kSortTotalDefence = 8;
constexpr int kSortFirstDefence = 9;
constexpr int kSortMove = 14;
constexpr int kSortPrice = 15;
constexpr int kSortKeys = 16;
constexpr int kCategoryKeys = 5;  // the attack and the defence keys after each total

// Each key has a header button, 40113 to 40128, which sorts by it.
constexpr int kFirstHeader = 40113;
constexpr int HeaderOf(int key) { return kFirstHeader + key; }

}  // namespace weapon_list_ids
