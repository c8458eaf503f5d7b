// The dialog templates of the operation screens of the headquarters: the selection, the briefing
// and the appointment of commanders, each an empty borderless pop-up its procedure sizes.
#pragma once

constexpr int IDD_SELECT_OPERATION = 158;
constexpr int IDD_BRIEFING = 159;
constexpr int IDD_APPOINT_COMMANDERS = 160;

// Puts the templates into the resource store.
void RegisterOperationTemplates();
// Registers those the store does not hold yet (screens opened before the resources were
// registered, as in tests).
void EnsureOperationTemplates();
