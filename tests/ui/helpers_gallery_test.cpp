// The gallery of the info-window helpers, the charts and the wipes: each drawn into a picture
// window over the plain host on the headless desktop at 640 x 480, 800 x 600 and 1024 x 768, a
// shot of each state compared with its reviewed golden picture (text areas skipped there and
// probed for ink instead). The whole desktop of each shot is also written to the build folder
// for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/commanders/commander_detail.h"
#include "core/data_paths.h"
#include "core/field.h"
#include "core/window_registry.h"
#include "helper_world.h"
#include "media/fonts.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/technology.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/headless/headless.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tests/support/dialog_log.h"
#include "tests/support/golden.h"
#include "ui/blink.h"
#include "ui/icon_grid.h"
#include "ui/icon_grid_probe.h"
#include "ui/text_on_picture.h"
#include "ui/tile_effects.h"
#include "ui/tile_pictures.h"
#include "ui/tooltip.h"
#include "ui/weapon_spec_chart.h"
#include "ui/wipe_transitions.h"

namespace box_test {
namespace helpers_gallery_test_cases {

constexpr uint8_t kGround = 28;  // a dark grey
constexpr gdi::ColorRef kNumberInk = gdi::Rgb(192, 220, 192);
constexpr uint32_t kInterval = 100;

class HelpersGallery : public HelperWorld, public ::testing::WithParamInterface<win::Size> {
 protected:
  void SetUp() override {
    win::SetDesktopSize(GetParam().cx, GetParam().cy);
    HelperWorld::SetUp();
  }
  std::string Suffix() const {
    return "_" + std::to_string(GetParam().cx) + "x" + std::to_string(GetParam().cy);
  }
  // Opens a picture window of the canvas at (x, y) of the host.
  // The window stays for the next canvas of the same size, shown afresh.
  win::Hwnd Open(DibPicture* canvas, int x = 16, int y = 16) {
    record_ = PictureWindowRecord{};
    record_.canvas = canvas;
    if (window_ == nullptr) {
      window_ = OpenPictureWindow(x, y, &record_);
    } else {
      win::InvalidateRect(window_, nullptr, false);
      win::UpdateWindow(window_);
    }
    win::headless::RunUntilIdle();
    record_.paints.clear();
    return window_;
  }
  // Compares `area` of the window (client coordinates; the whole window when empty) on `shot`
  // with its golden picture; `skip` in the coordinates of the area.
  void Check(const gdi::Surface& shot, const std::string& name,
             const std::vector<gdi::Rect>& skip = {}, gdi::Rect area = {}) {
    gdi::WritePng(shot, ShotPath("gallery_" + name + Suffix()));
    if (area.IsEmpty()) {
      win::Rect c;
      win::GetClientRect(window_, &c);
      area = c;
    }
    const win::Point p = OnDesktop(window_, area.left, area.top);
    EXPECT_TRUE(golden::MatchesGolden(
        shot, gdi::Rect{p.x, p.y, p.x + area.Width(), p.y + area.Height()}, name, skip));
  }
  gdi::Rect OnScreen(gdi::Rect r) const {
    const win::Point p = OnDesktop(window_, r.left, r.top);
    return gdi::Rect{p.x, p.y, p.x + r.Width(), p.y + r.Height()};
  }
  static void MakeCommander(int corps, int face) {
    model::SetU16(GetCorpsBlock() + CorpsRecord::kSize * corps, CorpsRecord::kCommander,
                  static_cast<uint16_t>(corps));
    model::SetU16(GetCommanderBlock() + CommanderRecord::kSize * corps, CommanderRecord::kFace,
                  static_cast<uint16_t>(face));
  }
  PictureWindowRecord record_;
  win::Hwnd window_ = nullptr;
};

// ---- Tiles and icons ---------------------------------------------------------------------------

TEST_P(HelpersGallery, FaceAndUnitTilesWithHoverAndPress) {
  MakeCommander(6, 17);
  const win::Rect face{20, 20, 104, 116};
  const win::Rect unit{140, 38, 220, 98};
  struct Look {
    const char* name;
    bool face_tile, press;
  };
  for (const Look& s :
       {Look{"tile_face_hover", true, false}, Look{"tile_face_press", true, true},
        Look{"tile_unit_hover", false, false}, Look{"tile_unit_press", false, true}}) {
    SCOPED_TRACE(s.name);
    auto canvas = MakeCanvas(240, 136, kGround);
    DrawFacePicture(host_, canvas.get(), 6, face.left, face.top);
    DrawUnitPicture(host_, canvas.get(), 0, unit.left, unit.top);
    Open(canvas.get());
    const win::Rect& tile = s.face_tile ? face : unit;
    if (!s.press) {
      const win::LParam in = win::MakeLParam(tile.left + 30, tile.top + 30);
      if (s.face_tile)
        HoverFaceTile(window_, tile, canvas.get(), in, 1);
      else
        EXPECT_EQ(HoverUnitTile(window_, tile, canvas.get(), in, 1), 1);
      Check(Shot(), s.name);
      const win::LParam out = win::MakeLParam(0, 0);
      if (s.face_tile)
        HoverFaceTile(window_, tile, canvas.get(), out, 1);
      else
        HoverUnitTile(window_, tile, canvas.get(), out, 1);
      continue;
    }
    // The pressed look as the window shows it while the detail dialog runs.
    gdi::Surface pressed;
    record_.after_paint = [&] {
      if (record_.paints.size() == 1) pressed = Shot();
    };
    // The weapon detail is closed; the commander detail by its close button, as a player does.
    win::headless::SetIdleScript([] {
      if (win::Hwnd detail = dialog_log::Open(CommanderDetailDlgProc)) {
        win::Point p{kDetailCloseX + 10, kDetailCloseY + 10};
        win::ClientToScreen(detail, &p);
        win::headless::Click(p.x, p.y);
        return true;
      }
      return dialog_log::CloseTheOpenDialog();
    });
    if (s.face_tile)
      PressFaceTile(window_, tile, canvas.get(), 6);
    else
      PressUnitTile(window_, tile, canvas.get(), 0, UNIT_TILE_WEAPON);
    win::headless::SetIdleScript(nullptr);
    record_.after_paint = nullptr;
    ASSERT_GT(pressed.width(), 0);
    Check(pressed, s.name);
  }
}

TEST_P(HelpersGallery, PartIcons) {
  auto canvas = MakeCanvas(12 * 34 + 4, 2 * 34 + 4, kGround);
  for (int n = 1; n <= 24; ++n)
    DrawPartIcon(host_, canvas.get(), n, 4 + 34 * ((n - 1) % 12), 4 + 34 * ((n - 1) / 12));
  DrawPartIcon(host_, canvas.get(), 0, 4, 4);  // icon 0 draws nothing over icon 1
  Open(canvas.get());
  Check(Shot(), "part_icons");
}

// The hint over the icon grid, drawn as its owner draws it when the hint asks: the row's
// background and the icon's name.
win::LResult HintProc(win::Hwnd h, win::Msg m, win::WParam wp, win::LParam lp) {
  if (m != win::WM_PAINT) return win::DefWindowProc(h, m, wp, lp);
  win::PaintStruct ps;
  const gdi::Hdc dc = win::BeginPaint(h, &ps);
  SelectGamePalette(dc);
  DrawListRowBackground(dc, GetHoveredIcon());
  gdi::Object font(CreateUiFont(0, 14, 2, 0, 0));
  gdi::Selection picked(dc, font.get());
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SetTextColor(dc, kNumberInk);
  win::Rect text{8, 12, 248, 28};
  gdi::DrawText(dc, "ﾊﾟｰﾂ5 射程延伸弾", -1, &text, 0);
  win::EndPaint(h, &ps);
  return 0;
}

TEST_P(HelpersGallery, TheIconGridHint) {
  // A hint sheet of our own: ten plates with a numbered tab each, key 250 round them.
  UseProgramFolderWith({});
  IndexedArt sheet(258, 377, SPRITE_KEY_INDEX);
  for (int n = 0; n < 10; ++n) {
    sheet.Bevel(2, 37 * n + 6, 256, 38, static_cast<uint8_t>(CubeColor(0, 51, 102)),
                static_cast<uint8_t>(kColorGreyFirst + 30),
                static_cast<uint8_t>(kColorGreyFirst + 2));
    sheet.Fill(236, 37 * n + 10, 4 + 2 * n, 8, static_cast<uint8_t>(CubeColor(255, 204, 0)));
  }
  const std::vector<uint8_t> bytes = sheet.BmpFile(DesignedGameColors());
  own_folder_.Put("DATA1/Table9.bmp", std::string(bytes.begin(), bytes.end()));
  SetFrameWindow(host_);
  win::SetActiveWindow(host_);
  HideToolTip(host_);

  // Six icons in the grid's three columns, 20 pixels apart: a plate for each, the one under the
  // mouse lit.
  auto canvas = MakeCanvas(340, 120, kGround);
  const win::Rect grid{20, 20, 80, 60};
  for (int i = 0; i < 6; ++i) {
    const int x = grid.left + 20 * (i % 3), y = grid.top + 20 * (i / 3);
    const uint8_t plate =
        static_cast<uint8_t>(i == 5 ? CubeColor(255, 204, 0) : CubeColor(0, 102, 170));
    for (int dy = 1; dy < 19; ++dy)
      for (int dx = 1; dx < 19; ++dx) *canvas->GetPixelAddress(x + dx, y + dy) = plate;
  }
  Open(canvas.get());
  const win::Point mouse{grid.left + 45, grid.top + 25};
  EXPECT_EQ(IconGridHitTest(window_, win::MakeLParam(mouse.x, mouse.y), grid, 6), 5);
  ASSERT_TRUE(IsToolTipShown());
  win::WndClass wc;
  wc.lpfnWndProc = HintProc;
  wc.lpszClassName = "GalleryHint";
  win::RegisterClass(wc);
  const win::Hwnd hint =
      win::CreateWindow("GalleryHint", "", win::WS_CHILD | win::WS_VISIBLE, mouse.x, mouse.y + 15,
                        kIconHintWidth, kIconHintHeight, window_, 0, nullptr, nullptr);
  win::UpdateWindow(hint);
  const gdi::Rect text{mouse.x + 8, mouse.y + 15 + 12, mouse.x + 248, mouse.y + 15 + 28};
  const gdi::Surface shot = Shot();
  EXPECT_TRUE(golden::HasInk(shot, OnScreen(text), kNumberInk, 20));
  Check(shot, "icon_grid_hint", {text});
  win::DestroyWindow(hint);
  EXPECT_EQ(IconGridHitTest(window_, win::MakeLParam(5, 5), grid, 6), -1);
  EXPECT_FALSE(IsToolTipShown());
}

// ---- Text and blink ----------------------------------------------------------------------------

TEST_P(HelpersGallery, TextOnPictureInItsEightColourCodes) {
  auto canvas = MakeCanvas(200, 8 * 20 + 8, static_cast<uint8_t>(kColorGreyFirst + 20));
  Open(canvas.get());
  std::vector<gdi::Rect> lines;
  for (int code = 0; code < 8; ++code) {
    const win::Rect r{8, 4 + 20 * code, 192, 4 + 20 * code + 18};
    DrawTextOnPicture(window_, canvas.get(), code == 7 ? "黒 7 その他" : "第一軍団 0123", r, 1,
                      code, 16, 2, 1, 0);
    lines.push_back(r);
  }
  const gdi::Surface shot = Shot();
  for (int code = 0; code < 8; ++code)
    EXPECT_TRUE(
        golden::HasInk(shot, OnScreen(lines[static_cast<size_t>(code)]), TextColorOfCode(code), 20))
        << code;
  Check(shot, "text_colour_codes", lines);
}

TEST_P(HelpersGallery, ABlinkInBothPhases) {
  ResetBlink();
  auto canvas = MakeCanvas(160, 80, kGround);
  auto alternate = MakeCanvas(160, 80, kGround);
  DrawPartIcon(host_, canvas.get(), 3, 64, 24);
  DrawPartIcon(host_, alternate.get(), 20, 64, 24);
  Open(canvas.get());
  StartBlink(window_, 0, 60, 20, 100, 60, canvas.get(), alternate.get());
  win::headless::RunFor(500);
  Check(Shot(), "blink_own");
  win::headless::RunFor(500);
  Check(Shot(), "blink_alternate");
  StopBlink(window_);
}

// ---- Charts ------------------------------------------------------------------------------------

class ChartGallery : public HelpersGallery {
 protected:
  void SetUp() override {
    HelpersGallery::SetUp();
    Weapon::ClearAll();
    Technology::ClearAll();
    uint8_t* row = GetWeaponBlock() + WeaponRecord::kSize * 20;
    row[WeaponRecord::kUnitClass] = 5;
    for (int set = 0; set < 4; ++set)
      for (int slot = 0; slot < 4; ++slot)
        row[WeaponRecord::ArmOffset(set, slot) + WeaponRecord::kArmPicture] = 255;
    const uint8_t attack[5] = {40, 100, 100, 90, 60};
    const uint8_t defence[5] = {50, 60, 80, 70, 30};
    row[WeaponRecord::ArmOffset(0, 0) + WeaponRecord::kArmPicture] = 1;
    for (int k = 0; k < 5; ++k) {
      row[WeaponRecord::ArmOffset(0, 0) + WeaponRecord::kArmAttack + k] = attack[k];
      row[WeaponRecord::kDefence + k] = defence[k];
    }
    row[WeaponRecord::kMaxFuel] = 100;
  }
  static void MakeTechnology(int id, std::initializer_list<int> codes) {
    uint8_t* row = GetTechnologyBlock() + TechnologyRecord::kSize * id;
    row[TechnologyRecord::kListKind] = 1;
    int place = 0;
    for (int code : codes)
      row[TechnologyRecord::kEffectCodes + place++] = static_cast<uint8_t>(code);
    for (; place < TechnologyRecord::kEffectPlaces; ++place)
      row[TechnologyRecord::kEffectCodes + place] = 255;
  }
  static void Modified(int id, std::initializer_list<int> techs) {
    Weapon w;
    w.Attach(id);
    w.SetModifiedBase(20);
    int place = 0;
    for (int t : techs) w.SetTechId(place++, static_cast<uint16_t>(t));
  }
  // The numbers under the bars of a chart at (x, y) with the column pitch.
  static std::vector<gdi::Rect> Numbers(int x, int y, int pitch, int left, int top) {
    std::vector<gdi::Rect> out;
    for (int k = 0; k < 5; ++k) {
      const int cx = x + k * pitch - left;
      out.push_back({cx - 4, y + 5 - top, cx + 16, y + 18 - top});
      out.push_back({cx + 24, y + 5 - top, cx + 44, y + 18 - top});
    }
    return out;
  }
};

TEST_P(ChartGallery, AGainALossAndThe207Cap) {
  MakeTechnology(1, {5, 1});           // attack +30 %, defence +20 %
  MakeTechnology(2, {104, 101});       // attack -20 %, defence -20 %
  MakeTechnology(3, {5, 5, 5, 5, 5});  // attack +150 %
  MakeTechnology(4, {2});              // defence +30 %
  Modified(500, {1});
  Modified(501, {2});
  Modified(502, {3, 4});
  struct Look {
    const char* name;
    int weapon;
  };
  const int x = 24, y = 110;
  const gdi::Rect area{0, 0, 320, 132};
  for (const Look& s : {Look{"chart_gain", 500}, Look{"chart_loss", 501}, Look{"chart_cap", 502}}) {
    SCOPED_TRACE(s.name);
    auto canvas = MakeCanvas(320, 132, kGround);
    Open(canvas.get());
    DrawWeaponSpecChart(window_, canvas.get(), s.weapon, x, y);
    const gdi::Surface shot = Shot();
    const std::vector<gdi::Rect> numbers = Numbers(x, y, 60, 0, 0);
    for (const gdi::Rect& n : numbers)
      EXPECT_TRUE(golden::HasInk(shot, OnScreen(n), kNumberInk, 3));
    Check(shot, s.name, numbers, area);
  }
}

TEST_P(ChartGallery, TheModificationScreensFuelBar) {
  MakeTechnology(1, {114, 9});  // fuel -30 %, move +1
  Modified(500, {1});
  auto canvas = MakeCanvas(640, 480, kGround);
  Open(canvas.get(), 0, 0);
  DrawModificationSpecBars(window_, canvas.get(), 500);
  // The fuel bar and the chart at (304, 331) with its pitch of 64.
  const gdi::Rect area{296, 180, 640, 352};
  const std::vector<gdi::Rect> numbers = Numbers(304, 331, 64, area.left, area.top);
  const gdi::Surface shot = Shot();
  Check(shot, "chart_fuel", numbers, area);
}

// ---- Wipes -------------------------------------------------------------------------------------

// The wipes run over a bright picture, so that the dark box coming in reads at a glance.
const uint8_t kWipeGround = static_cast<uint8_t>(CubeColor(0, 153, 255));

struct WipeShot {
  int effect, columns, rows, sx, sy;
};

TEST_P(HelpersGallery, EachWipeHalfWayAndComplete) {
  char path[kPathBytes];
  DibPicture source(MakeDataPath("Diarog1.bmp", path));
  ASSERT_TRUE(source.HasPixels());
  const WipeShot wipes[] = {{1, 40, 15, 0, 0}, {2, 32, 8, 0, 0},    {3, 32, 1, 0, 0},
                            {4, 32, 12, 3, 2}, {5, 40, 15, 32, 24}, {6, 20, 10, 32, 24}};
  for (const WipeShot& w : wipes) {
    const std::string name = "wipe_" + std::to_string(w.effect);
    SCOPED_TRACE(name);
    // The ticks to the end first, then again to half of them.
    auto canvas = MakeCanvas(320, 120, kWipeGround);
    Open(canvas.get());
    StartWipeStrided(window_, canvas.get(), &source, w.effect, kInterval, w.columns, w.rows, w.sx,
                     w.sy);
    int ticks = 0;
    while (record_.next_steps.empty() && ticks < 500) {
      win::headless::RunFor(kInterval);
      ++ticks;
    }
    ASSERT_LT(ticks, 500);
    auto again = MakeCanvas(320, 120, kWipeGround);
    Open(again.get());
    StartWipeStrided(window_, again.get(), &source, w.effect, kInterval, w.columns, w.rows, w.sx,
                     w.sy);
    win::headless::RunFor(kInterval * static_cast<uint64_t>(ticks / 2));
    EXPECT_TRUE(record_.next_steps.empty());
    Check(Shot(), name + "_half");
    win::headless::RunFor(kInterval * static_cast<uint64_t>(ticks - ticks / 2));
    EXPECT_EQ(record_.next_steps.size(), 1u);
    Check(Shot(), name + "_complete");
  }
}

const auto kDesktops =
    ::testing::Values(win::Size{640, 480}, win::Size{800, 600}, win::Size{1024, 768});
std::string DesktopName(const ::testing::TestParamInfo<win::Size>& info) {
  return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
}
INSTANTIATE_TEST_SUITE_P(Desktops, HelpersGallery, kDesktops, DesktopName);
INSTANTIATE_TEST_SUITE_P(Desktops, ChartGallery, kDesktops, DesktopName);

}  // namespace helpers_gallery_test_cases
}  // namespace box_test
