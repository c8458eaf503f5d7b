// Writing PPP model images with the viewer's own layout (realfight/ppp_layout.h): parts with
// their vertices and polygons, each polygon textured (u, v per vertex) or flat in one palette
// colour. Header-only, so that the tests build their models with it too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "realfight/ppp_layout.h"

namespace ppp {

class ModelWriter {
 public:
  struct Uv {
    int u = 0, v = 0;
  };

  // A part hanging from `parent` (-1 only for part 0, the root) at the offset; answers its number.
  int AddPart(int parent, int ox, int oy, int oz) {
    parts_.push_back(Part{parent, ox, oy, oz, {}, {}});
    return static_cast<int>(parts_.size()) - 1;
  }
  // A vertex of the part; answers its number within the part.
  int AddVertex(int part, int x, int y, int z) {
    parts_[static_cast<size_t>(part)].vertices.push_back({x, y, z});
    return static_cast<int>(parts_[static_cast<size_t>(part)].vertices.size()) - 1;
  }
  // A textured polygon of the part's vertices (clockwise on the screen when it faces the camera).
  void AddPolygon(int part, std::vector<int> vertices, int material, std::vector<Uv> uvs) {
    parts_[static_cast<size_t>(part)].polygons.push_back(
        {std::move(vertices), material, std::move(uvs)});
  }
  // A flat polygon in palette colour `color`.
  void AddFlatPolygon(int part, std::vector<int> vertices, int material, int color) {
    std::vector<Uv> uvs(vertices.size(), Uv{color & 255, 0});
    AddPolygon(part, std::move(vertices), material, std::move(uvs));
  }
  // A box of the part from (x0, y0, z0) to (x1, y1, z1), its faces wound to face outwards, in the
  // order front (-z), back (+z), left (-x), right (+x), top (-y), bottom (+y): a face colour of 0
  // to 255 is flat, -1 maps the texture's (u0, v0)-(u1, v1) over the face.
  void AddBox(int part, int x0, int y0, int z0, int x1, int y1, int z1, int material,
              const int (&colors)[6], Uv uv0 = {0, 0}, Uv uv1 = {255, 255}) {
    int v[8];
    for (int i = 0; i < 8; ++i)
      v[i] = AddVertex(part, (i & 1) ? x1 : x0, (i & 2) ? y1 : y0, (i & 4) ? z1 : z0);
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4},
                                         {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}};
    for (int f = 0; f < 6; ++f) {
      std::vector<int> face = {v[kFaces[f][0]], v[kFaces[f][1]], v[kFaces[f][2]], v[kFaces[f][3]]};
      if (colors[f] >= 0)
        AddFlatPolygon(part, face, material, colors[f]);
      else
        AddPolygon(part, face, material,
                   {{uv0.u, uv0.v}, {uv1.u, uv0.v}, {uv1.u, uv1.v}, {uv0.u, uv1.v}});
    }
  }

  // The file image.
  std::vector<uint8_t> Image() const {
    std::vector<uint8_t> out(kHeaderBytes, 0);
    size_t vertex_count = 0;
    for (const Part& p : parts_) vertex_count += p.vertices.size();
    const size_t vertex_table = out.size();
    std::vector<size_t> first_vertex;
    for (const Part& p : parts_) {
      first_vertex.push_back((out.size() - vertex_table) / kVertexBytes);
      for (const Vertex& v : p.vertices) {
        Put(out, v.x);
        Put(out, v.y);
        Put(out, v.z);
      }
    }
    const size_t part_table = out.size();
    out.resize(out.size() + parts_.size() * kPartBytes, 0);
    Put(out, kPartTableEnd);
    const size_t first_polygon_table = out.size();
    int polygon_number = 0;
    for (const Part& p : parts_) {
      Put(out, polygon_number);
      polygon_number += static_cast<int>(p.polygons.size());
    }
    std::vector<size_t> polygon_data;
    for (size_t k = 0; k < parts_.size(); ++k) {
      polygon_data.push_back(out.size());
      for (size_t j = 0; j < parts_[k].polygons.size(); ++j) {
        const Polygon& g = parts_[k].polygons[j];
        Put(out, PolygonHeader(static_cast<int>(g.vertices.size()), static_cast<int>(j)));
        for (int v : g.vertices) Put(out, static_cast<int>(first_vertex[k]) + v);
      }
    }
    const size_t texture_table = out.size();
    out.resize(out.size() + static_cast<size_t>(polygon_number) * 2, 0);
    int number = 0;
    for (const Part& p : parts_) {
      for (const Polygon& g : p.polygons) {
        Set(out, texture_table + static_cast<size_t>(number++) * 2, static_cast<int>(out.size()));
        Put(out, g.material);
        for (const Uv& uv : g.uvs) {
          Put(out, uv.u);
          Put(out, uv.v);
        }
      }
    }
    for (size_t k = 0; k < parts_.size(); ++k) {
      const Part& p = parts_[k];
      const size_t at = part_table + k * kPartBytes;
      Set(out, at + kPartParent, p.parent < 0 ? 0 : p.parent);
      Set(out, at + kPartOffsetX, p.ox);
      Set(out, at + kPartOffsetY, p.oy);
      Set(out, at + kPartOffsetZ, p.oz);
      Set(out, at + kPartVertexCount, static_cast<int>(p.vertices.size()));
      Set(out, at + kPartPolygonData, static_cast<int>(polygon_data[k]));
      Set(out, at + kPartPolygonCount, static_cast<int>(p.polygons.size()));
    }
    Set(out, kFirstWord, 0x5050);  // "PP"
    Set(out, kVertexTotal, static_cast<int>(vertex_count));
    Set(out, kVertexTable, static_cast<int>(vertex_table));
    Set(out, kVertexCount, static_cast<int>(vertex_count));
    Set(out, kSecondTable, static_cast<int>(first_polygon_table));
    Set(out, kSecondCount, 0);
    Set(out, kPartTable, static_cast<int>(part_table));
    Set(out, kThirdTable, static_cast<int>(first_polygon_table));
    Set(out, kPolygonTextureTable, static_cast<int>(texture_table));
    if (out.size() > 0xFFFF)
      std::fprintf(stderr, "ppp: a model image past 64 KB cannot be addressed\n");
    return out;
  }

 private:
  struct Vertex {
    int x, y, z;
  };
  struct Polygon {
    std::vector<int> vertices;
    int material;
    std::vector<Uv> uvs;
  };
  struct Part {
    int parent, ox, oy, oz;
    std::vector<Vertex> vertices;
    std::vector<Polygon> polygons;
  };

  static void Put(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  static void Set(std::vector<uint8_t>& out, size_t at, int v) {
    out[at] = static_cast<uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }

  std::vector<Part> parts_;
};

}  // namespace ppp
