// The pop-up menus' frame pictures and the hint backgrounds of the sample set.
#pragma once

#include <string>

bool GenerateMenuPictures(const std::string& folder);
