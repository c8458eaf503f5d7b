// Golden pictures: a headless screenshot, or a rectangle of it, compared pixel by pixel with a
// reviewed PNG kept in tests/golden/<name>.png.
//
// Glyph pixels follow the fonts installed on the machine, so text areas are listed as
// rectangles to skip and checked with the ink probes below instead (ink present, right colour).
// The stored picture has its skipped rectangles filled with magenta, so that it does not depend
// on the fonts either and a reviewer sees at once what the comparison leaves out.
//
// On a mismatch the check fails with the count of differing pixels and leaves two pictures in
// <build>/golden/: <name>.actual.png (what the screen showed) and <name>.diff.png (differing
// pixels red over a dimmed copy of the actual picture, skipped rectangles tinted magenta).
//
// TZ2_UPDATE_GOLDEN=1 rewrites the stored pictures from what the screens show now, on purpose:
// look at every rewritten PNG before committing it. Run the test program itself for that, not
// CTest's parallel processes: within one run a picture is written once, and later checks of the
// same name (the other desktop sizes) compare with it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/surface.h"

namespace golden {

// The stored picture of a name, and where a mismatch leaves its pictures.
std::string GoldenPath(const std::string& name);
std::string OutputPath(const std::string& file_name);
// True while TZ2_UPDATE_GOLDEN=1: the checks rewrite the stored pictures and pass.
bool UpdatingGoldens();

// A copy of `area` of `shot` as a 32-bit picture (pixels outside `shot` read black).
gdi::Surface Crop(const gdi::Surface& shot, gdi::Rect area);

// Compares `area` of `shot` (for example the rectangle of a window on a screenshot of the
// desktop) with the stored picture `name`. The `skip` rectangles are in the coordinates of the
// area, as in the stored picture.
::testing::AssertionResult MatchesGolden(const gdi::Surface& shot, gdi::Rect area,
                                         const std::string& name,
                                         const std::vector<gdi::Rect>& skip = {});
// The same for the whole of `shot`.
::testing::AssertionResult MatchesGolden(const gdi::Surface& shot, const std::string& name,
                                         const std::vector<gdi::Rect>& skip = {});

// Ink probes for text areas: the pixels of `area` of `shot` whose colour lies within
// `tolerance` (on each of red, green and blue) of `ink`.
int CountInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink, int tolerance = 0);
// Succeeds when at least `at_least` pixels of `area` show `ink`; the failure names the colour
// of the area that came nearest.
::testing::AssertionResult HasInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink,
                                  int at_least = 1, int tolerance = 0);

// Reads a PNG into a 32-bit picture; false with the reason in `error` when it cannot.
bool ReadPng(const std::string& path, gdi::Surface* out, std::string* error);

}  // namespace golden
