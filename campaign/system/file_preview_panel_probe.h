// What the tests read of campaign/system/file_preview_panel that the game itself never asks for.
#pragma once

#include "campaign/system/file_preview_panel.h"

int GetFilePreviewCountryCount();
const FilePreviewCountry& GetFilePreviewCountry(int index);
bool IsFilePreviewThumbnailShown();
const char* GetFilePreviewText();
