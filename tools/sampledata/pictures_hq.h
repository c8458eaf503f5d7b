// The pictures of the HQ overview window, its display settings and the comment window in the
// sample set.
#pragma once

#include <string>

class IndexedArt;

bool GenerateHqPictures(const std::string& folder);
// The faces of the HQ display settings drawn into the plain menu's frame "kanky_bt.mbm": the
// arrow at (28, 48) / (28, 68), OK at (56, 40) / (56, 64), cancel at (120, 40) / (120, 64).
void DrawHqSettingFaces(IndexedArt& art);
// The capture announcement's box, strips and building pictures.
bool GenerateOccupationPictures(const std::string& folder);
