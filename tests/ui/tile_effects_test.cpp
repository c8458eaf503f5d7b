// The tiles of the info windows: the machines and part icons drawn into a canvas, the pressed
// look while a detail dialog runs, the hover frames, the icon grid with its hint and the hint
// row's background.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "campaign/commanders/commander_detail.h"
#include "campaign/hq_services.h"
#include "core/field.h"
#include "core/window_registry.h"
#include "helper_world.h"
#include "info/troop_details.h"
#include "info/weapon_details.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/headless/headless.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_log_probe.h"
#include "platform/win/message_box_log_probe.h"
#include "platform/win/window_dc.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/pictures_tiles.h"
#include "ui/icon_grid.h"
#include "ui/icon_grid_probe.h"
#include "ui/tile_effects.h"
#include "ui/tile_pictures.h"
#include "ui/tooltip.h"
#include "ui/ui_upper_calls.h"

namespace box_test {
namespace tile_effects_test_cases {

constexpr uint8_t kGround = 40;

std::string SetFile(const std::string& rel) {
  std::ifstream in(std::string(TZ2_BINARY_DIR) + "/bin/" + rel, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TileTest : public HelperWorld {
 protected:
  void SetUp() override {
    HelperWorld::SetUp();
    canvas_ = MakeCanvas(300, 200, kGround);
    record_.canvas = canvas_.get();
    window_ = OpenPictureWindow(20, 20, &record_);
    sheet_.reset(new DibPicture((std::string(TZ2_BINARY_DIR) + "/bin/DATA1/Parts.bmp").c_str()));
  }
  // What the sample sheet holds at a point, as a colour index.
  static uint8_t SheetIndex(const char* file, int x, int y) {
    DibPicture p((std::string(TZ2_BINARY_DIR) + "/bin/DATA1/" + file).c_str());
    return *p.GetPixelAddress(x, y);
  }
  uint8_t At(int x, int y) const { return IndexAt(canvas_.get(), x, y); }
  static void MakeCommander(int corps, int face) {
    model::SetU16(GetCorpsBlock() + CorpsRecord::kSize * corps, CorpsRecord::kCommander,
                  static_cast<uint16_t>(corps));
    model::SetU16(GetCommanderBlock() + CommanderRecord::kSize * corps, CommanderRecord::kFace,
                  static_cast<uint16_t>(face));
  }
  std::unique_ptr<DibPicture> canvas_;
  std::unique_ptr<DibPicture> sheet_;
  PictureWindowRecord record_;
  win::Hwnd window_ = nullptr;
};

TEST_F(TileTest, UnitPicturesAreNumberedByTheWeaponTypeAndTheBaseOfAModifiedWeapon) {
  // A folder of our own in which unit picture 999 exists (a copy of the sample's first one).
  UseProgramFolderWith({"Data4/Data4.dir", "Data4/Unit_008.mbm"});
  own_folder_.Put("Data4/Unit_999.mbm", SetFile("Data4/Unit_001.mbm"));
  Weapon w;
  w.Attach(503);
  w.SetModifiedBase(7);
  struct Case {
    int weapon;
    int answer;
    bool drawn;
  };
  const Case cases[] = {
      {7, 1, true},     // Unit_008
      {503, 1, true},   // its base type 7: Unit_008
      {998, 1, true},   // Unit_999
      {999, 0, false},  // number 1000
      {-2, 0, false},   // number -1
      {504, 1, false},  // a free row: number 0, no such picture
      {3, 1, false},    // Unit_004 is not in this folder
  };
  for (const Case& c : cases) {
    auto canvas = MakeCanvas(100, 80, kGround);
    EXPECT_EQ(DrawUnitPicture(window_, canvas.get(), c.weapon, 10, 10), c.answer) << c.weapon;
    int changed = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x) changed += IndexAt(canvas.get(), x, y) != kGround;
    EXPECT_EQ(changed > 0, c.drawn) << c.weapon;
    EXPECT_EQ(IndexAt(canvas.get(), 9, 40), kGround) << c.weapon;  // left of the tile
  }
}

// A window's kept machines draw what DrawUnitPicture draws and read each picture once: the
// base type's picture serves a modified weapon too, and a missing one is not looked for again.
TEST_F(TileTest, KeptUnitPicturesDrawAsEachCallDoesAndReadEachPictureOnce) {
  UseProgramFolderWith({"Data4/Data4.dir", "Data4/Unit_008.mbm"});
  Weapon w;
  w.Attach(503);
  w.SetModifiedBase(7);
  UnitPictures kept;
  for (int weapon : {7, 503, 7, 3, 999}) {
    auto once = MakeCanvas(100, 80, kGround);
    auto from_kept = MakeCanvas(100, 80, kGround);
    EXPECT_EQ(kept.Draw(from_kept.get(), weapon, 10, 10),
              DrawUnitPicture(window_, once.get(), weapon, 10, 10))
        << weapon;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x)
        ASSERT_EQ(IndexAt(from_kept.get(), x, y), IndexAt(once.get(), x, y)) << weapon;
  }
  EXPECT_EQ(kept.CountRead(), 2) << "Unit_008 and the missing Unit_004";
}

TEST_F(TileTest, PartIconsComeFromTheirPlaceInTheSheetAndIconZeroDrawsNothing) {
  struct Case {
    int icon;
    int sx, sy;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{12, 352, 0}, Case{13, 0, 32}, Case{24, 352, 32}}) {
    auto canvas = MakeCanvas(64, 64, kGround);
    EXPECT_EQ(DrawPartIcon(window_, canvas.get(), c.icon, 16, 8), 1) << c.icon;
    int differ = 0, keyed = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const uint8_t s = *sheet_->GetPixelAddress(c.sx + x, c.sy + y);
        const uint8_t d = IndexAt(canvas.get(), 16 + x, 8 + y);
        if (s == SPRITE_KEY_INDEX) {
          ++keyed;
          differ += d != kGround;
        } else {
          differ += d != s;
        }
      }
    }
    EXPECT_EQ(differ, 0) << c.icon;
    EXPECT_GT(keyed, 0) << c.icon;  // the key round the badge leaves the canvas
  }
  auto canvas = MakeCanvas(64, 64, kGround);
  EXPECT_EQ(DrawPartIcon(window_, canvas.get(), 0, 16, 8), 1);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(IndexAt(canvas.get(), x, y), kGround) << x << ", " << y;
}

TEST_F(TileTest, APressedFaceTileShowsItsOverlayWhileTheCommanderDetailRuns) {
  MakeCommander(6, 17);
  ASSERT_EQ(DrawFacePicture(window_, canvas_.get(), 6, 30, 40), 1);
  std::vector<uint8_t> before;
  for (int y = 40; y < 136; ++y)
    for (int x = 30; x < 114; ++x) before.push_back(At(x, y));
  std::vector<uint8_t> at_first_paint;
  record_.after_paint = [&] {
    if (!at_first_paint.empty()) return;
    for (int y = 40; y < 136; ++y)
      for (int x = 30; x < 114; ++x) at_first_paint.push_back(At(x, y));
  };
  // The player closes the commander detail by its button; its corps is read while it is up.
  std::vector<int> details;
  win::headless::SetIdleScript([&details] {
    for (const win::DialogCall& call : win::DialogLog()) {
      if (call.proc != CommanderDetailDlgProc || !call.open || call.dialog == nullptr) continue;
      details.push_back(static_cast<int>(call.param & 0xFF));
      win::Point p{kDetailCloseX + 10, kDetailCloseY + 10};
      win::ClientToScreen(call.dialog, &p);
      win::headless::Click(p.x, p.y);
      return true;
    }
    return false;
  });
  PressFaceTile(window_, win::Rect{30, 40, 114, 136}, canvas_.get(), 6);
  win::headless::SetIdleScript(nullptr);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0], 6);
  ASSERT_EQ(record_.paints.size(), 2u);  // pressed, then put back
  EXPECT_EQ(record_.paints[0], (win::Rect{30, 40, 114, 136}));
  // The overlay's frame at (0, 20) of "Op1_bt4.bmp"; its key 0 lets the face through.
  ASSERT_EQ(at_first_paint.size(), before.size());
  EXPECT_EQ(at_first_paint[0], SheetIndex("Op1_bt4.bmp", 0, 20));
  int shown_through = 0;
  for (size_t i = 0; i < before.size(); ++i) shown_through += at_first_paint[i] == before[i];
  EXPECT_GT(shown_through, 1000);
  std::vector<uint8_t> after;
  for (int y = 40; y < 136; ++y)
    for (int x = 30; x < 114; ++x) after.push_back(At(x, y));
  EXPECT_EQ(after, before);
}

// The commander detail is the campaign's, above the tiles: a face tile opens it through the
// screens the shell installs, with its window and corps. Without them (the tiles alone) the
// press still shows its look and puts the tile back, and nothing opens.
TEST_F(TileTest, AFaceTileOpensTheCommanderDetailThroughTheInstalledScreens) {
  static std::vector<std::pair<win::Hwnd, int>> asked;
  asked.clear();
  UiUpperCalls recording;
  recording.ShowCommanderDetail = [](win::Hwnd owner, int corps) {
    asked.emplace_back(owner, corps);
    return 1;
  };
  InstallSeam(recording);
  MakeCommander(6, 17);
  ASSERT_EQ(DrawFacePicture(window_, canvas_.get(), 6, 30, 40), 1);
  const uint8_t face_corner = At(30, 40);
  PressFaceTile(window_, win::Rect{30, 40, 114, 136}, canvas_.get(), 6);
  EXPECT_EQ(asked, (std::vector<std::pair<win::Hwnd, int>>{{window_, 6}}));
  EXPECT_EQ(record_.paints.size(), 2u) << "pressed, then put back";

  InstallSeam(UiUpperCalls{});
  EXPECT_EQ(GetUiUpperCalls().ShowCommanderDetail(window_, 6), 0);
  EXPECT_EQ(GetUiUpperCalls().ShowCommanderDetailForCountry(window_, 6, 7), 0);
  PressFaceTile(window_, win::Rect{30, 40, 114, 136}, canvas_.get(), 6);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(win::DialogLog().empty()) << "no dialog opens without the campaign";
  EXPECT_EQ(record_.paints.size(), 4u);
  EXPECT_EQ(At(30, 40), face_corner);
}

TEST_F(TileTest, APressedUnitTileOpensTheWeaponOrTheTroopDetail) {
  // Each detail dialog that comes up is closed as soon as the queue runs empty, its subject read.
  std::vector<int> subjects;
  win::headless::SetIdleScript([&subjects] {
    for (const win::DialogCall& call : win::DialogLog()) {
      if (!call.open || call.dialog == nullptr) continue;
      subjects.push_back(call.proc == WeaponDetailDialogProc ? GetWeaponDetailsSubject()
                                                             : GetTroopDetailsSubject());
      win::PostMessage(call.dialog, win::WM_CLOSE, 0, 0);
      return true;
    }
    return false;
  });
  uint8_t corner_while_pressed = 0;
  record_.after_paint = [&] {
    if (record_.paints.size() == 1) corner_while_pressed = At(100, 50);
  };
  PressUnitTile(window_, win::Rect{100, 50, 180, 110}, canvas_.get(), 12, UNIT_TILE_WEAPON);
  EXPECT_EQ(corner_while_pressed, SheetIndex("op2_bt4.bmp", 228, 0));
  EXPECT_EQ(At(100, 50), kGround);
  PressUnitTile(window_, win::Rect{100, 50, 180, 110}, canvas_.get(), 345, 0);
  win::headless::SetIdleScript(nullptr);
  ASSERT_EQ(win::DialogLog().size(), 2u);
  EXPECT_EQ(win::DialogLog()[0].proc, &WeaponDetailDialogProc);
  EXPECT_EQ(win::DialogLog()[1].proc, &TroopDetailDialogProc);
  EXPECT_EQ(GetWeaponDetailsSubject(), 12);
  EXPECT_EQ(GetTroopDetailsSubject(), 345);
}

TEST_F(TileTest, HoverFramesComeAndGoWithTheMouse) {
  const win::Rect unit{100, 50, 180, 110};
  const uint8_t frame = SheetIndex("Shosai_m.bmp", 84, 0);
  struct Step {
    int x, y, id;
    int answer;
    uint8_t corner;
    size_t paints;
  };
  const Step steps[] = {
      {120, 70, 1, 1, frame, 1},     // in: the frame
      {179, 109, 1, 1, frame, 1},    // still in: nothing more
      {180, 70, 1, 0, kGround, 2},   // the right edge is outside: put back
      {150, 110, 1, 0, kGround, 2},  // outside, nothing highlighted
      {100, 50, 2, 1, frame, 3},
      {10, 10, 3, 0, frame, 3},  // another tile's id: the flag goes, the frame stays
      {120, 70, 3, 1, frame, 4},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(HoverUnitTile(window_, unit, canvas_.get(), win::MakeLParam(s.x, s.y), s.id),
              s.answer)
        << s.x << ", " << s.y;
    EXPECT_EQ(At(100, 50), s.corner) << s.x << ", " << s.y;
    EXPECT_EQ(record_.paints.size(), s.paints) << s.x << ", " << s.y;
  }
  EXPECT_EQ(At(140, 80), kGround);  // key 0 inside the frame

  const win::Rect face{10, 60, 94, 156};
  HoverFaceTile(window_, face, canvas_.get(), win::MakeLParam(20, 100), 7);
  EXPECT_EQ(At(10, 60), SheetIndex("Shosai_m.bmp", 0, 0));
  HoverFaceTile(window_, face, canvas_.get(), win::MakeLParam(5, 100), 7);
  EXPECT_EQ(At(10, 60), kGround);
}

TEST_F(TileTest, MissingTilePicturesDrawNothingAndShowNoMessage) {
  UseProgramFolderWith({});
  MakeCommander(6, 17);
  EXPECT_EQ(DrawFacePicture(window_, canvas_.get(), 6, 0, 0), 1);
  EXPECT_EQ(DrawPartIcon(window_, canvas_.get(), 3, 0, 0), 1);
  EXPECT_EQ(DrawUnitPicture(window_, canvas_.get(), 7, 0, 0), 1);
  PressUnitTile(window_, win::Rect{100, 50, 180, 110}, canvas_.get(), 12, UNIT_TILE_WEAPON);
  EXPECT_EQ(HoverUnitTile(window_, win::Rect{100, 50, 180, 110}, canvas_.get(),
                          win::MakeLParam(120, 70), 1),
            1);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) ASSERT_EQ(At(x, y), kGround) << x << ", " << y;
  EXPECT_TRUE(win::MessageBoxLog().empty());
}

// ---- The icon grid -------------------------------------------------------------------------

class IconGridTest : public TileTest {
 protected:
  void SetUp() override {
    TileTest::SetUp();
    SetFrameWindow(host_);
    win::SetActiveWindow(host_);
    HideToolTip(window_);
  }
};

TEST_F(IconGridTest, IconGridHitTestKeepsItsOffByOneCells) {
  const win::Rect grid{100, 200, 160, 240};
  struct Case {
    int x, y;
    int icon;
    bool hint;
  };
  const Case cases[] = {
      {125, 205, 1, true},  // inside icon 1's cell
      {119, 205, 1, true},  // 19 pixels into icon 0's cell: icon 1's
      {105, 225, 3, true},  // the second row
      {159, 205, 3, true},  // the grid's last column belongs to no icon: the one before
      {145, 225, 3, true},  // no icon 5 of 5
      {100, 200, 0, true},   {90, 205, -1, false},  // outside: the hint goes
      {160, 205, -1, false},                        // the right edge is outside
      {105, 205, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IconGridHitTest(window_, win::MakeLParam(c.x, c.y), grid, 5), c.icon)
        << c.x << ", " << c.y;
    EXPECT_EQ(IsToolTipShown() != 0, c.hint) << c.x << ", " << c.y;
    EXPECT_EQ(GetHoveredIcon(), c.icon) << c.x << ", " << c.y;
  }
  // A count of 0 finds nothing and keeps the icon hovered before.
  EXPECT_EQ(IconGridHitTest(window_, win::MakeLParam(125, 205), grid, 0), 0);
}

TEST_F(IconGridTest, ANewIconAsksForTheHintAgainAndTheSameIconDoesNot) {
  const win::Rect grid{100, 200, 160, 240};
  EXPECT_EQ(IconGridHitTest(window_, win::MakeLParam(105, 205), grid, 6), 0);
  ASSERT_TRUE(IsToolTipShown());
  HideToolTip(window_);  // as if the hint had gone by itself
  EXPECT_EQ(IconGridHitTest(window_, win::MakeLParam(110, 210), grid, 6), 0);
  EXPECT_FALSE(IsToolTipShown());  // the same icon: nothing asked
  EXPECT_EQ(IconGridHitTest(window_, win::MakeLParam(145, 225), grid, 6), 5);
  EXPECT_TRUE(IsToolTipShown());
}

// ---- The hint row's background -------------------------------------------------------------

class HintRowTest : public TileTest {
 protected:
  // A hint sheet of our own: row n a plate of colour index 100 + n, key 250 round the rows.
  void UseHintSheet() {
    UseProgramFolderWith({});
    IndexedArt art(258, 377, SPRITE_KEY_INDEX);
    for (int n = 0; n < 10; ++n) art.Fill(2, 37 * n + 6, 256, 38, static_cast<uint8_t>(100 + n));
    const std::vector<uint8_t> bytes = art.BmpFile(DesignedGameColors());
    own_folder_.Put("DATA1/Table9.bmp", std::string(bytes.begin(), bytes.end()));
  }
  // Draws row n into a 256 x 40 picture of colour 40 and answers it.
  std::unique_ptr<DibPicture> DrawRow(int n) {
    auto picture = MakeCanvas(256, 40, kGround);
    win::WindowDc window_dc(window_);
    gdi::MemoryDc dc(window_dc.get());
    gdi::Selection picked(dc.get(), picture->GetBitmap());
    DrawListRowBackground(dc.get(), n);
    return picture;
  }
};

TEST_F(HintRowTest, TheRowsBlockIsCopiedToTheTopLeftCorner) {
  UseHintSheet();
  for (int n : {0, 3, 9}) {
    auto row = DrawRow(n);
    // Rows overlap by one line in the sheet: the last line of row n is the first of row n + 1.
    EXPECT_EQ(row->GetPixelColor(0, 0) & 0xFFFFFF, ColorOf(static_cast<uint8_t>(100 + n))) << n;
    EXPECT_EQ(row->GetPixelColor(255, 36) & 0xFFFFFF, ColorOf(static_cast<uint8_t>(100 + n))) << n;
    EXPECT_EQ(IndexAt(row.get(), 0, 38), kGround) << n;  // 38 rows high
  }
}

TEST_F(HintRowTest, NoHintSheetDrawsNothing) {
  UseProgramFolderWith({});
  auto row = DrawRow(2);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 256; ++x) ASSERT_EQ(IndexAt(row.get(), x, y), kGround);
}

// A pressed unit tile asks the windows above for its dialog, the weapon's in the weapon mode and
// the troop's in any other, over the tile's window; with nothing above it opens nothing, and the
// tile still shows its pressed look and comes back.
TEST_F(TileTest, APressedUnitTileAsksTheWindowsAboveForItsDialog) {
  struct Opened {
    char kind;
    win::Hwnd owner;
    int id;
  };
  static std::vector<Opened> opened;
  opened.clear();
  UiUpperCalls recording{};
  recording.OpenTroopDetails = [](win::Hwnd owner, int troop) {
    opened.push_back({'t', owner, troop});
  };
  recording.OpenWeaponDetails = [](win::Hwnd owner, int weapon) {
    opened.push_back({'w', owner, weapon});
  };
  struct Case {
    int mode;
    int id;
    char kind;
  };
  const Case cases[] = {{UNIT_TILE_WEAPON, 12, 'w'}, {0, 345, 't'}, {2, 7, 't'}};
  const win::Rect tile{100, 50, 180, 110};
  for (bool above : {true, false}) {
    InstallSeam(above ? recording : UiUpperCalls{});
    for (const Case& c : cases) {
      opened.clear();
      win::ClearDialogLog();
      record_.paints.clear();
      PressUnitTile(window_, tile, canvas_.get(), c.id, c.mode);
      EXPECT_TRUE(win::DialogLog().empty()) << "the tile runs no dialog of its own";
      if (above) {
        ASSERT_EQ(opened.size(), 1u) << c.mode;
        EXPECT_EQ(opened[0].kind, c.kind) << c.mode;
        EXPECT_EQ(opened[0].owner, window_);
        EXPECT_EQ(opened[0].id, c.id);
      } else {
        EXPECT_TRUE(opened.empty());
      }
      EXPECT_GE(record_.paints.size(), 2u) << "pressed, then put back";
      EXPECT_EQ(At(100, 50), kGround);
    }
  }
}

}  // namespace tile_effects_test_cases
}  // namespace box_test
