// A saved game loaded during an operation closes the operation's windows and makes them again;
// the map view's pictures whose files are unchanged are taken back rather than read again, and a
// picture whose file was replaced meanwhile is read again, alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "campaign/commanders/sortie_commanders.h"
#include "campaign/system/system_menu.h"
#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "core/window_registry.h"
#include "map/hq_window_probe.h"
#include "map/map_graphics.h"
#include "map/map_view_state.h"
#include "media/dib_picture.h"
#include "media/dib_picture_probe.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "platform/os/path.h"
#include "shell/game_flow.h"
#include "shell/window_classes.h"
#include "tests/shell/flow_world.h"

namespace flow_test {
namespace reopened_windows_test_cases {

// The map view's pictures read from files at hex size 32: the map picture, the symbols, the
// buildings, the two mark sheets, four troop sheets, four trails, the badges, the overlays, the
// effects and the four damage sheets.
constexpr int kViewPictures = 5 + 4 + 4 + 2 + kEffectSheetCount + 4;

class ReopenedWindowsTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    StartFrameWithoutTitle();
    ASSERT_EQ(StartNewGame(frame_), 1);
    Country player;
    player.Attach(1);
    for (int s = 0; s < 3; ++s) SetSortieCommander(s, player.GetCorpsSlot(s));
    CampaignProgress().SetMode(2);
    ASSERT_EQ(StartOperationFromStage(0), 1);
    SetSavePath("reopened.vkg");
    ASSERT_EQ(OverwriteSave(), 1);
    // The set's files are linked with the build's and other suites' sets, whose links change
    // them (their link counts) while this test runs: the view's pictures get files of their own,
    // and the view reads them once.
    ASSERT_NE(View(), nullptr);
    for (DibPicture* p : ViewPictures()) {
      const std::filesystem::path file = *os::ResolvePath(p->GetFileName());
      Replace(file, Bytes(file));
    }
    Load();
  }

  // Loads the save; the number of picture files read meanwhile.
  int Load() {
    char path[kPathBytes];
    SetChosenFile(MakeCGamePath("reopened.vkg", path));
    const int before = PicturePixelReads();
    EXPECT_EQ(LoadSavedGame(), 1);
    return PicturePixelReads() - before;
  }
  static MapGraphics* View() { return GetMapViewState()->graphics; }
  // The view's pictures read from files.
  static std::vector<DibPicture*> ViewPictures() {
    MapGraphics* g = View();
    std::vector<DibPicture*> all = {g->mapPicture, g->symbols, g->buildings, g->badges,
                                    g->overlays,   g->marks,   g->frames};
    for (DibPicture* p : g->troops) all.push_back(p);
    for (DibPicture* p : g->trails) all.push_back(p);
    for (DibPicture* p : g->effects) all.push_back(p);
    for (DibPicture* p : g->damage) all.push_back(p);
    return all;
  }

  static std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Puts a new file in the place of the set's (never writing into it: the set's files are the
  // build's own, linked).
  static void Replace(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path twin = file.string() + ".new";
    std::ofstream(twin, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::filesystem::rename(twin, file);
  }
  // Where the pixels of a BMP file begin.
  static size_t PixelsAt(const std::vector<uint8_t>& bytes) {
    return bytes[10] | (bytes[11] << 8) | (bytes[12] << 16) |
           (static_cast<size_t>(bytes[13]) << 24);
  }
};

TEST_F(ReopenedWindowsTest, TheViewsUnchangedPicturesAreTakenBackAndAReplacedOneIsReadAgain) {
  const int unchanged = Load();
  struct Case {
    const char* name;
    const char* file;  // replaced before the load; null: every picture of the view
    bool same_bytes;   // the new file holds the old one's bytes
    int more_reads;
  };
  const Case cases[] = {
      {"nothing replaced", "", false, 0},
      {"a troop sheet with a pixel changed", "DATA1/Uni4_l1.mbm", false, 1},
      {"a troop sheet copied anew, the same bytes", "DATA1/Uni4_l1.mbm", true, 1},
      {"the map picture with a pixel changed", "Data7/map000.bml", false, 1},
      {"every picture of the view copied anew", nullptr, true, kViewPictures},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(View(), nullptr);
    std::vector<std::filesystem::path> files;
    if (c.file == nullptr) {
      for (DibPicture* p : ViewPictures()) files.emplace_back(*os::ResolvePath(p->GetFileName()));
    } else if (c.file[0] != '\0') {
      files.push_back(InSet(c.file));
    }
    ASSERT_EQ(files.size(), c.file == nullptr ? size_t{kViewPictures} : files.size());
    uint8_t pixel = 0;
    for (const std::filesystem::path& file : files) {
      std::vector<uint8_t> bytes = Bytes(file);
      ASSERT_GT(bytes.size(), 1078u) << file;
      if (!c.same_bytes) bytes[PixelsAt(bytes)] ^= 0x5A;
      pixel = bytes[PixelsAt(bytes)];
      Replace(file, bytes);
    }
    win::Hwnd view = GetMapViewWindow();
    EXPECT_EQ(Load(), unchanged + c.more_reads);
    EXPECT_NE(GetMapViewWindow(), view) << "the view is made again";
    ASSERT_NE(View(), nullptr);
    if (c.file == nullptr || c.file[0] == '\0') continue;
    // The file's first pixel is the picture's bottom-left one.
    DibPicture* shown =
        c.file == std::string("Data7/map000.bml") ? View()->mapPicture : View()->troops[2];
    ASSERT_NE(shown->GetPixelAddress(0, shown->GetHeight() - 1), nullptr);
    EXPECT_EQ(*shown->GetPixelAddress(0, shown->GetHeight() - 1), pixel);
  }
}

TEST_F(ReopenedWindowsTest, ATakenBackPictureHasItsFilesColoursAgain) {
  const std::vector<uint8_t> bytes = Bytes(InSet("DATA1/Uni4_l1.mbm"));
  ASSERT_GT(bytes.size(), 14u + 40u + 1024u);
  // The palette animation writes its colours into entries 64 to 71 of the view's pictures.
  gdi::PaletteEntry cycled[8];
  for (gdi::PaletteEntry& e : cycled) e = gdi::PaletteEntry{1, 2, 3, 0};
  ApplyCycledPalette(GetMapViewWindow(), View(), cycled);
  char path[kPathBytes];
  SetChosenFile(MakeCGamePath("reopened.vkg", path));
  ASSERT_EQ(LoadSavedGame(), 1);
  ASSERT_NE(View(), nullptr);
  gdi::RgbQuad colors[8];
  ASSERT_EQ(View()->troops[2]->GetColors(64, 8, colors), 8);
  for (int i = 0; i < 8; ++i) {
    const uint8_t* entry = bytes.data() + 14 + 40 + 4 * (64 + i);
    EXPECT_EQ(colors[i].blue, entry[0]) << i;
    EXPECT_EQ(colors[i].green, entry[1]) << i;
    EXPECT_EQ(colors[i].red, entry[2]) << i;
  }
}

// The HQ window, made after the view, scales the view's map picture; once the map picture's file
// was replaced it reads the file, and the background comes out the same.
TEST_F(ReopenedWindowsTest, TheHqWindowScalesTheViewsMapPictureUnlessItsFileWasReplaced) {
  auto make_hq = [this](int* reads) {
    DestroyMdiChild(GetHqWindow());
    const int before = PicturePixelReads();
    SetHqWindow(CreateHqWindow(GetMdiClient()));
    *reads = PicturePixelReads() - before;
    EXPECT_NE(GetHqWindow(), nullptr);
    DibPicture* image = GetHqMapImage(GetHqWindow());
    const uint8_t* bits = image != nullptr ? image->GetBits() : nullptr;
    EXPECT_NE(bits, nullptr);
    return bits != nullptr
               ? std::vector<uint8_t>(bits, bits + image->GetStride() * image->GetHeight())
               : std::vector<uint8_t>();
  };
  int from_view = 0;
  const std::vector<uint8_t> scaled_from_view = make_hq(&from_view);
  Replace(InSet("Data7/map000.bml"), Bytes(InSet("Data7/map000.bml")));
  int from_file = 0;
  const std::vector<uint8_t> scaled_from_file = make_hq(&from_file);
  EXPECT_EQ(from_file, from_view + 1) << "the replaced map picture is read";
  EXPECT_EQ(scaled_from_view, scaled_from_file);
}

}  // namespace reopened_windows_test_cases
}  // namespace flow_test
