// The re-equipment tab's background "Op2_5.bmp" in the sample set: 640 x 480, the corps panel's
// wells on the left (name, face, skills, level, the mode buttons' place, troop line and grid),
// the class block, advice and page wells on the right, and the money well.
#pragma once

#include <string>

// Writes it under `folder` (the program folder); false after printing why.
bool GenerateReequipPictures(const std::string& folder);
