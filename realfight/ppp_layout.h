// The layout of a PPP model file, shared by the viewer's reader and the sample-data generator:
// a little-endian image of 16-bit words whose header gives byte offsets of a vertex table, a
// part hierarchy and a polygon texture table.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ppp {

// Header words (byte offsets from the start of the file).
constexpr size_t kFirstWord = 0;
constexpr size_t kVertexTotal = 2;  // replaced at load by the sum of the parts' vertex counts
constexpr size_t kVertexTable = 4;
constexpr size_t kVertexCount = 6;
constexpr size_t kSecondTable = 8;  // kept, not used by the viewer
constexpr size_t kSecondCount = 10;
constexpr size_t kPartTable = 12;
constexpr size_t kThirdTable = 14;  // kept, not used by the viewer
constexpr size_t kPolygonTextureTable = 16;
constexpr size_t kHeaderBytes = 18;

// A vertex: x, y, z, signed 16-bit model units (y grows downwards, as on the screen).
constexpr size_t kVertexBytes = 6;

// A part of the hierarchy, 16 bytes.
constexpr size_t kPartParent = 0;   // parent part index; kPartTableEnd here ends the table
constexpr size_t kPartOffsetX = 2;  // offset from the parent, signed
constexpr size_t kPartOffsetY = 4;
constexpr size_t kPartOffsetZ = 6;
constexpr size_t kPartVertexCount = 8;
constexpr size_t kPartPolygonData = 10;  // byte offset of the part's polygon data
constexpr size_t kPartPolygonCount = 12;
constexpr size_t kPartSpare = 14;
constexpr size_t kPartBytes = 16;
constexpr int16_t kPartTableEnd = -32768;
// After the end word: one word per part, the polygon number of the part's first polygon.

// A polygon of a part's data: a header word (bits 0-2 the vertex count, bits 3-15 the polygon
// number relative to the part's first), then that many vertex indices into the whole model's
// vertex sequence.
constexpr uint16_t kPolygonCountMask = 7;
constexpr int kPolygonNumberShift = 3;
constexpr uint16_t PolygonHeader(int vertex_count, int relative_number) {
  return static_cast<uint16_t>((relative_number << kPolygonNumberShift) |
                               (vertex_count & kPolygonCountMask));
}

// The polygon texture table: one word per polygon number, the byte offset of its texture
// record: a material word (the texture's number in the model's list) and then one 32-bit entry
// per vertex, u in the low and v in the high 16 bits. A polygon whose first three entries are
// one value c below 256 is flat, in palette colour c.
constexpr size_t kTextureRecordUvs = 2;
constexpr size_t kUvBytes = 4;

// Little-endian words of an image (any alignment).
inline uint16_t U16(const uint8_t* image, size_t offset) {
  return static_cast<uint16_t>(image[offset] | (image[offset + 1] << 8));
}
inline int16_t I16(const uint8_t* image, size_t offset) {
  return static_cast<int16_t>(U16(image, offset));
}
inline uint32_t U32(const uint8_t* image, size_t offset) {
  return U16(image, offset) | (static_cast<uint32_t>(U16(image, offset + 2)) << 16);
}

}  // namespace ppp
