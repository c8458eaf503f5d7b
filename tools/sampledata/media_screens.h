// The pictures of the rules' screens in the sample set: the biorhythm window's panel, the unit
// icon sheet, the troops' unit pictures and their country bands.
#pragma once

#include <string>

bool GenerateScreenPictures(const std::string& folder);
