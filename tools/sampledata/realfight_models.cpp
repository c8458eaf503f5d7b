// The battle viewer's sample models: a PPP model, its ".fil" list and its 8-bit textures for
// every sample weapon and projectile, in "ppp\m%03d\" of the Real folder (Data2), and the
// fallback model "ppp\003\out.ppp" of the ReakBack folder (Data3). Simple shapes: boxes, wedges
// and pyramids, textured on their large faces and flat elsewhere.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/ppp_writer.h"
#include "tools/sampledata/realfight_catalogue.h"
#include "tools/sampledata/realfight_samples.h"

namespace {

using namespace realfight_sample;
using ppp::ModelWriter;

struct P {
  int x, y, z;
};

// The colours of a model: its body texture's two tones, and flat colours for dark and light parts.
struct Scheme {
  // Palette indexes, not RGB values. BodyTexture uses base for the ground, shade for the blotches
  // and dark for the lines; the shapes below use the others, and dark again, for flat faces.
  uint8_t base, shade, dark, light, glass;
};

// The level is an offset into the greys and is not checked; this file uses 4 to 36.
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Green(int i) { return static_cast<uint8_t>(kColorTerrainFirst + i); }
// The browns start ten entries after the greens, so an index of 10 or more given to Green would
// come out brown.
uint8_t Brown(int i) { return static_cast<uint8_t>(kColorTerrainFirst + 10 + i); }

// The order of the tests matters: projectiles are picked by model number before anything else,
// then the enemies, then air, sea and land. Helicopters are not among the air shapes and so take
// the land colours, green for one side and brown for the other. The fallback model, numbered -1,
// also ends at the land colours.
Scheme SchemeOf(const SampleModel& m) {
  const bool air =
      m.shape == Shape::kFighter || m.shape == Shape::kAttacker || m.shape == Shape::kAirTransport;
  const bool sea = m.shape == Shape::kWarship || m.shape == Shape::kCarrier ||
                   m.shape == Shape::kHeliCarrier || m.shape == Shape::kTransportShip ||
                   m.shape == Shape::kLandingShip || m.shape == Shape::kSubmarine;
  if (m.model >= kMissileModel)
    return {Grey(30), Grey(22), Grey(6), static_cast<uint8_t>(CubeColor(255, 51, 0)), Grey(36)};
  if (m.enemy) {
    if (air || sea)
      return {static_cast<uint8_t>(CubeColor(153, 102, 85)),
              static_cast<uint8_t>(CubeColor(102, 51, 0)), Grey(5),
              static_cast<uint8_t>(CubeColor(204, 51, 0)),
              static_cast<uint8_t>(CubeColor(255, 204, 85))};
    return {Brown(6), Brown(2), Grey(4), static_cast<uint8_t>(CubeColor(204, 51, 0)),
            static_cast<uint8_t>(CubeColor(255, 204, 85))};
  }
  if (air)
    return {Grey(26), Grey(18), Grey(6), static_cast<uint8_t>(CubeColor(255, 255, 255)),
            static_cast<uint8_t>(CubeColor(102, 204, 255))};
  if (sea)
    return {Grey(20), Grey(14), Grey(4), Grey(34), static_cast<uint8_t>(CubeColor(153, 204, 255))};
  return {Green(4), Green(0), Grey(4), Green(8), static_cast<uint8_t>(CubeColor(153, 204, 255))};
}

// A deterministic hash for the textures' patterns.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so the same cell and seed give the same pattern on
  // every run.
  uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// The body texture: blotches of the two tones with panel lines, `size` square.
IndexedArt BodyTexture(const Scheme& s, int size, uint32_t seed) {
  IndexedArt art(size, size, s.base);
  // The texture is an 8 x 8 grid: cells of 8 pixels at size 64, of 32 at size 256. About a third
  // of the cells get a blotch, one and a half cells wide so that neighbours run together and hide
  // the grid.
  const int cell = size / 8;
  for (int by = 0; by < 8; ++by)
    for (int bx = 0; bx < 8; ++bx)
      if (Hash(static_cast<uint32_t>(bx), static_cast<uint32_t>(by), seed) % 3 == 0)
        art.Fill(bx * cell + 1, by * cell + 1, cell + cell / 2, cell, s.shade);
  // Drawn after the blotches so that the lines stay on top. At size 64 they fall at 0, 16, 32 and
  // 48; the frame then closes the right and bottom edges.
  for (int i = 0; i < size; i += size / 4) {
    art.Fill(i, 0, 1, size, s.dark);
    art.Fill(0, i, size, 1, s.dark);
  }
  art.Frame(0, 0, size, size, s.dark);
  return art;
}

// A deck: grey planks with a runway's white marks (the carriers' second texture).
IndexedArt DeckTexture() {
  IndexedArt art(256, 256, Grey(12));
  for (int y = 0; y < 256; y += 16) art.Fill(0, y, 256, 1, Grey(8));
  // The marks are 8 wide from x 124, which centres them on the middle of the 256 pixels.
  for (int y = 8; y < 256; y += 40)
    art.Fill(124, y, 8, 20, static_cast<uint8_t>(CubeColor(255, 255, 255)));
  art.Frame(2, 2, 252, 252, static_cast<uint8_t>(CubeColor(255, 255, 0)));
  return art;
}

// The fallback's texture: a question mark on red.
IndexedArt FallbackTexture() {
  IndexedArt art(64, 64, static_cast<uint8_t>(CubeColor(204, 0, 0)));
  const uint8_t w = static_cast<uint8_t>(CubeColor(255, 255, 255));
  // Five strokes: the top bar, the right side, the bar back to the middle, the stem down to y 39,
  // and the dot from y 46, with the gap between them.
  art.Fill(20, 12, 24, 6, w);
  art.Fill(38, 12, 6, 20, w);
  art.Fill(28, 28, 16, 6, w);
  art.Fill(28, 28, 6, 12, w);
  art.Fill(28, 46, 6, 6, w);
  art.Frame(0, 0, 64, 64, kColorBlack);
  return art;
}

// Puts a colour scheme and texture coordinates on top of ModelWriter, so that the shape functions
// below give only corners and colours. A part must be added before anything is put on it, and
// corners are given relative to that part. Image is taken once the shape is complete.
class Builder {
 public:
  // t_ is the last pixel of the texture, 63 for a size of 64, and serves as the far texture
  // coordinate. The empty root is added here as part 0, so each shape hangs its body from 0.
  Builder(const Scheme& s, int texture_size) : s_(s), t_(texture_size - 1) {
    w_.AddPart(-1, 0, 0, 0);
  }
  // Numbers follow the order of the calls: a shape's body is 1, its next part 2. Inserting a part
  // earlier shifts the numbers of those after it.
  int Part(int parent, int x, int y, int z) { return w_.AddPart(parent, x, y, z); }

  // A box with the texture on its sides and top, flat dark below.
  void Box(int part, P a, P b, int material = 0) {
    // The sixth colour is the +y face, which is the underside because y grows downwards; -1 asks
    // for the texture. Corner a must hold the smaller value on each axis, as swapping one axis
    // would turn the faces inwards.
    const int c[6] = {-1, -1, -1, -1, -1, s_.dark};
    w_.AddBox(part, a.x, a.y, a.z, b.x, b.y, b.z, material, c, {0, 0}, {t_, t_});
  }
  void FlatBox(int part, P a, P b, uint8_t color) {
    const int c[6] = {color, color, color, color, color, color};
    w_.AddBox(part, a.x, a.y, a.z, b.x, b.y, b.z, 0, c);
  }

  // A convex face wound to face away from `centre`.
  void Face(int part, std::vector<P> pts, P centre, int color) {
    // The cross product of the first two edges from pts[0] gives the face's normal. The first
    // three points must not lie on one line, or the product is zero and the winding cannot be
    // judged.
    const P e1{pts[1].x - pts[0].x, pts[1].y - pts[0].y, pts[1].z - pts[0].z};
    const P e2{pts[2].x - pts[0].x, pts[2].y - pts[0].y, pts[2].z - pts[0].z};
    const long nx = long{e1.y} * e2.z - long{e1.z} * e2.y;
    const long ny = long{e1.z} * e2.x - long{e1.x} * e2.z;
    const long nz = long{e1.x} * e2.y - long{e1.y} * e2.x;
    long cx = 0, cy = 0, cz = 0;
    for (const P& p : pts) {
      cx += p.x;
      cy += p.y;
      cz += p.z;
    }
    const long n = static_cast<long>(pts.size());
    // The vector from the centre to the middle of the face, times n, which avoids a division; only
    // its sign against the normal counts. For the top of Recon's nose the normal is (0, 432, 288)
    // and this vector (0, -10, 6): the product is -2592, so the points keep their order.
    const long ox = cx - centre.x * n, oy = cy - centre.y * n, oz = cz - centre.z * n;
    // Faces the viewer sees have (p1 - p0) x (p2 - p0) pointing into the solid.
    if (nx * ox + ny * oy + nz * oz > 0) std::reverse(pts.begin() + 1, pts.end());
    // Vertices are added after the possible reversal and are not shared with neighbouring faces.
    std::vector<int> vertices;
    for (const P& p : pts) vertices.push_back(w_.AddVertex(part, p.x, p.y, p.z));
    if (color >= 0) {
      w_.AddFlatPolygon(part, vertices, 0, color);
    } else {
      std::vector<ModelWriter::Uv> uvs;
      // Corners go round the texture as (0, 0), (t_, 0), (t_, t_), (0, t_) in the final winding
      // order; a triangle takes the first three and so shows half of it.
      for (size_t i = 0; i < pts.size(); ++i)
        uvs.push_back({(i == 1 || i == 2) ? t_ : 0, i >= 2 ? t_ : 0});
      w_.AddPolygon(part, vertices, 0, uvs);
    }
  }

  // A pyramid from the rectangle (x0..x1, y0..y1) at z to the apex.
  void Nose(int part, int x0, int y0, int x1, int y1, int z, P apex, int color) {
    // The reference point for Face, halfway between the rectangle and the apex in z. The rectangle
    // itself gets no face: in each use here it lies against the front of a box of the same size.
    const P c{(x0 + x1) / 2, (y0 + y1) / 2, (z + apex.z) / 2};
    const P q[4] = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    // Side 2 joins the two corners at y1, the lower edge, and is dark like the underside of a Box
    // whatever colour was asked for.
    for (int i = 0; i < 4; ++i)
      Face(part, {q[i], q[(i + 1) % 4], apex}, c, i == 2 ? s_.dark : color);
  }

  std::vector<uint8_t> Image() const { return w_.Image(); }
  const Scheme& scheme() const { return s_; }

 private:
  Scheme s_;
  int t_;
  ModelWriter w_;
};

// The scale is in tenths and stretches length and width but not height: 10 gives half sizes of 45
// and 25, 12 gives 54 and 30.
void Tank(Builder& b, int scale) {
  const Scheme& s = b.scheme();
  const int L = 45 * scale / 10, W = 25 * scale / 10;
  const int body = b.Part(0, 0, 0, 0);
  b.Box(body, {-W, -26, -L}, {W, -8, L});
  b.FlatBox(body, {-W - 5, -14, -L + 4}, {-W, 0, L - 4}, s.dark);
  b.FlatBox(body, {W, -14, -L + 4}, {W + 5, 0, L - 4}, s.dark);
  // Stands on the body's top at y -26. The barrel hangs from the turret in turn, so its offset
  // counts from the turret's origin and it follows when the turret moves.
  const int turret = b.Part(body, 0, -26, 8);
  b.Box(turret, {-W * 6 / 10, -12, -16}, {W * 6 / 10, 0, 18});
  const int barrel = b.Part(turret, 0, -6, -16);
  b.FlatBox(barrel, {-3, -3, -L - 6}, {3, 3, 0}, s.dark);
}

void AntiAir(Builder& b) {
  const Scheme& s = b.scheme();
  const int body = b.Part(0, 0, 0, 0);
  b.Box(body, {-24, -24, -42}, {24, -8, 42});
  b.FlatBox(body, {-29, -14, -38}, {-24, 0, 38}, s.dark);
  b.FlatBox(body, {24, -14, -38}, {29, 0, 38}, s.dark);
  const int turret = b.Part(body, 0, -24, 6);
  b.Box(turret, {-16, -12, -14}, {16, 0, 14});
  // The two light boxes start at the turret's top, y -12, and belong to the turret part, so they
  // move with it.
  b.FlatBox(turret, {-14, -28, -20}, {-6, -12, 4}, s.light);
  b.FlatBox(turret, {6, -28, -20}, {14, -12, 4}, s.light);
}

void SpGun(Builder& b) {
  const Scheme& s = b.scheme();
  const int body = b.Part(0, 0, 0, 0);
  b.Box(body, {-26, -24, -44}, {26, -8, 44});
  b.FlatBox(body, {-31, -14, -40}, {-26, 0, 40}, s.dark);
  b.FlatBox(body, {26, -14, -40}, {31, 0, 40}, s.dark);
  const int turret = b.Part(body, 0, -24, 10);
  b.Box(turret, {-22, -16, -20}, {22, 0, 30});
  // Offsets add up along the chain: the tip lies at z 10 - 20 - 64 = -74, which is 30 in front of
  // the body's front at -44.
  const int barrel = b.Part(turret, 0, -10, -20);
  b.FlatBox(barrel, {-3, -3, -64}, {3, 3, 0}, s.dark);
}

void Recon(Builder& b) {
  const Scheme& s = b.scheme();
  const int body = b.Part(0, 0, 0, 0);
  b.Box(body, {-18, -20, -34}, {18, -8, 34});
  b.Nose(body, -18, -20, 18, -8, -34, {0, -12, -46}, -1);
  // Each z is the middle of a 16 long block; -24 and 20 keep both pairs within the body's -34 to
  // 34, and their lower faces rest on the ground at y 0.
  for (int z : {-24, 20}) {
    b.FlatBox(body, {-22, -12, z - 8}, {-18, 0, z + 8}, s.dark);
    b.FlatBox(body, {18, -12, z - 8}, {22, 0, z + 8}, s.dark);
  }
  const int turret = b.Part(body, 0, -20, 4);
  b.Box(turret, {-8, -8, -8}, {8, 0, 8});
  b.FlatBox(turret, {-2, -6, -26}, {2, -2, -8}, s.dark);
}

// Adds its boxes to a part the caller already has, at (x, z) within it, stacked upwards from y 0:
// 0 to -10, -10 to -20, -20 to -25. The thin box in front reaches forward to z - 16.
void Soldier(Builder& b, int part, int x, int z) {
  const Scheme& s = b.scheme();
  b.FlatBox(part, {x - 3, -10, z - 2}, {x + 3, 0, z + 2}, s.dark);
  b.Box(part, {x - 4, -20, z - 3}, {x + 4, -10, z + 3});
  b.FlatBox(part, {x - 2, -25, z - 2}, {x + 2, -20, z + 2},
            static_cast<uint8_t>(CubeColor(204, 153, 85)));
  b.FlatBox(part, {x - 1, -18, z - 16}, {x + 1, -16, z - 3}, s.dark);
}

void Infantry(Builder& b) {
  const int body = b.Part(0, 0, 0, 0);
  Soldier(b, body, 0, 0);
  Soldier(b, body, -16, 12);
  Soldier(b, body, 16, 12);
  // The first three figures share the body part and can only move together; this one has a part of
  // its own, 24 behind the origin.
  const int last = b.Part(body, 0, 0, 24);
  Soldier(b, last, 0, 0);
}

void Supply(Builder& b) {
  const Scheme& s = b.scheme();
  const int body = b.Part(0, 0, 0, 0);
  b.Box(body, {-20, -26, -44}, {20, -8, -20});
  // One unit deep and set in front of the box's face at z -44, so that the two do not lie in the
  // same plane.
  b.FlatBox(body, {-18, -24, -45}, {18, -16, -44}, s.glass);
  b.FlatBox(body, {-20, -12, -20}, {20, -8, 44}, s.dark);
  for (int z : {-32, 10, 32}) {
    b.FlatBox(body, {-24, -10, z - 7}, {-20, 0, z + 7}, s.dark);
    b.FlatBox(body, {20, -10, z - 7}, {24, 0, z + 7}, s.dark);
  }
  // Rests on the chassis top at y -12. Its box runs from z 12 - 30 = -18 to 12 + 32 = 44: two
  // units clear of the front box and flush with the chassis at the back.
  const int cargo = b.Part(body, 0, -12, 12);
  b.Box(cargo, {-20, -24, -30}, {20, 0, 32});
}

// The origin is the middle of the fuselage, not the ground. A fighter (84, 12, 70) has half sizes
// 42 and 6, a nose tip at z -42 - 14 = -56 and wings 35 to each side, from z -10 to 10.
void Aircraft(Builder& b, int length, int width, int span) {
  const Scheme& s = b.scheme();
  const int L = length / 2, W = width / 2;
  const int body = b.Part(0, 0, 0, 0);
  b.Box(body, {-W, -W, -L}, {W, W, L});
  b.Nose(body, -W, -W, W, W, -L, {0, 0, -L - length / 6}, -1);
  b.FlatBox(body, {-W + 2, -W - 4, -L + 4}, {W - 2, -W, -L + length / 5}, s.glass);
  b.Box(body, {-span / 2, -1, -L / 4}, {span / 2, 2, L / 4});
  b.Box(body, {-span / 4, -1, L - 14}, {span / 4, 2, L - 2});
  // Starts on the fuselage's top and rises by the full width; its back, at L - 10 + 10, is flush
  // with the tail.
  const int fin = b.Part(body, 0, -W, L - 10);
  b.FlatBox(fin, {-1, -width, -6}, {1, 0, 10}, s.shade);
  b.FlatBox(fin, {-1, -width, 8}, {1, -width + 4, 10}, s.light);
}

// The origin lies at the belly, with the body above it and the two runners at y 2 to 4 below. With
// length 40 the body ends at z 20 and the tail at 20 + 30 = 50.
void Helicopter(Builder& b, int length, int width) {
  const Scheme& s = b.scheme();
  const int L = length / 2, W = width / 2;
  const int body = b.Part(0, 0, 0, 0);
  b.Box(body, {-W, -width, -L}, {W, 0, L});
  b.FlatBox(body, {-W + 2, -width + 2, -L - 2}, {W - 2, -6, -L}, s.glass);
  b.Box(body, {-3, -width + 2, L}, {3, -width + 8, L + length * 3 / 4});
  b.FlatBox(body, {-1, -width - 10, L + length * 3 / 4 - 8}, {1, -width + 2, L + length * 3 / 4},
            s.shade);
  b.FlatBox(body, {-W - 4, 2, -L + 4}, {-W - 2, 4, L - 4}, s.dark);
  b.FlatBox(body, {W + 2, 2, -L + 4}, {W + 4, 4, L - 4}, s.dark);
  // The blades cross at this part's own origin, so it can turn about its upright axis without
  // leaving its place. They reach a full body length each way, and the hub goes down one unit into
  // the body so that no gap shows.
  const int rotor = b.Part(body, 0, -width - 4, 0);
  b.FlatBox(rotor, {-length, -1, -3}, {length, 1, 3}, s.dark);
  b.FlatBox(rotor, {-3, -1, -length}, {3, 1, length}, s.dark);
  b.FlatBox(rotor, {-3, -1, -3}, {3, 5, 3}, s.shade);
}

// Ships float with their hull's bottom below the water line (y 0).
void Ship(Builder& b, int length, int width, bool carrier, bool big_superstructure) {
  const Scheme& s = b.scheme();
  const int L = length / 2, W = width / 2;
  const int body = b.Part(0, 0, 0, 0);
  // The hull stops 20 short of the front, and the nose fills in from there to 10 beyond L.
  b.Box(body, {-W, -16, -L + 20}, {W, 6, L}, 0);
  b.Nose(body, -W, -16, W, 6, -L + 20, {0, -16, -L - 10}, -1);
  // One unit wider than the hull on each side, so that the stripe along the water line shows
  // outside the hull's faces.
  b.FlatBox(body, {-W - 1, -2, -L + 20}, {W + 1, 2, L}, static_cast<uint8_t>(CubeColor(153, 0, 0)));
  // Material 1 is the deck picture, which GenerateRealFightModels lists and writes only for the
  // shapes in IsCarrier; the carrier flag has to agree with that function.
  if (carrier) b.Box(body, {-W - 14, -22, -L}, {W + 14, -16, L + 6}, 1);
  // On a carrier it stands on the deck's top at y -22, off to the right (x 19 for a width of 50);
  // otherwise in the middle of the hull's top. big_superstructure changes only its place, z 30
  // instead of 10, not its size.
  const int upper =
      b.Part(body, carrier ? W - 6 : 0, carrier ? -22 : -16, big_superstructure ? 30 : 10);
  b.Box(upper, {-10, -24, -18}, {10, 0, 22});
  b.FlatBox(upper, {-11, -22, -19}, {11, -18, -18}, s.glass);
  b.FlatBox(upper, {-1, -50, 0}, {1, -24, 2}, s.dark);
  b.FlatBox(upper, {-10, -48, -1}, {10, -46, 3}, s.light);
  if (!carrier) {
    const int gun = b.Part(body, 0, -16, -L + 50);
    b.Box(gun, {-8, -8, -8}, {8, 0, 8});
    b.FlatBox(gun, {-2, -6, -34}, {2, -2, -8}, s.dark);
  }
}

void Submarine(Builder& b) {
  const Scheme& s = b.scheme();
  const int body = b.Part(0, 0, 0, 0);
  // Six units rise above the water line and fourteen lie below; the nose's tip at y 4 is the
  // middle of that height.
  b.Box(body, {-10, -6, -80}, {10, 14, 90});
  b.Nose(body, -10, -6, 10, 14, -80, {0, 4, -100}, -1);
  b.FlatBox(body, {-16, 0, 80}, {16, 2, 92}, s.dark);
  const int sail = b.Part(body, 0, -6, -20);
  b.Box(sail, {-5, -18, -14}, {5, 0, 16});
  b.FlatBox(sail, {-1, -28, 0}, {1, -18, 2}, s.dark);
}

void Projectile(Builder& b, int length, int width, bool fins) {
  const Scheme& s = b.scheme();
  const int body = b.Part(0, 0, 0, 0);
  // Whole-number halves: the missile (30, 5) gets 15 and 2, so its body is 4 wide. The nose adds
  // the full width, which puts its tip at z -20.
  const int L = length / 2, W = width / 2;
  b.Box(body, {-W, -W, -L}, {W, W, L});
  b.Nose(body, -W, -W, W, W, -L, {0, 0, -L - width}, s.light);
  if (fins) {
    b.FlatBox(body, {-W - 4, -1, L - 6}, {W + 4, 1, L}, s.dark);
    b.FlatBox(body, {-1, -W - 4, L - 6}, {1, W + 4, L}, s.dark);
  }
}

// texture_size must be the size of the picture written beside the model, since the texture
// coordinates are made from it. The switch has no default: a new Shape needs a case here, or its
// model holds nothing but the empty root.
std::vector<uint8_t> BuildModel(const SampleModel& m, int texture_size) {
  Builder b(SchemeOf(m), texture_size);
  switch (m.shape) {
    case Shape::kFighter:
      Aircraft(b, 84, 12, 70);
      break;
    case Shape::kAttacker:
      Aircraft(b, 96, 16, 84);
      break;
    case Shape::kAirTransport:
      Aircraft(b, 130, 26, 150);
      break;
    case Shape::kAttackHeli:
      Helicopter(b, 40, 14);
      break;
    case Shape::kTransportHeli:
      Helicopter(b, 52, 20);
      break;
    case Shape::kTank:
      Tank(b, 10);
      break;
    case Shape::kHeavyTank:
      Tank(b, 12);
      break;
    case Shape::kAntiAir:
      AntiAir(b);
      break;
    case Shape::kSpGun:
      SpGun(b);
      break;
    case Shape::kRecon:
      Recon(b);
      break;
    case Shape::kInfantry:
      Infantry(b);
      break;
    case Shape::kSupply:
      Supply(b);
      break;
    case Shape::kWarship:
      Ship(b, 200, 34, false, false);
      break;
    case Shape::kCarrier:
      Ship(b, 260, 50, true, false);
      break;
    case Shape::kHeliCarrier:
      Ship(b, 240, 46, true, true);
      break;
    case Shape::kTransportShip:
      Ship(b, 200, 40, false, true);
      break;
    case Shape::kLandingShip:
      Ship(b, 190, 42, false, true);
      break;
    case Shape::kSubmarine:
      Submarine(b);
      break;
    case Shape::kMissile:
      Projectile(b, 30, 5, true);
      break;
    case Shape::kShell:
      // Flat on all sides, so this model shows nothing of the body texture that is still written
      // for it.
      b.FlatBox(b.Part(0, 0, 0, 0), {-3, -3, -9}, {3, 3, 9},
                static_cast<uint8_t>(CubeColor(255, 255, 153)));
      break;
    case Shape::kBomb:
      Projectile(b, 22, 8, true);
      break;
    case Shape::kRocket:
      Projectile(b, 22, 4, true);
      break;
    case Shape::kTorpedo:
      Projectile(b, 32, 6, true);
      break;
    case Shape::kFallback:
      b.Box(b.Part(0, 0, 0, 0), {-30, -50, -30}, {30, 0, 30});
      break;
  }
  return b.Image();
}

bool IsCarrier(Shape s) { return s == Shape::kCarrier || s == Shape::kHeliCarrier; }
// Decides the texture size. SchemeOf keeps its own list of the same shapes for the colours, so a
// new ship belongs in both.
bool IsShip(Shape s) {
  return IsCarrier(s) || s == Shape::kWarship || s == Shape::kTransportShip ||
         s == Shape::kLandingShip || s == Shape::kSubmarine;
}

bool WriteText(const std::string& folder, const std::string& name, const std::string& text) {
  return WriteSampleFile(folder, name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

bool GenerateRealFightModels(const std::string& folder) {
  // From here on the first failure ends the work: the loop breaks at its next round and each later
  // write is skipped, so files already written stay behind.
  bool ok = WriteFolderMarker(folder, "Data2");
  for (const SampleModel& m : Models()) {
    if (!ok) break;
    const std::string dir = "Data2/ppp/" + ModelFolder(m.model) + "/";
    // Ships take 256 x 256 textures, the rest 64 x 64; carriers add their deck.
    const int size = IsShip(m.shape) ? 256 : 64;
    // The same size goes to BuildModel and to BodyTexture below, which keeps the coordinates
    // within the picture.
    ok = WriteSampleFile(folder, dir + "model.ppp", BuildModel(m, size));
    const bool projectile = m.model >= kMissileModel;
    // The projectiles' textures are stored as ".mbm" while their lists name ".bmp": the loader
    // finds them under the other picture extension.
    std::string list = IsCarrier(m.shape) ? "2\r\nbody.bmp\r\ndeck.bmp\r\n" : "1\r\nbody.bmp\r\n";
    // The list holds the number of pictures, then their names, body before deck as in the material
    // numbers 0 and 1 that the boxes use.
    ok = ok && WriteText(folder, dir + "model.fil", list);
    // The model number seeds the blotches, so the pattern depends on the model and not only on its
    // colours.
    const IndexedArt body = BodyTexture(SchemeOf(m), size, static_cast<uint32_t>(m.model));
    ok = ok && WriteSampleFile(folder, dir + (projectile ? "body.mbm" : "body.bmp"),
                               body.BmpFile(DesignedGameColors()));
    if (IsCarrier(m.shape))
      ok = ok &&
           WriteSampleFile(folder, dir + "deck.bmp", DeckTexture().BmpFile(DesignedGameColors()));
  }
  // The fallback model every failed load falls back to, in the ReakBack folder.
  const SampleModel fallback{-1, Shape::kFallback, false, kRouteFallback, 0, 0, {0, 0, 0}};
  // 64 is the side of FallbackTexture's picture; the two must change together.
  ok = ok && WriteSampleFile(folder, "Data3/ppp/003/out.ppp", BuildModel(fallback, 64));
  // Unlike the other lists, this one names its picture with the folders in front.
  ok = ok && WriteText(folder, "Data3/ppp/003/out.fil", "1\r\nppp\\003\\out.bmp\r\n");
  ok = ok && WriteSampleFile(folder, "Data3/ppp/003/out.bmp",
                             FallbackTexture().BmpFile(DesignedGameColors()));
  return ok;
}
