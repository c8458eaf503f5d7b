// The texts that tell the player what wins the map, the production advice and the names of the
// unit classes; and the refresh of the information windows after a change of the game state.
// The capture text and the advice live in static buffers of their own, overwritten by the next
// call of their function; the victory text is returned as a text of its own.
#pragma once

#include <string>

// Shows country 1's victory condition in the face message box.
void ShowVictoryConditions();
// The victory text of country 1 (at most 511 bytes): header, divider and condition.
std::string BuildVictoryText();
// What must be captured from the country (260-byte buffer; HQ names that do not fit are left out
// whole, and the text still ends with its ending).
const char* BuildCaptureTargetText(int country);
// Class 0 to 16: the description of the class; 255: the production advice of the current
// country; empty for any other value. At most 511 bytes.
const char* BuildProductionAdvice(int unit_class);
// The name of unit class 0 to 16; class 0's for any other value.
const char* UnitClassName(int unit_class);
// Redraws the information windows that exist; the HQ window's answer (0 when it is not shown).
int RefreshInfoWindows();
