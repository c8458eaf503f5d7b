// The preview panel of the load and save dialogs: the countries in play of the previewed file.
#pragma once

// Empties the list of countries the panel shows.
void ClearFilePreviewCountries();
// Clears the panel's country list; joins folder, "\" and name and previews that file when it
// exists. 0 for an empty name or a missing file.
int ReadMapPreviewAt(const char* folder, const char* name);
