// Binding a PPP model image for the engine. A model file is outside input: every offset, count,
// parent, vertex index, polygon number and material is checked here once, so that the engine
// reads nothing outside the image and writes nothing outside its fixed arrays when it draws.
#include <cstring>

#include "realfight/engine3d.h"
#include "realfight/ppp_layout.h"

namespace {

bool Fits(uint32_t size, size_t offset, size_t bytes) {
  return offset <= size && bytes <= size - offset;
}

// The polygons of one part: each header and its indices inside the image, each index a vertex
// of the model, each drawable polygon's texture record inside the image with a known material.
bool CheckPartPolygons(const uint8_t* img, uint32_t size, const PPPModelHeader& h, size_t data,
                       int count, int first_polygon, int texture_count) {
  size_t at = data;
  for (int j = 0; j < count; ++j) {
    if (!Fits(size, at, 2)) return false;
    const uint16_t header = ppp::U16(img, at);
    const int n = header & ppp::kPolygonCountMask;
    if (!Fits(size, at + 2, static_cast<size_t>(n) * 2)) return false;
    for (int i = 0; i < n; ++i)
      if (ppp::U16(img, at + 2 + static_cast<size_t>(i) * 2) >= h.vertex_total) return false;
    at += 2 + static_cast<size_t>(n) * 2;
    if (n < 3) continue;  // left out when drawing
    const size_t number = static_cast<size_t>(first_polygon) + (header >> ppp::kPolygonNumberShift);
    if (!Fits(size, h.polygon_texture_table + number * 2, 2)) return false;
    const size_t record = ppp::U16(img, h.polygon_texture_table + number * 2) & ~size_t{1};
    if (!Fits(size, record, ppp::kTextureRecordUvs + static_cast<size_t>(n) * ppp::kUvBytes))
      return false;
    if (ppp::U16(img, record) >= texture_count) return false;
  }
  return true;
}

bool Bind(const uint8_t* img, uint32_t size, PPPModelHeader* h, int texture_count) {
  if (img == nullptr || size < ppp::kHeaderBytes) return false;
  h->image = img;
  h->size = size;
  h->first_word = ppp::U16(img, ppp::kFirstWord);
  h->vertex_table = ppp::U16(img, ppp::kVertexTable) & ~1u;
  h->vertex_count = ppp::U16(img, ppp::kVertexCount);
  h->second_table = ppp::U16(img, ppp::kSecondTable) & ~1u;
  h->second_count = ppp::U16(img, ppp::kSecondCount);
  h->part_table = ppp::U16(img, ppp::kPartTable) & ~1u;
  h->third_table = ppp::U16(img, ppp::kThirdTable) & ~1u;
  h->polygon_texture_table = ppp::U16(img, ppp::kPolygonTextureTable) & ~1u;
  if (!Fits(size, h->vertex_table, static_cast<size_t>(h->vertex_count) * ppp::kVertexBytes))
    return false;
  // The part table up to its end word: parents come before their children.
  int parts = 0;
  int64_t vertices = 0;
  for (;; ++parts) {
    const size_t at = h->part_table + static_cast<size_t>(parts) * ppp::kPartBytes;
    if (!Fits(size, at, 2)) return false;
    const int16_t parent = ppp::I16(img, at + ppp::kPartParent);
    if (parent == ppp::kPartTableEnd) break;
    if (parts >= kMaxParts || !Fits(size, at, ppp::kPartBytes)) return false;
    if (parts > 0 && (parent < 0 || parent >= parts)) return false;
    vertices += ppp::U16(img, at + ppp::kPartVertexCount);
  }
  if (parts < 1 || vertices > h->vertex_count || vertices > kMaxModelVertices) return false;
  h->part_count = parts;
  h->vertex_total = static_cast<int32_t>(vertices);
  h->first_polygon_table = h->part_table + static_cast<uint32_t>(parts) * ppp::kPartBytes + 2;
  if (!Fits(size, h->first_polygon_table, static_cast<size_t>(parts) * 2)) return false;
  for (int k = 1; k < parts; ++k) {
    const size_t at = h->part_table + static_cast<size_t>(k) * ppp::kPartBytes;
    const size_t data = ppp::U16(img, at + ppp::kPartPolygonData) & ~size_t{1};
    const int count = ppp::U16(img, at + ppp::kPartPolygonCount);
    const int first = ppp::U16(img, h->first_polygon_table + static_cast<size_t>(k) * 2);
    if (!CheckPartPolygons(img, size, *h, data, count, first, texture_count)) return false;
  }
  return true;
}

}  // namespace

bool BindPPPModel(const uint8_t* image, uint32_t size, PPPModelHeader* header, int texture_count) {
  *header = PPPModelHeader{};
  if (Bind(image, size, header, texture_count)) return true;
  *header = PPPModelHeader{};
  return false;
}
