// Nearest-colour matching with small caches keyed by table contents, so that copies between
// pictures of the same colour table never search, and other tables search once.
#include "platform/gdi/color_match.h"

#include <cstring>
#include <list>
#include <memory>
#include <unordered_map>

namespace gdi::detail {
namespace {

// Turns colours into the pixel values a surface stores, and back. Palette lookups go through two
// lists: one remembers colour-to-index answers for each table, the other a finished 256-entry map
// for each pair of tables. IndexMap fills a new map through MatchIndex, which falls back to the
// linear search in NearestIndex. Both lists hold at most kCachedTables entries, keep the latest
// used at the front and drop the one at the back.
constexpr size_t kCachedTables = 8;

struct TableMatcher {
  std::array<RgbQuad, 256> table{};
  int count = 0;
  // Keyed by 0x00RRGGBB and valid for this table and count alone. Both are copies, so a surface
  // whose colours change simply matches another entry.
  std::unordered_map<uint32_t, uint8_t> nearest;
};

struct PairMap {
  std::array<RgbQuad, 256> source{};
  std::array<RgbQuad, 256> destination{};
  std::array<uint8_t, 256> map{};
};

// Compares raw bytes, the reserved byte included, so tables that differ only there get separate
// cache entries.
bool SameTable(const std::array<RgbQuad, 256>& a, const std::array<RgbQuad, 256>& b, int count) {
  return std::memcmp(a.data(), b.data(), sizeof(RgbQuad) * static_cast<size_t>(count)) == 0;
}

// Colours compare on red, green and blue; the reserved byte does not count.
bool SameColours(const std::array<RgbQuad, 256>& a, const std::array<RgbQuad, 256>& b) {
  for (size_t i = 0; i < 256; ++i) {
    if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue) return false;
  }
  return true;
}

template <typename T>
void MoveToFront(std::list<T>& list, typename std::list<T>::iterator it) {
  // Splicing relinks the node without copying it, so iterators and pointers into the entry stay
  // valid.
  if (it != list.begin()) list.splice(list.begin(), list, it);
}

std::list<TableMatcher>& Matchers() {
  static auto* matchers = new std::list<TableMatcher>();
  return *matchers;
}

std::list<PairMap>& PairMaps() {
  static auto* maps = new std::list<PairMap>();
  return *maps;
}

}  // namespace

uint8_t NearestIndex(const RgbQuad* table, int count, uint32_t xrgb) {
  int r = static_cast<int>((xrgb >> 16) & 0xFF);
  int g = static_cast<int>((xrgb >> 8) & 0xFF);
  int b = static_cast<int>(xrgb & 0xFF);
  int best = 0;
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
  // taken.
  int best_distance = 1 << 30;
  for (int i = 0; i < count; ++i) {
    int dr = table[i].red - r;
    int dg = table[i].green - g;
    int db = table[i].blue - b;
    int d = dr * dr + dg * dg + db * db;
    // Strictly less keeps the lowest index on a tie. With black at 0 and white at 1, 0x808080 is
    // 49152 from black and 48387 from white, so 1 wins.
    if (d < best_distance) {
      best_distance = d;
      best = i;
      if (d == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

uint8_t MatchIndex(const Surface& surface, uint32_t xrgb) {
  int count = surface.color_count();
  if (count == 0) return 0;
  auto& matchers = Matchers();
  auto it = matchers.begin();
  for (; it != matchers.end(); ++it) {
    if (it->count == count && SameTable(it->table, surface.colors(), count)) break;
  }
  if (it == matchers.end()) {
    if (matchers.size() >= kCachedTables) matchers.pop_back();
    matchers.emplace_front();
    it = matchers.begin();
    it->table = surface.colors();
    it->count = count;
  } else {
    MoveToFront(matchers, it);
    it = matchers.begin();
  }
  auto found = it->nearest.find(xrgb);
  if (found != it->nearest.end()) return found->second;
  // Bounds the memory spent on pictures with many colours; the answers are dropped all at once and
  // found again on demand.
  if (it->nearest.size() > 65536) it->nearest.clear();
  uint8_t index = NearestIndex(surface.colors().data(), count, xrgb);
  it->nearest.emplace(xrgb, index);
  return index;
}

uint32_t ColorToValue(const Surface& surface, ColorRef color) {
  uint32_t xrgb = XrgbOf(color);
  switch (surface.format()) {
    case PixelFormat::kXrgb32:
      return xrgb;
    case PixelFormat::kIndexed8:
      return MatchIndex(surface, xrgb);
    case PixelFormat::kMono1:
      // Searches exactly two entries, whatever color_count says, and bypasses the matcher cache.
      return NearestIndex(surface.colors().data(), 2, xrgb);
    case PixelFormat::kRgb565:
      return Rgb565(xrgb);
    case PixelFormat::kRgb24:
      return xrgb;
  }
  return 0;
}

uint32_t ValueToXrgb(const Surface& surface, uint32_t value) {
  switch (surface.format()) {
    case PixelFormat::kXrgb32:
      return value & 0xFFFFFF;
    case PixelFormat::kIndexed8:
      return XrgbOf(surface.colors()[value & 0xFF]);
    case PixelFormat::kMono1:
      return XrgbOf(surface.colors()[value & 1]);
    case PixelFormat::kRgb565:
      return Xrgb565(value);
    case PixelFormat::kRgb24:
      return value & 0xFFFFFF;
  }
  return 0;
}

const std::array<uint8_t, 256>* IndexMap(const Surface& source, const Surface& destination) {
  if (SameColours(source.colors(), destination.colors())) return nullptr;
  auto& maps = PairMaps();
  for (auto it = maps.begin(); it != maps.end(); ++it) {
    if (SameTable(it->source, source.colors(), 256) &&
        SameTable(it->destination, destination.colors(), 256)) {
      MoveToFront(maps, it);
      // Points into the cached entry, so it holds only until later calls with other pairs push
      // that entry off the list.
      return &maps.front().map;
    }
  }
  if (maps.size() >= kCachedTables) maps.pop_back();
  maps.emplace_front();
  PairMap& m = maps.front();
  m.source = source.colors();
  m.destination = destination.colors();
  for (size_t i = 0; i < 256; ++i) m.map[i] = MatchIndex(destination, XrgbOf(source.colors()[i]));
  return &m.map;
}

}  // namespace gdi::detail
