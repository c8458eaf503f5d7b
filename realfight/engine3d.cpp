// The software 3-D engine: transforms, projection, culling and the bucket sort.
#include "realfight/engine3d.h"

#include <cmath>
#include <cstring>

#include "core/state_resets.h"
#include "realfight/polygon_fill.h"
#include "realfight/ppp_layout.h"

namespace {

// The extra 257th entry repeats the first, so interpolation may read one entry past any index from
// 0 to 255 without wrapping. The peak value 16384 fits in int16_t.
struct SineTables {
  int16_t sin[257];
  int16_t cos[257];
  SineTables() {
    const double kPi = 3.14159265358979323846;
    for (int i = 0; i <= 256; ++i) {
      sin[i] = static_cast<int16_t>(std::lround(16384.0 * std::sin(2.0 * kPi * i / 256.0)));
      cos[i] = static_cast<int16_t>(std::lround(16384.0 * std::cos(2.0 * kPi * i / 256.0)));
    }
  }
};

// Built on the first call, so the tables are ready even if another static initializer asks for a
// sine.
const SineTables& Tables() {
  static const SineTables tables;
  return tables;
}

// The high byte of the angle picks an entry and the low byte interpolates towards the next; the
// mask wraps negative angles and full turns. For the sine of 0x2040, k is 32 and f is 64: 11585 +
// ((11866 - 11585) * 64 >> 8) = 11655.
int32_t Lookup(const int16_t* t, int angle) {
  const int a = angle & 0xFFFF;
  const int k = a >> 8;
  const int f = a & 255;
  return t[k] + (((t[k + 1] - t[k]) * f) >> 8);
}

// The position stays in world units in x, y, z; of the frame only the angles and matrix are used,
// which lets RotateMatrix serve the camera too.
struct Camera {
  int32_t x = 0, y = 0, z = 0;
  PartRecord frame;
};

struct ProjectedVertex {
  int32_t x = 0, y = 0, z = 0;
  int32_t sx = kHiddenVertex, sy = 0;
};

// Heads and polygons share one index space, so appending to an empty bucket works like appending
// to a full one: the tail is then the head itself.
struct Buckets {
  // Entries 0..255 are the list heads, 256..2046 the polygons; -1 ends a list.
  int16_t next[kBucketCount + kMaxBucketPolygons] = {};
  // Offset in words of the polygon's record within the buffer, including a material switch in
  // front of it.
  uint32_t record[kBucketCount + kMaxBucketPolygons] = {};
  int16_t tail[kBucketCount] = {};
  int used = kBucketCount;
  // Borrowed from the caller of RenderModel; it must stay alive and unchanged until FlushPolygons
  // has run.
  const uint32_t* buffer = nullptr;
};

struct EngineState {
  Camera camera;
  int32_t centre_x = 320, centre_y = 240;
  const uint8_t* materials[kMaxMaterials] = {};
  PartMotionHook hook = nullptr;
  void* hook_context = nullptr;
  ProjectedVertex vertices[kMaxModelVertices];
  Buckets buckets;
};

EngineState& E() {
  static EngineState state;
  return state;
}

// The product is taken in 64 bits before the shift, and a negative result rounds down, not towards
// zero.
int32_t Mul14(int64_t a, int64_t b) { return static_cast<int32_t>((a * b) >> 14); }

// Both rows become combinations of each other: r0' = a0 * r0 + b0 * r1, r1' = a1 * r0 + b1 * r1.
void MixRows(int32_t* r0, int32_t* r1, int32_t a0, int32_t b0, int32_t a1, int32_t b1) {
  for (int j = 0; j < 3; ++j) {
    // Both old values are read first, because each new row needs the unmodified other one.
    const int32_t p = r0[j], q = r1[j];
    r0[j] = Mul14(a0, p) + Mul14(b0, q);
    r1[j] = Mul14(a1, p) + Mul14(b1, q);
  }
}

// Records of an earlier model may remain in the arrays, but nothing links to them once the heads
// are cut and the used count is back at the start.
void ResetBuckets(const uint32_t* buffer) {
  Buckets& b = E().buckets;
  for (int i = 0; i < kBucketCount; ++i) {
    b.next[i] = -1;
    b.tail[i] = static_cast<int16_t>(i);
  }
  b.used = kBucketCount;
  b.buffer = buffer;
}

// Walks the parts in table order, turning each offset into a camera-space origin and each parent
// matrix into the part's own. A parent must come before its children, since its record is read as
// finished; record 0 must already be set by SetObjectTransform.
void TransformParts(const PPPModelHeader& model, EngineParts* parts) {
  EngineState& e = E();
  const uint8_t* img = model.image;
  for (int k = 1; k < model.part_count; ++k) {
    const size_t at = model.part_table + static_cast<size_t>(k) * ppp::kPartBytes;
    const PartRecord& parent = parts->record[ppp::I16(img, at + ppp::kPartParent)];
    PartRecord& r = parts->record[k];
    const int64_t ox = int64_t{ppp::I16(img, at + ppp::kPartOffsetX)} + r.extra[0];
    const int64_t oy = int64_t{ppp::I16(img, at + ppp::kPartOffsetY)} + r.extra[1];
    const int64_t oz = int64_t{ppp::I16(img, at + ppp::kPartOffsetZ)} + r.extra[2];
    for (int j = 0; j < 3; ++j) {
      const int64_t d = (ox * parent.m[0][j] + oy * parent.m[1][j] + oz * parent.m[2][j]) >> 14;
      (j == 0   ? r.x
       : j == 1 ? r.y
                : r.z) = (j == 0   ? parent.x
                          : j == 1 ? parent.y
                                   : parent.z) +
                         static_cast<int32_t>(d);
    }
    // The hook sees the finished origin, and its changes to the origin and angles count for this
    // part and its children. A change to the matrix would be lost, as the next step overwrites it.
    if (e.hook != nullptr) e.hook(e.hook_context, k, &r, parts->record[1]);
    // Starting from the parent's matrix on each render keeps rotations from piling up from frame
    // to frame.
    std::memcpy(r.m, parent.m, sizeof r.m);
    r.vertex_count = ppp::U16(img, at + ppp::kPartVertexCount);
    r.polygon_data = ppp::U16(img, at + ppp::kPartPolygonData) & ~1u;
    r.polygon_count = ppp::U16(img, at + ppp::kPartPolygonCount);
    r.first_polygon = ppp::U16(img, model.first_polygon_table + static_cast<size_t>(k) * 2);
    RotateMatrix(&r);
  }
}

// Vertices lie in the table part after part, so a running index finds each part's first one. Part
// 0 takes part as well, or the vertices of later parts would be looked up in the wrong place.
void ProjectVertices(const PPPModelHeader& model, EngineParts* parts) {
  EngineState& e = E();
  int first = 0;
  for (int k = 0; k < model.part_count; ++k) {
    PartRecord& r = parts->record[k];
    r.first_vertex = first;
    for (int i = 0; i < r.vertex_count; ++i) {
      const size_t at = model.vertex_table + static_cast<size_t>(first + i) * ppp::kVertexBytes;
      const int64_t vx = ppp::I16(model.image, at), vy = ppp::I16(model.image, at + 2),
                    vz = ppp::I16(model.image, at + 4);
      ProjectedVertex& p = e.vertices[first + i];
      p.x = r.x + static_cast<int32_t>((vx * r.m[0][0] + vy * r.m[1][0] + vz * r.m[2][0]) >> 14);
      p.y = r.y + static_cast<int32_t>((vx * r.m[0][1] + vy * r.m[1][1] + vz * r.m[2][1]) >> 14);
      p.z = r.z + static_cast<int32_t>((vx * r.m[0][2] + vy * r.m[1][2] + vz * r.m[2][2]) >> 14);
      p.sx = kHiddenVertex;
      p.sy = 0;
      // Excludes points at or behind the camera, which also rules out a division by zero.
      if (p.z > 0 && p.z <= 32766) {
        // For example x = 50 at depth 100 with centre 320 gives 50 * 200 / 100 + 320 = 420.
        const int64_t sx = int64_t{p.x} * 200 / p.z + e.centre_x;
        const int64_t sy = int64_t{p.y} * 200 / p.z + e.centre_y;
        // A vertex outside this range stays hidden, and BuildPolygons then drops each polygon
        // using it whole instead of clipping it.
        if (sx >= -8191 && sx <= 8191 && sy >= -8191 && sy <= 8191) {
          p.sx = static_cast<int32_t>(sx);
          p.sy = static_cast<int32_t>(sy);
        }
      }
    }
    if (r.vertex_count > 0) {
      const ProjectedVertex& v = e.vertices[first];
      r.distance = int64_t{v.x} * v.x + int64_t{v.y} * v.y + int64_t{v.z} * v.z;
    }
    first += r.vertex_count;
  }
}

// An exchange sort over the visible parts. Part 0 never enters the list, so polygons of the object
// frame are not drawn.
void SortPartsByDepth(const PPPModelHeader& model, EngineParts* parts) {
  int n = 0;
  for (int k = 1; k < model.part_count; ++k)
    if ((parts->record[k].hide & 1) == 0) parts->sorted[n++] = k;
  for (int j = 0; j < n; ++j)
    for (int i = j + 1; i < n; ++i)
      if (parts->record[parts->sorted[i]].distance > parts->record[parts->sorted[j]].distance) {
        const int t = parts->sorted[i];
        parts->sorted[i] = parts->sorted[j];
        parts->sorted[j] = t;
      }
  parts->sorted_count = n;
}

// Each record is an optional pair of 0 and material number, then the corner count, the packed
// screen points and as many texture coordinates. Records are written in part order, while the
// bucket lists decide the drawing order.
size_t BuildPolygons(const PPPModelHeader& model, EngineParts* parts, uint32_t* buffer,
                     int texture_base) {
  EngineState& e = E();
  Buckets& b = e.buckets;
  const uint8_t* img = model.image;
  // Kept per bucket because drawing follows the buckets: the first polygon of a bucket must name
  // its material, whatever was written just before it.
  int last_material[kBucketCount];
  for (int& m : last_material) m = -1;
  // Depths are sorted relative to the model's first vertex, so the buckets spread around the model
  // at whatever distance it stands.
  const int32_t z_ref = model.vertex_total > 0 ? e.vertices[0].z : 0;
  size_t w = 0;
  for (int s = 0; s < parts->sorted_count; ++s) {
    const PartRecord& r = parts->record[parts->sorted[s]];
    size_t at = r.polygon_data;
    for (int j = 0; j < r.polygon_count; ++j) {
      const uint16_t header = ppp::U16(img, at);
      const int count = header & ppp::kPolygonCountMask;
      const int number = r.first_polygon + (header >> ppp::kPolygonNumberShift);
      const size_t indices = at + 2;
      // Advanced before the tests below, so that a skipped polygon still leads to the next header.
      at = indices + static_cast<size_t>(count) * 2;
      if (count < 3) continue;  // no area: nothing to draw (the back-face test needs three)
      int32_t sx[7], sy[7], z[3];
      bool visible = true;
      for (int i = 0; i < count && visible; ++i) {
        const ProjectedVertex& v = e.vertices[ppp::U16(img, indices + static_cast<size_t>(i) * 2)];
        if (v.sx == kHiddenVertex) visible = false;
        sx[i] = v.sx;
        sy[i] = v.sy;
        if (i < 3) z[i] = v.z;
      }
      if (!visible) continue;
      // Picks three corners spread around the outline: 0, 1, 2 for up to four corners, and 0, 2, 4
      // for five to seven.
      const int g = count > 4 ? (count + 1) / 3 : 1;
      const int64_t area = int64_t{sy[2 * g] - sy[0]} * sx[g] + int64_t{sy[0] - sy[g]} * sx[2 * g] +
                           int64_t{sy[g] - sy[2 * g]} * sx[0];
      // Corners running clockwise on the screen give a positive value: (0,0), (10,0), (10,10)
      // yields 100. Polygons of zero area pass.
      if (area < 0) continue;
      const int64_t m = int64_t{3} * z_ref - z[0] - z[1] - z[2];
      // Nearer polygons get higher buckets, and out-of-range depths collect in 0 and 255. With
      // z_ref 1000 and three corners at 900, m is 300 and the bucket is (300 >> 4) + 128 = 146.
      const int bucket =
          m < -2048 ? 0 : static_cast<int>(m >= (int64_t{255 - 128} << 4) ? 255 : (m >> 4) + 128);
      // Polygons beyond the limit are dropped before anything is written, so the buffer and the
      // remembered material still agree.
      if (b.used >= kBucketCount + kMaxBucketPolygons) continue;
      const size_t texture_record =
          ppp::U16(img, model.polygon_texture_table + static_cast<size_t>(number) * 2) & ~1u;
      const int material = ppp::U16(img, texture_record);
      const size_t first_word = w;
      // The leading 0 cannot be mistaken for a corner count, which is at least 3 here.
      if (material != last_material[bucket]) {
        buffer[w++] = 0;
        buffer[w++] = static_cast<uint32_t>(material + texture_base);
        last_material[bucket] = material;
      }
      buffer[w++] = static_cast<uint32_t>(count);
      for (int i = 0; i < count; ++i) buffer[w++] = PackScreenPoint(sx[i], sy[i]);
      for (int i = 0; i < count; ++i)
        buffer[w++] = ppp::U32(
            img, texture_record + ppp::kTextureRecordUvs + static_cast<size_t>(i) * ppp::kUvBytes);
      const int entry = b.used++;
      b.next[entry] = -1;
      b.record[entry] = static_cast<uint32_t>(first_word);
      // Appending at the tail keeps the part order within a bucket, so polygons of farther parts
      // are painted first.
      b.next[b.tail[bucket]] = static_cast<int16_t>(entry);
      b.tail[bucket] = static_cast<int16_t>(entry);
    }
  }
  buffer[w++] = 0xFFFFFFFFu;
  return w;
}

}  // namespace

int32_t FixedSin(int angle) { return Lookup(Tables().sin, angle); }
int32_t FixedCos(int angle) { return Lookup(Tables().cos, angle); }

// Mixing two rows turns the frame about its own third axis, so the order of the three steps
// matters. A quarter turn in angles[1] makes row 0 the negated old row 2, and row 2 the old row 0.
void RotateMatrix(PartRecord* r) {
  const int a1 = r->angles[0] & 0xFFFF, a2 = r->angles[1] & 0xFFFF, a3 = r->angles[2] & 0xFFFF;
  if (a2 != 0) {
    const int32_t s = FixedSin(a2), c = FixedCos(a2);
    MixRows(r->m[0], r->m[2], c, -s, s, c);
  }
  if (a3 != 0) {
    const int32_t s = FixedSin(a3), c = FixedCos(a3);
    MixRows(r->m[0], r->m[1], c, s, -s, c);
  }
  if (a1 != 0) {
    const int32_t s = FixedSin(a1), c = FixedCos(a1);
    MixRows(r->m[1], r->m[2], c, s, -s, c);
  }
}

void SetCamera(int32_t x, int32_t y, int32_t z, int a1, int a2, int a3) {
  Camera& c = E().camera;
  // Back to the identity first, so that repeated calls replace the view instead of turning it
  // further.
  c.frame = PartRecord{};
  c.x = x;
  c.y = y;
  c.z = z;
  c.frame.angles[0] = a1;
  c.frame.angles[1] = a2;
  c.frame.angles[2] = a3;
  RotateMatrix(&c.frame);
}

void GetCameraPosition(int32_t* x, int32_t* y, int32_t* z) {
  const Camera& c = E().camera;
  *x = c.x;
  *y = c.y;
  *z = c.z;
}

void SetScreenCentre(int32_t x, int32_t y) {
  E().centre_x = x;
  E().centre_y = y;
}

int32_t ProjectPoint(int32_t x, int32_t y, int32_t z, int32_t* screen_x, int32_t* screen_y) {
  const EngineState& e = E();
  const int32_t(&m)[3][3] = e.camera.frame.m;
  const int64_t dx = int64_t{x} - e.camera.x, dy = int64_t{y} - e.camera.y,
                dz = int64_t{z} - e.camera.z;
  const int64_t depth = dx * m[2][0] + dy * m[2][1] + dz * m[2][2];
  const int64_t gx = dx * m[0][0] + dy * m[0][1] + dz * m[0][2];
  // The products still carry 14 fraction bits: the limits mean a depth of 1 to 32766, so the
  // division cannot hit zero, and a sideways offset of -8191 to 8191.
  if (depth >= 0x4000 && depth <= 0x1FFFBFFF && gx >= -0x7FFC000 && gx <= 0x7FFFFFF) {
    const int64_t d = depth >> 14;
    const int64_t gy = dx * m[1][0] + dy * m[1][1] + dz * m[1][2];
    *screen_x = static_cast<int32_t>(e.centre_x + (gx >> 14) * 200 / d);
    *screen_y = static_cast<int32_t>(e.centre_y + (gy >> 14) * 200 / d);
    // The scale equals kFixedOne at depth 200, since 0x320000 / 200 = 16384, and halves when the
    // depth doubles.
    const int64_t scale = 0x320000 / d;
    return static_cast<int32_t>(scale < 1 ? 1 : scale);
  }
  *screen_x = -e.centre_x;
  *screen_y = -e.centre_y;
  return 0;
}

void SetObjectTransform(EngineParts* parts, int32_t x, int32_t y, int32_t z, int a1, int a2,
                        int a3) {
  const Camera& c = E().camera;
  PartRecord& r0 = parts->record[0];
  const int64_t d[3] = {int64_t{x} - c.x, int64_t{y} - c.y, int64_t{z} - c.z};
  int32_t* origin[3] = {&r0.x, &r0.y, &r0.z};
  for (int i = 0; i < 3; ++i)
    *origin[i] = static_cast<int32_t>(
        (d[0] * c.frame.m[i][0] + d[1] * c.frame.m[i][1] + d[2] * c.frame.m[i][2]) >> 14);
  // Record 0 needs the world axes seen from the camera, which is the transpose of the camera's
  // rotation.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r0.m[i][j] = c.frame.m[j][i];
  parts->record[1].angles[0] = a1;
  parts->record[1].angles[1] = a2;
  parts->record[1].angles[2] = a3;
}

void SetMaterialTexture(int n, const uint8_t* texture) {
  // Only the pointer is kept, so the texture must outlive its use; numbers outside the table are
  // ignored.
  if (n >= 0 && n < kMaxMaterials) E().materials[n] = texture;
}

const uint8_t* GetMaterialTexture(int n) {
  return n >= 0 && n < kMaxMaterials ? E().materials[n] : nullptr;
}

void SetPartMotionHook(PartMotionHook hook, void* context) {
  E().hook = hook;
  E().hook_context = context;
}

size_t RenderModel(const PPPModelHeader& model, EngineParts* parts, uint32_t* buffer,
                   int texture_base) {
  // Done before the early return, so that a flush after an empty model draws nothing.
  ResetBuckets(buffer);
  if (model.image == nullptr || model.part_count < 1) {
    buffer[0] = 0xFFFFFFFFu;
    return 1;
  }
  const uint8_t* img = model.image;
  PartRecord& r0 = parts->record[0];
  // TransformParts starts at part 1, so the counts of part 0 are read here; its position comes
  // from SetObjectTransform beforehand.
  r0.vertex_count = ppp::U16(img, model.part_table + ppp::kPartVertexCount);
  r0.polygon_data = ppp::U16(img, model.part_table + ppp::kPartPolygonData) & ~1u;
  r0.polygon_count = ppp::U16(img, model.part_table + ppp::kPartPolygonCount);
  TransformParts(model, parts);
  ProjectVertices(model, parts);
  SortPartsByDepth(model, parts);
  return BuildPolygons(model, parts, buffer, texture_base);
}

void FlushPolygons() {
  const EngineState& e = E();
  const Buckets& b = e.buckets;
  // Before the first render the list heads are 0 rather than -1, and following them would never
  // end.
  if (b.buffer == nullptr) return;
  for (int bucket = 0; bucket < kBucketCount; ++bucket) {
    for (int entry = b.next[bucket]; entry != -1; entry = b.next[entry]) {
      const uint32_t* r = b.buffer + b.record[entry];
      // A texture stays selected for the following records of the bucket until the next switch.
      // The lists are only read, so flushing again repeats the same polygons.
      if (r[0] == 0) {
        SetFillTexture(GetMaterialTexture(static_cast<int>(r[1])));
        r += 2;
      }
      const int count = static_cast<int>(r[0]);
      FillPolygon(count, r + 1, r + 1 + count);
    }
  }
}

int BucketPolygonCount() { return E().buckets.used - kBucketCount; }

namespace {
// No texture and no part motion of a battle that is gone.
void ResetMaterialsAndHook() {
  for (int n = 0; n < kMaxMaterials; ++n) SetMaterialTexture(n, nullptr);
  SetPartMotionHook(nullptr, nullptr);
}
const StateReset kRealfightEngine3dReset(ResetStage::kAreas, ResetMaterialsAndHook);
}  // namespace
