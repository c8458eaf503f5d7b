// What the tests of the sample set's pictures check of a cell table: every cell inside its
// picture and apart from the others, so that no screen reads a piece that another one's drawing
// covers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/sampledata/pictures_boxes.h"

namespace sheet_cells {

inline bool Overlap(const sample_boxes::SheetCell& a, const sample_boxes::SheetCell& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline bool Inside(const sample_boxes::SheetCell& c, int x, int y) {
  return x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
}

// Every cell of the sheet not empty and inside the picture, and no two of them overlapping.
inline void ExpectCellsInsideAndApart(const sample_boxes::PictureSheet& sheet) {
  for (size_t i = 0; i < sheet.cells.size(); ++i) {
    const sample_boxes::SheetCell& c = sheet.cells[i];
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.w > 0 && c.h > 0 && c.x + c.w <= sheet.width &&
                c.y + c.h <= sheet.height)
        << sheet.file << " " << c.what;
    for (size_t j = i + 1; j < sheet.cells.size(); ++j)
      EXPECT_FALSE(Overlap(c, sheet.cells[j]))
          << sheet.file << ": " << c.what << " and " << sheet.cells[j].what;
  }
}

}  // namespace sheet_cells
