// The battle viewer's software 3-D engine: 2.14 fixed point (0x4000 = 1.0), 16-bit angles
// (65536 to a turn) with table sines, a camera, a perspective projection with a focal factor of
// 200, a part hierarchy per model, back-face culling and a painter's sort of polygons into 256
// depth buckets, which FlushPolygons hands to the polygon filler. The engine's state is module
// state: one camera, one model rendered and flushed at a time. Model space and camera space have
// y growing downwards, as the screen has; the camera looks along +z.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t kFixedOne = 0x4000;
// The engine's fixed arrays: parts of one model, its vertices, the materials of all model slots,
// the polygons one model may put into the buckets, and the polygon buffer's words.
constexpr int kMaxParts = 32;
constexpr int kMaxModelVertices = 4096;
constexpr int kMaxMaterials = 320;  // eight model slots of at most 40 textures
constexpr int kBucketCount = 256;
constexpr int kMaxBucketPolygons = 1791;
constexpr size_t kPolygonBufferWords = 65535;
// The screen x of a projected vertex that cannot be drawn.
constexpr int32_t kHiddenVertex = 32769;

int32_t FixedSin(int angle);
int32_t FixedCos(int angle);

// A frame of the hierarchy: a camera-space origin, a matrix whose rows are the frame's own axes
// in camera space (2.14), its angles about x, y and z, and what the model gives the part.
struct PartRecord {
  int32_t x = 0, y = 0, z = 0;
  int32_t m[3][3] = {{kFixedOne, 0, 0}, {0, kFixedOne, 0}, {0, 0, kFixedOne}};
  int32_t angles[3] = {};  // about x, y, z
  int32_t vertex_count = 0;
  int32_t first_vertex = 0;   // index of its first projected vertex
  uint32_t polygon_data = 0;  // byte offset of its polygon data in the image
  int32_t polygon_count = 0;
  int32_t first_polygon = 0;  // polygon number of its first polygon
  int64_t distance = 0;       // squared camera distance of its first vertex
  int32_t hide = 0;           // bit 0: the part is not drawn
  int32_t extra[3] = {};      // added to the part's offset from its parent
};

// The part records of the model being rendered (record 0 the object frame, record k part k) and
// the drawing order of the parts, farthest first.
struct EngineParts {
  PartRecord record[kMaxParts];
  int sorted[kMaxParts] = {};
  int sorted_count = 0;
};

// A model image bound for the engine: every offset checked against the image (BindPPPModel).
struct PPPModelHeader {
  const uint8_t* image = nullptr;
  uint32_t size = 0;
  uint16_t first_word = 0;
  int32_t vertex_total = 0;
  uint32_t vertex_table = 0;
  int32_t vertex_count = 0;
  uint32_t second_table = 0;
  int32_t second_count = 0;
  uint32_t part_table = 0;
  int32_t part_count = 0;  // parts before the end word, part 0 included
  uint32_t third_table = 0;
  uint32_t polygon_texture_table = 0;
  uint32_t first_polygon_table = 0;
};

// Binds a model image of `size` bytes with `texture_count` textures: fills the header from the
// file's offsets (rounded down to even) and checks every table, part, polygon, vertex index and
// material against the image and the engine's arrays. False (header cleared) for an image the
// engine cannot draw safely.
bool BindPPPModel(const uint8_t* image, uint32_t size, PPPModelHeader* header, int texture_count);

// The camera: identity, the position, then the three angles (RotateMatrix).
void SetCamera(int32_t x, int32_t y, int32_t z, int a1, int a2, int a3);
void GetCameraPosition(int32_t* x, int32_t* y, int32_t* z);
// Rotates the record's matrix by its angles: about y by angles[1], about z by angles[2], then
// about x by angles[0]; a zero angle is skipped.
void RotateMatrix(PartRecord* record);
// The projection centre (the middle of the viewer); initially 320, 240.
void SetScreenCentre(int32_t x, int32_t y);
// Projects a world point: the scale (0x320000 / depth, at least 1) with the screen point, or 0
// with (-cx, -cy) when the point cannot be seen.
int32_t ProjectPoint(int32_t x, int32_t y, int32_t z, int32_t* screen_x, int32_t* screen_y);
// Record 0 from the object's world position and the camera; the object's angles go to record 1,
// the body that turns with the object.
void SetObjectTransform(EngineParts* parts, int32_t x, int32_t y, int32_t z, int a1, int a2,
                        int a3);

// The material table: the texture (in the filler's format) of material number n.
void SetMaterialTexture(int n, const uint8_t* texture);
const uint8_t* GetMaterialTexture(int n);

// Called for every part the engine transforms (part 1 on), with the part's record and record 1,
// before the part's own angles turn its matrix: the debris of an explosion moves parts here.
using PartMotionHook = void (*)(void* context, int part, PartRecord* record,
                                const PartRecord& root);
void SetPartMotionHook(PartMotionHook hook, void* context);

// Transforms, projects and sorts the model and writes its polygons into `buffer` (kPolygonBuffer
// words, filled with 0xFF beforehand) and the buckets; answers the words written. The model's
// materials are the table entries from `texture_base` on.
size_t RenderModel(const PPPModelHeader& model, EngineParts* parts, uint32_t* buffer,
                   int texture_base);
// Fills the bucketed polygons, far buckets first, into the filler's surface.
void FlushPolygons();
