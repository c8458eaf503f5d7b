// The backgrounds of the weapon-modification screens in the sample set: the modification tab
// "Op2_3.bmp" and its technology dialog "Op2_4.bmp", both 640 x 480, with wells where the
// screens draw the grid, the details, the slots, the values and the weapon list.
#pragma once

#include <string>

bool GenerateModificationPictures(const std::string& folder);
