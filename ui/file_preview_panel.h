// The preview panel of the load and save dialogs: the countries in play of the previewed file.
#pragma once

// Empties the list of countries the panel shows.
void ClearFilePreviewCountries();
