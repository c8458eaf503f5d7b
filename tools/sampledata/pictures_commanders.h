// The pictures of the commander screens in the sample set: the deployment screen "seldis", the
// HQ site screen "selsiteF", the commander detail page "detail1" and the 20 map icons of
// "unit40" that the detail and the corps screens draw a corps' troops with.
#pragma once

#include <string>

namespace sample_commanders {

struct ScreenPicture {
  const char* file;  // under DATA1
  int width, height;
};
inline constexpr ScreenPicture kPictures[] = {{"seldis.bmp", 420, 360},
                                              {"selsiteF.bmp", 420, 360},
                                              {"detail1.bmp", 640, 480},
                                              {"unit40.bmp", 200, 160}};
// "unit40.bmp": icon m at (40 (m mod 5), 40 (m div 5)), key 0 round each.
inline constexpr int kUnitIconCount = 20;

}  // namespace sample_commanders

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateCommanderPictures(const std::string& folder);
