// A minimal golden-picture check for the box gallery, kept in this folder until the shared one
// of tests/support lands (its names and arguments are the same, so swapping is a rename).
//
// A shot's area is compared pixel by pixel with a reviewed PNG in tests/ui/golden/<name>.png,
// except for the `skip` rectangles (text, whose glyphs follow the installed fonts): those are
// magenta in the stored picture and checked with the ink probes instead. A mismatch leaves
// <build>/golden/<name>.actual.png. TZ2_UPDATE_GOLDEN=1 rewrites the stored pictures on purpose.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/surface.h"

namespace box_golden {

bool UpdatingGoldens();
std::string GoldenPath(const std::string& name);

// A 32-bit copy of `area` of `shot`.
gdi::Surface Crop(const gdi::Surface& shot, gdi::Rect area);
::testing::AssertionResult MatchesGolden(const gdi::Surface& shot, gdi::Rect area, const std::string& name,
                                         const std::vector<gdi::Rect>& skip = {});

// The pixels of `area` whose colour lies within `tolerance` of `ink` on each of red, green, blue.
int CountInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink, int tolerance = 0);
::testing::AssertionResult HasInk(const gdi::Surface& shot, gdi::Rect area, gdi::ColorRef ink, int at_least = 1,
                                  int tolerance = 0);

bool ReadPng(const std::string& path, gdi::Surface* out);

}  // namespace box_golden
