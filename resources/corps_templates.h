// The dialog templates of the corps organisation and its corps picker: empty borderless pop-ups
// that their dialog procedures size (the organisation to its background, the picker to its
// nine rows).
#pragma once

constexpr int IDD_CORPS_PICKER = 647;
constexpr int IDD_CORPS_ORGANIZATION = 648;

// Puts the templates into the resource store.
void RegisterCorpsTemplates();
// Registers them when the store does not hold them yet (screens opened before the resources
// were registered, as in tests).
void EnsureCorpsTemplates();
