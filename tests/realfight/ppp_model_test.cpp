// Loading PPP models and their textures: the other picture extension, padded rows, large
// pictures, freeing, and damaged models, lists and textures that each fall back to the fallback
// model with its box, reading nothing past their files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/message_box.h"
#include "platform/win/message_box_log_probe.h"
#include "realfight/polygon_fill.h"
#include "realfight/ppp_layout.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tests/media/media_fixture.h"
#include "tools/sampledata/ppp_writer.h"

namespace ppp_model_test_cases {

std::string Str(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// A box model with one textured material.
std::vector<uint8_t> BoxModel(int parts = 1) {
  ppp::ModelWriter w;
  w.AddPart(-1, 0, 0, 0);
  for (int p = 1; p <= parts; ++p) {
    const int part = w.AddPart(p - 1, 0, -10, 0);
    const int colors[6] = {-1, -1, 5, 6, 7, 8};
    w.AddBox(part, -10, -10, -10, 10, 10, 10, 0, colors, {0, 0}, {63, 63});
  }
  return w.Image();
}

// An 8-bit picture whose pixel (x, y) from the top is (x + 2 y) & 255.
IndexedArt Ramp(int w, int h) {
  IndexedArt art(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) art.Set(x, y, static_cast<uint8_t>(x + 2 * y));
  return art;
}

class PppModelTest : public media_test::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    SetTargetPixelFormat(8, 0, 0, 0, DesignedGameColors());
    // The fallback model: two parts, so that a test can tell it from the models it loads.
    dir_.Put("Data3/ppp/003/out.ppp", Str(BoxModel(2)));
    dir_.Put("Data3/ppp/003/out.fil", "1\r\nout.bmp\r\n");
    dir_.Put("Data3/ppp/003/out.bmp", Str(Ramp(64, 64).BmpFile(DesignedGameColors())));
  }
  void TearDown() override { FreeAllModelSlots(); }
  // A model with its list and textures under Data2/ppp/<name>/.
  std::string PutModel(const std::string& name, const std::vector<uint8_t>& model,
                       const std::string& list,
                       const std::vector<std::pair<std::string, std::string>>& textures) {
    const std::string dir = "Data2/ppp/" + name + "/";
    dir_.Put(dir + "model.ppp", Str(model));
    dir_.Put(dir + "model.fil", list);
    for (const auto& [file, bytes] : textures) dir_.Put(dir + file, bytes);
    return Program() + dir + "model.ppp";
  }
  static std::string Bmp(const IndexedArt& art) { return Str(art.BmpFile(DesignedGameColors())); }
  static int FallbackBoxes() {
    int n = 0;
    for (const auto& b : win::MessageBoxLog())
      n += b.text.find("PPPﾌｧｲﾙ Error!!") != std::string::npos;
    return n;
  }
};

TEST_F(PppModelTest, ATextureNamedBmpIsFoundAsMbmAndRowsOf200PixelsStayAligned) {
  const std::string path =
      PutModel("a", BoxModel(), "2\r\nsub\\first.bmp\r\nsecond.bmp\r\n",
               {{"first.mbm", Bmp(Ramp(200, 30))}, {"second.bmp", Bmp(Ramp(64, 64))}});
  PPPModel& slot = GetModelSlot(0);
  ASSERT_EQ(CreatePPPObject(0, path.c_str(), &slot, 5), 1);
  EXPECT_EQ(slot.texture_count, 2);
  EXPECT_EQ(slot.header.part_count, 2);
  // Texture rows from the top of the picture, 200 pixels a row read with the padded stride.
  const uint8_t* t = slot.textures[0].get();
  for (int y : {0, 1, 17, 29})
    for (int x : {0, 1, 199})
      EXPECT_EQ(t[y * 256 + x], static_cast<uint8_t>(x + 2 * y)) << x << " " << y;
  EXPECT_EQ(t[200], 0);       // past the picture's width
  EXPECT_EQ(t[30 * 256], 0);  // past its height
  EXPECT_EQ(GetMaterialTexture(5), slot.textures[0].get());
  EXPECT_EQ(GetMaterialTexture(6), slot.textures[1].get());
  EXPECT_EQ(FreePPPObject(&slot), 0);
  EXPECT_EQ(GetMaterialTexture(5), nullptr);
  EXPECT_EQ(FreePPPObject(&slot), -1);  // nothing left to free
  EXPECT_EQ(slot.texture_count, 0);
  EXPECT_TRUE(slot.image.empty());
  EXPECT_EQ(FreePPPObject(nullptr), 0);
}

TEST_F(PppModelTest, APicture512SquareKeepsItsBottomLeftQuarter) {
  const std::string path =
      PutModel("b", BoxModel(), "1\r\nbig.bmp\r\n", {{"big.bmp", Bmp(Ramp(512, 512))}});
  PPPModel& slot = GetModelSlot(1);
  ASSERT_EQ(CreatePPPObject(1, path.c_str(), &slot, 0), 1);
  const uint8_t* t = slot.textures[0].get();
  // Texture row 0 is picture row 256 from the top; columns 0 to 255.
  EXPECT_EQ(t[0], static_cast<uint8_t>(2 * 256));
  EXPECT_EQ(t[255 * 256 + 255], static_cast<uint8_t>(255 + 2 * 511));
}

TEST_F(PppModelTest, DamagedModelsListsAndTexturesFallBackWithTheirBox) {
  const std::vector<uint8_t> good = BoxModel();
  std::vector<uint8_t> forward_parent = good;
  const size_t parts = ppp::U16(good.data(), ppp::kPartTable);
  forward_parent[parts + ppp::kPartBytes] = 7;
  std::vector<uint8_t> bad_index = good;
  const size_t data = ppp::U16(good.data(), parts + ppp::kPartBytes + ppp::kPartPolygonData);
  bad_index[data + 2] = 200;
  std::string forty_one = "41\r\n";
  for (int i = 0; i < 41; ++i) forty_one += "t.bmp\r\n";
  const std::string texture = Bmp(Ramp(64, 64));
  std::string truncated_texture = texture.substr(0, texture.size() - 100);
  std::string twenty_four = texture;
  twenty_four[28] = 24;  // biBitCount
  struct Case {
    const char* what;
    std::vector<uint8_t> model;
    std::string list;
    std::string texture_name;
    std::string texture;
  } cases[] = {
      {"a model cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40), "1\r\nt.bmp\r\n",
       "t.bmp", texture},
      {"a part whose parent comes later", forward_parent, "1\r\nt.bmp\r\n", "t.bmp", texture},
      {"a vertex index past the model", bad_index, "1\r\nt.bmp\r\n", "t.bmp", texture},
      {"no texture list", good, "", "t.bmp", texture},
      {"a list without textures", good, "0\r\n", "t.bmp", texture},
      {"more than 40 textures", good, forty_one, "t.bmp", texture},
      {"a name past 15 characters", good, "1\r\nsixteen_chars_x.bmp\r\n", "sixteen_chars_x.bmp",
       texture},
      {"a line past 79 characters", good, "1\r\n" + std::string(70, 'd') + "\\folder\\t.bmp\r\n",
       "t.bmp", texture},
      {"a missing texture", good, "1\r\nnone.bmp\r\n", "t.bmp", texture},
      {"a texture that is no picture", good, "1\r\nt.bmp\r\n", "t.bmp", "not a picture"},
      {"a texture cut short", good, "1\r\nt.bmp\r\n", "t.bmp", truncated_texture},
      {"a texture of 24 bits", good, "1\r\nt.bmp\r\n", "t.bmp", twenty_four},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::ClearMessageBoxLog();
    const std::string name = "d" + std::to_string(n++);
    const std::string path = PutModel(name, c.model, "", {{c.texture_name, c.texture}});
    if (!c.list.empty()) dir_.Put("Data2/ppp/" + name + "/model.fil", c.list);
    PPPModel& slot = GetModelSlot(2);
    FreePPPObject(&slot);
    ASSERT_EQ(LoadPPPObject(2, path.c_str(), &slot, 0), 1);
    EXPECT_EQ(slot.header.part_count, 3) << "the fallback model is loaded";
    EXPECT_EQ(FallbackBoxes(), 1);
    ASSERT_FALSE(win::MessageBoxLog().empty());
    EXPECT_NE(win::MessageBoxLog()[0].text.find(path), std::string::npos);
    EXPECT_NE(win::MessageBoxLog()[0].text.find("Num=   2"), std::string::npos);
  }
  // Without the fallback too, the load fails and the caller reports it.
  dir_.Put("Data3/ppp/003/out.ppp", "");
  PPPModel& slot = GetModelSlot(2);
  EXPECT_EQ(LoadPPPObject(2, (Program() + "Data2/ppp/none/model.ppp").c_str(), &slot, 0), 0);
  EXPECT_EQ(slot.header.image, nullptr);
}

}  // namespace ppp_model_test_cases
