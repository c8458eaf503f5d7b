// The 3-D engine: table sines, rotations that skip zero angles, the limits of the projection,
// polygons dropped at depth 32767 or behind the camera, back faces culled and edge-on faces
// drawn, the bucket limit, a cube showing at most three faces, the same frame in every pixel
// format, and the binding of damaged model images.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "realfight/engine3d.h"
#include "realfight/engine3d_probe.h"
#include "realfight/polygon_fill.h"
#include "realfight/ppp_layout.h"
#include "tools/sampledata/ppp_writer.h"

namespace engine3d_test_cases {

// A model image kept alive with its binding.
struct BoundModel {
  std::vector<uint8_t> image;
  PPPModelHeader header;
  bool bound = false;
  explicit BoundModel(std::vector<uint8_t> bytes, int textures = 1) : image(std::move(bytes)) {
    bound = BindPPPModel(image.data(), static_cast<uint32_t>(image.size()), &header, textures);
  }
};

std::vector<uint32_t>& Buffer() {
  static std::vector<uint32_t> words(kPolygonBufferWords);
  return words;
}

// Renders the model at (x, y, z) with the object angles; answers the polygons bucketed.
int Render(const BoundModel& m, int32_t x, int32_t y, int32_t z, int a1 = 0, int a2 = 0,
           int a3 = 0) {
  static EngineParts parts;
  parts = EngineParts{};
  std::fill(Buffer().begin(), Buffer().end(), 0xFFFFFFFFu);
  SetObjectTransform(&parts, x, y, z, a1, a2, a3);
  RenderModel(m.header, &parts, Buffer().data(), 0);
  return BucketPolygonCount();
}

// A model of one triangle in part 1 with the given vertices.
std::vector<uint8_t> Triangle(std::array<std::array<int, 3>, 3> v) {
  ppp::ModelWriter w;
  w.AddPart(-1, 0, 0, 0);
  const int body = w.AddPart(0, 0, 0, 0);
  for (const auto& p : v) w.AddVertex(body, p[0], p[1], p[2]);
  w.AddFlatPolygon(body, {0, 1, 2}, 0, 9);
  return w.Image();
}

std::vector<uint8_t> Cube(int half, int textured_faces = 0) {
  ppp::ModelWriter w;
  w.AddPart(-1, 0, 0, 0);
  const int body = w.AddPart(0, 0, 0, 0);
  const int colors[6] = {textured_faces ? -1 : 20, textured_faces ? -1 : 21, 22, 23, 24, 25};
  w.AddBox(body, -half, -half, -half, half, half, half, 0, colors);
  return w.Image();
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCamera(0, 0, 0, 0, 0, 0);
    SetScreenCentre(300, 200);
    SetPartMotionHook(nullptr, nullptr);
  }
};

TEST_F(EngineTest, TableSinesAtZeroAndAQuarterTurn) {
  EXPECT_EQ(FixedSin(0), 0);
  EXPECT_EQ(FixedCos(0), 16384);
  EXPECT_EQ(FixedSin(0x4000), 16384);  // table entry 64
  EXPECT_EQ(FixedCos(0x4000), 0);
  EXPECT_EQ(FixedSin(0x8000), 0);
  EXPECT_EQ(FixedSin(0xC000), -16384);
  EXPECT_EQ(FixedSin(0x10000), 0);  // angles are 16-bit
  // Between entries: linear.
  EXPECT_NEAR(FixedSin(0x2000), 11585, 2);
  EXPECT_GT(FixedSin(0x0080), 0);
  EXPECT_LT(FixedSin(0x0080), FixedSin(0x0100));
}

TEST_F(EngineTest, RotationsSkipZeroAnglesAndTurnAQuarterExactly) {
  PartRecord r;
  r.angles[0] = 0;
  r.angles[1] = 0x10000;  // a whole turn is angle 0: skipped
  r.angles[2] = 0;
  RotateMatrix(&r);
  EXPECT_EQ(r.m[0][0], kFixedOne);
  EXPECT_EQ(r.m[1][1], kFixedOne);
  EXPECT_EQ(r.m[2][2], kFixedOne);
  EXPECT_EQ(r.m[0][2], 0);
  // A quarter turn about y: row 0 becomes -row 2, row 2 becomes row 0.
  PartRecord y;
  y.angles[1] = 0x4000;
  RotateMatrix(&y);
  EXPECT_EQ(y.m[0][0], 0);
  EXPECT_EQ(y.m[0][2], -kFixedOne);
  EXPECT_EQ(y.m[2][0], kFixedOne);
  EXPECT_EQ(y.m[1][1], kFixedOne);
  // About z then x, in that order: z takes row 0 to row 1, x then row 1 to -row 2... as listed.
  PartRecord zx;
  zx.angles[2] = 0x4000;
  RotateMatrix(&zx);
  EXPECT_EQ(zx.m[0][1], kFixedOne);
  EXPECT_EQ(zx.m[1][0], -kFixedOne);
}

TEST_F(EngineTest, ProjectionLimits) {
  int32_t sx = 0, sy = 0;
  // Depth 1 (0x4000 in 2.14) is the nearest visible point; the scale is 0x320000 there.
  EXPECT_EQ(ProjectPoint(0, 0, 1, &sx, &sy), 0x320000);
  EXPECT_EQ(sx, 300);
  EXPECT_EQ(sy, 200);
  EXPECT_EQ(ProjectPoint(0, 0, 0, &sx, &sy), 0);  // at the camera
  EXPECT_EQ(sx, -300);
  EXPECT_EQ(sy, -200);
  EXPECT_EQ(ProjectPoint(0, 0, -50, &sx, &sy), 0);  // behind it
  // The farthest point seen is at depth 32766 (0x1FFFBFFF in 2.14).
  EXPECT_EQ(ProjectPoint(0, 0, 32766, &sx, &sy), 0x320000 / 32766);
  EXPECT_EQ(ProjectPoint(0, 0, 32767, &sx, &sy), 0);
  // Sideways: x in camera space up to 0x1FFF (0x7FFFFFF >> 14) is seen, 0x2000 is not.
  EXPECT_GT(ProjectPoint(0x1FFF, 0, 1000, &sx, &sy), 0);
  EXPECT_EQ(sx, 300 + 0x1FFF * 200 / 1000);
  EXPECT_EQ(ProjectPoint(0x2000, 0, 1000, &sx, &sy), 0);
  EXPECT_GT(ProjectPoint(-0x1FFF, 0, 1000, &sx, &sy), 0);
  EXPECT_EQ(ProjectPoint(-0x2000, 0, 1000, &sx, &sy), 0);
  // Points below the centre have a larger screen y (y grows downwards).
  EXPECT_GT(ProjectPoint(0, 100, 1000, &sx, &sy), 0);
  EXPECT_EQ(sy, 220);
}

TEST_F(EngineTest, AVertexAtDepth32767OrBehindTheCameraDropsItsPolygon) {
  struct Case {
    int z;
    int drawn;
  } cases[] = {{32766, 1}, {32767, 0}, {40000, 0}, {1, 1}, {0, 0}, {-10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    BoundModel m(Triangle({{{-10, -10, 500}, {10, -10, 500}, {0, 10, c.z}}}));
    ASSERT_TRUE(m.bound);
    EXPECT_EQ(Render(m, 0, 0, 0), c.drawn);
  }
}

TEST_F(EngineTest, BackFacesAreCulledAndEdgeOnFacesDrawn) {
  BoundModel front(Triangle({{{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}}}));
  BoundModel back(Triangle({{{-50, -50, 0}, {50, 50, 0}, {50, -50, 0}}}));
  BoundModel edge_on(Triangle({{{-50, 0, 0}, {0, 0, 0}, {50, 0, 0}}}));
  EXPECT_EQ(Render(front, 0, 0, 1000), 1);
  EXPECT_EQ(Render(back, 0, 0, 1000), 0);
  EXPECT_EQ(Render(edge_on, 0, 0, 1000), 1);  // area 0
  // Turned half a turn about y, the back face is the one seen.
  EXPECT_EQ(Render(front, 0, 0, 1000, 0, 0x8000, 0), 0);
  EXPECT_EQ(Render(back, 0, 0, 1000, 0, 0x8000, 0), 1);
}

TEST_F(EngineTest, At1791PolygonsTheBucketsAreFull) {
  ppp::ModelWriter w;
  w.AddPart(-1, 0, 0, 0);
  const int body = w.AddPart(0, 0, 0, 0);
  w.AddVertex(body, -20, -20, 0);
  w.AddVertex(body, 20, -20, 0);
  w.AddVertex(body, 20, 20, 0);
  for (int i = 0; i < 2000; ++i) w.AddFlatPolygon(body, {0, 1, 2}, 0, i & 255);
  BoundModel m(w.Image());
  ASSERT_TRUE(m.bound);
  EXPECT_EQ(Render(m, 0, 0, 800), kMaxBucketPolygons);
  EXPECT_EQ(kMaxBucketPolygons, 1791);
}

TEST_F(EngineTest, ACubeShowsAtMostThreeFacesFromAnySide) {
  BoundModel cube(Cube(40));
  ASSERT_TRUE(cube.bound);
  EXPECT_EQ(Render(cube, 0, 0, 600), 1);  // straight on: the front face only
  for (int a1 : {0, 3000, 9000, 0x4000, 50000})
    for (int a2 : {0, 7000, 0x6000, 40000})
      for (int a3 : {0, 12000}) {
        SCOPED_TRACE(std::to_string(a1) + " " + std::to_string(a2) + " " + std::to_string(a3));
        const int faces = Render(cube, 30, -20, 600, a1, a2, a3);
        EXPECT_GE(faces, 1);
        EXPECT_LE(faces, 3);
      }
}

// A buffer of one format with the filler aimed at it.
struct Target {
  int bpp;
  int pitch;
  std::vector<uint8_t> bits;
  Target(int depth, int w, int h)
      : bpp(depth), pitch(w * depth / 8 + 1), bits(static_cast<size_t>(pitch * h)) {
    SetFillSurface(bits.data(), pitch);
    SetFillLimitRect(0, 0, w, h);
    SetFillClipRect(0, 0, w, h);
  }
  uint32_t Pixel(int x, int y) const {
    uint32_t v = 0;
    std::memcpy(&v,
                bits.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * (bpp / 8),
                static_cast<size_t>(bpp / 8));
    return v;
  }
};

TEST_F(EngineTest, TheSameFrameInEveryFormatShowsThePixelsOfItsEightBitIndices) {
  std::array<gdi::RgbQuad, 256> colors{};
  for (int i = 0; i < 256; ++i)
    colors[i] = gdi::RgbQuad{static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 3),
                             static_cast<uint8_t>(i), 0};
  std::vector<uint8_t> texture8(kTextureSize * kTextureSize);
  for (size_t i = 0; i < texture8.size(); ++i)
    texture8[i] = static_cast<uint8_t>((i / 256) ^ (i % 256));
  BoundModel cube(Cube(60, 1));
  ASSERT_TRUE(cube.bound);
  constexpr int kW = 120, kH = 90;
  SetScreenCentre(kW / 2, kH / 2);
  auto frame = [&](int bpp, uint32_t r, uint32_t g, uint32_t b) {
    SetTargetPixelFormat(bpp, r, g, b, colors.data());
    static std::vector<uint8_t> texture(kTextureBytes);
    ConvertTexture(texture8.data(), texture.data());
    SetMaterialTexture(0, texture.data());
    Target t(bpp, kW, kH);
    Render(cube, 10, 5, 400, 4000, 9000, 1000);
    FlushPolygons();
    return t;
  };
  const Target eight = frame(8, 0, 0, 0);
  int drawn = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) drawn += eight.Pixel(x, y) != 0;
  EXPECT_GT(drawn, 1000);
  struct Format {
    int bpp;
    uint32_t r, g, b;
  } formats[] = {
      {16, 0xF800, 0x07E0, 0x001F}, {24, 0xFF0000, 0xFF00, 0xFF}, {32, 0xFF0000, 0xFF00, 0xFF}};
  for (const Format& f : formats) {
    SCOPED_TRACE(f.bpp);
    const Target t = frame(f.bpp, f.r, f.g, f.b);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint32_t index = eight.Pixel(x, y);
        const uint32_t want = index == 0 ? 0 : GetPixelTableValue(static_cast<int>(index));
        differ += t.Pixel(x, y) != want;
      }
    EXPECT_EQ(differ, 0);
  }
}

// Damaged images: each refused at binding, so nothing reads past it.
TEST_F(EngineTest, DamagedModelImagesAreRefusedAtBinding) {
  const std::vector<uint8_t> good = Cube(30);
  ASSERT_TRUE(BoundModel(good).bound);
  auto with = [&](size_t at, int value) {
    std::vector<uint8_t> v = good;
    v[at] = static_cast<uint8_t>(value & 0xFF);
    v[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    return v;
  };
  const size_t parts = ppp::U16(good.data(), ppp::kPartTable);
  const size_t body = parts + ppp::kPartBytes;
  const size_t data = ppp::U16(good.data(), body + ppp::kPartPolygonData);
  const size_t textures = ppp::U16(good.data(), ppp::kPolygonTextureTable);
  const size_t first_record = ppp::U16(good.data(), textures);
  struct Case {
    const char* what;
    std::vector<uint8_t> image;
    int texture_count;
  } cases[] = {
      {"shorter than its header", std::vector<uint8_t>(good.begin(), good.begin() + 10), 1},
      {"cut inside its polygons",
       std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(data) + 6), 1},
      {"vertex table past the end", with(ppp::kVertexCount, 0x7000), 1},
      {"part table past the end", with(ppp::kPartTable, 0xFFF0), 1},
      {"a part whose parent comes after it", with(body + ppp::kPartParent, 1), 1},
      {"a negative parent", with(body + ppp::kPartParent, -2), 1},
      {"more vertices in the parts than the table holds", with(body + ppp::kPartVertexCount, 9), 1},
      {"polygon data past the end", with(body + ppp::kPartPolygonData, 0xFFF0), 1},
      {"more polygons than the data holds", with(body + ppp::kPartPolygonCount, 4000), 1},
      {"a vertex index past the model's vertices", with(data + 2, 8), 1},
      {"a polygon number past the texture table", with(data, ppp::PolygonHeader(4, 3000)), 1},
      {"a texture record past the end", with(textures, 0xFFF0), 1},
      {"a material the model has no texture for", with(first_record, 1), 1},
      {"no texture at all", good, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoundModel m(c.image, c.texture_count);
    EXPECT_FALSE(m.bound);
    EXPECT_EQ(m.header.image, nullptr);
  }
  // Parts beyond the engine's records.
  ppp::ModelWriter many;
  many.AddPart(-1, 0, 0, 0);
  for (int i = 1; i <= kMaxParts; ++i) many.AddPart(0, 0, 0, 0);
  EXPECT_FALSE(BoundModel(many.Image()).bound);
  // Polygons of one or two vertices are kept in the file and left out when drawing.
  ppp::ModelWriter thin;
  thin.AddPart(-1, 0, 0, 0);
  const int b = thin.AddPart(0, 0, 0, 0);
  thin.AddVertex(b, 0, 0, 0);
  thin.AddVertex(b, 10, 0, 0);
  thin.AddVertex(b, 10, 10, 0);
  thin.AddFlatPolygon(b, {0, 1}, 0, 3);
  thin.AddFlatPolygon(b, {0}, 0, 3);
  thin.AddFlatPolygon(b, {0, 1, 2}, 0, 3);
  BoundModel t(thin.Image());
  ASSERT_TRUE(t.bound);
  EXPECT_EQ(Render(t, 0, 0, 500), 1);
}

}  // namespace engine3d_test_cases
