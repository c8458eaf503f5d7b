// The pictures of the operation screens in the sample set: the selection's background, campaign
// map and opening frames, the briefing's intro frames, the appointment's name plates and the map
// icons of its troop grid, and per stage the region, headquarters and area pictures of the Map
// folder. One table per sheet with the cells the screens read.
#pragma once

#include <string>

#include "tools/sampledata/pictures_boxes.h"

namespace sample_operations {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

// The campaign map and its opening frames (op1_w0 to op1_w4), the briefing's intro frames.
inline constexpr int kMapWidth = 608, kMapHeight = 300;
inline constexpr int kIntroWidth = 368, kIntroHeight = 191;

}  // namespace sample_operations

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateOperationPictures(const std::string& folder);
