// The sample pictures of the campaign screens (the title, the system menu and its settings, the
// map-clear report, the level-up notice and the ending): every cell of their tables inside its
// picture and apart from the others, and the results page's tables holding the rows the report
// writes in them.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/support/sheet_cells.h"
#include "tools/sampledata/campaign_sheets.h"

namespace campaign_sheets_test_cases {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

TEST(CampaignSheets, EveryCellFitsItsPictureAndOverlapsNoOther) {
  for (std::span<const PictureSheet> sheets :
       {std::span<const PictureSheet>(sample_campaign::kTitleSheets),
        std::span<const PictureSheet>(sample_campaign::kSystemMenuSheets),
        std::span<const PictureSheet>(sample_campaign::kReportSheets)})
    for (const PictureSheet& sheet : sheets) sheet_cells::ExpectCellsInsideAndApart(sheet);
}

const SheetCell& ResultsCell(const char* what) {
  for (const SheetCell& c : sample_campaign::kResultsCells)
    if (std::string(c.what) == what) return c;
  ADD_FAILURE() << "no cell " << what;
  return sample_campaign::kResultsCells[0];
}

// The commanders' rows of kills and losses, each whole inside its table's well: the third name
// ran under the losses' head, which cut its letters' feet.
TEST(CampaignSheets, TheResultsTablesHoldTheirRows) {
  struct Table {
    const char* well;
    int top;
  };
  for (const Table& t : {Table{"kills", sample_campaign::kResultsKillsTop},
                         Table{"losses", sample_campaign::kResultsLossesTop}}) {
    const SheetCell& c = ResultsCell(t.well);
    const int last = t.top + (sample_campaign::kResultsRows - 1) * sample_campaign::kResultsRowStep;
    EXPECT_GE(t.top, c.y) << t.well;
    EXPECT_LE(last + sample_campaign::kResultsRowDepth, c.y + c.h) << t.well;
  }
}

}  // namespace campaign_sheets_test_cases
