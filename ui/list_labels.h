// The fixed labels and marks of the info windows' lists, and the small texts they build: grade
// marks, unit-class and arm-type names, weapon names, troop serial labels, picture file names.
// A text handed out lives in a static buffer of its operation until that operation is called
// again.
#pragma once

#include <cstdint>

// "－" for 0; below 10 "×" (negative values too), below 25 "△", below 50 "○", below 200 "◎",
// otherwise "＊".
const char* GradeMark(int value);
// The label of unit class 0 to 16 ("戦闘機" ... "潜水艦"); "Error" for any other value.
const char* UnitClassLabel(int unit_class);
// The place of the class's label in the label sheets (the low 8 bits of the class are taken);
// 0 for a value above 16.
int UnitClassOrder(int unit_class);
// The name of arm type 0 to 36 as a weapon type stores it (low 8 bits taken); empty for type 0
// and for any value above 36.
const char* ArmamentCategoryName(int arm_type);
// The weapon's 24-byte name from the record in use, cut at a whole character; empty for a free
// modified-weapon row and for an id outside the weapons. While debug switch 5 is on, weapon ids
// 59, 80 and 92 show names of their own.
const char* WeaponDisplayName(int weapon);
// "No." + the corps number (corps + 1) + "_" + the troop's running number in its corps in two
// digits: "No.12_03". Empty for a row that does not exist.
const char* TroopSerialLabel(int troop);
// "Weap_000.bmp" to "Weap_999.bmp"; null outside 0 to 999.
const char* WeaponPictureName(int number);
// The bytes of `text` from byte position `start` on, at most `count` (at most 103) of them,
// stopping at the text's end, and of those only the whole characters: a double-byte character
// lying across either end of the range is left out.
const char* Substring(int start, int count, const char* text);
// value x 10, with the value taken as a signed 16-bit number: a stored weapon price in money.
int TimesTen(int value);
// The country number by which screens pick a country's coloured piece: 1 for the carry-over
// store (country 7), the country itself otherwise.
int CountryFlagIndex(int country);
