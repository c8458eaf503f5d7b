#include "ui/file_preview_panel.h"

// Stand-in until the load and save dialogs land: there is no list to empty yet.
void ClearFilePreviewCountries() {}
