// The resource store.
#include "platform/win/resources.h"

#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "platform/cp932.h"

namespace win {
namespace {

// The address of one of these is the Hrsrc handle: FindResource casts it out, LoadResource and
// SizeofResource cast it back.
struct RawResource {
  ResourceType type;
  int id;
  std::vector<uint8_t> bytes;
};

// Raw resources are keyed by (type, id), so an icon and a cursor may share an id, and the ids of
// one type sit together in ascending order, which ProgramIconId needs.
struct Store {
  std::map<int, DialogTemplate> dialogs;
  std::map<int, MenuTemplate> menus;
  std::map<int, std::vector<Accel>> accels;
  std::map<int, std::string> strings;
  // Raw resources keep their address for as long as the store lives (LockResource pointers).
  std::map<std::pair<int, int>, std::unique_ptr<RawResource>> raw;
};

// Built on the first call, so registering works however early in start-up it happens.
Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

// Registering an id again replaces what it held, here and in the other tables.
void RegisterDialogTemplate(int id, DialogTemplate dialog) {
  TheStore().dialogs[id] = std::move(dialog);
}
void RegisterMenuTemplate(int id, MenuTemplate menu) { TheStore().menus[id] = std::move(menu); }
void RegisterAcceleratorTable(int id, std::vector<Accel> table) {
  TheStore().accels[id] = std::move(table);
}
void RegisterString(int id, std::string cp932_text) {
  TheStore().strings[id] = std::move(cp932_text);
}

void RegisterResourceData(ResourceType type, int id, std::vector<uint8_t> bytes) {
  auto& slot = TheStore().raw[{static_cast<int>(type), id}];
  // An existing entry is refilled in place, so its Hrsrc stays good; a data pointer taken from
  // LoadResource before that belongs to the old bytes.
  if (slot)
    slot->bytes = std::move(bytes);
  else
    slot = std::make_unique<RawResource>(RawResource{type, id, std::move(bytes)});
}

// Ends the life of every pointer and handle the Find functions gave out.
void ClearResources() {
  Store& s = TheStore();
  s.dialogs.clear();
  s.menus.clear();
  s.accels.clear();
  s.strings.clear();
  s.raw.clear();
}

// The pointer leads into the map itself; adding other ids does not move it.
const DialogTemplate* FindDialogTemplate(int id) {
  auto& m = TheStore().dialogs;
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

const MenuTemplate* FindMenuTemplate(int id) {
  auto& m = TheStore().menus;
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

const std::vector<Accel>* FindAcceleratorTable(int id) {
  auto& m = TheStore().accels;
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

const std::vector<uint8_t>* FindResourceData(ResourceType type, int id) {
  auto& m = TheStore().raw;
  auto it = m.find({static_cast<int>(type), id});
  return it == m.end() ? nullptr : &it->second->bytes;
}

int ProgramIconId() {
  auto& m = TheStore().raw;
  const int icon = static_cast<int>(ResourceType::kIcon);
  // The smallest possible id makes this land on the first icon. Without icons it lands on a later
  // type or the end, hence the type check below.
  auto it = m.lower_bound({icon, std::numeric_limits<int>::min()});
  return it != m.end() && it->first.first == icon ? it->first.second : 0;
}

Hrsrc FindResource(Hinstance, int id, ResourceType type) {
  auto& m = TheStore().raw;
  auto it = m.find({static_cast<int>(type), id});
  return it == m.end() ? nullptr : reinterpret_cast<Hrsrc>(it->second.get());
}

Hglobal LoadResource(Hinstance, Hrsrc resource) {
  if (!resource) return nullptr;
  return reinterpret_cast<const RawResource*>(resource)->bytes.data();
}

const void* LockResource(Hglobal data) { return data; }

uint32_t SizeofResource(Hinstance, Hrsrc resource) {
  if (!resource) return 0;
  return static_cast<uint32_t>(reinterpret_cast<const RawResource*>(resource)->bytes.size());
}

int LoadString(Hinstance, int id, char* buffer, int max_count) {
  if (!buffer || max_count <= 0) return 0;
  buffer[0] = 0;
  auto& m = TheStore().strings;
  auto it = m.find(id);
  if (it == m.end()) return 0;
  // One byte is kept for the terminator. With max_count 4, two double-byte characters have 3 bytes
  // of room, so only the first is copied and the answer is 2.
  size_t n = plat::Cp932CutLength(it->second, static_cast<size_t>(max_count - 1));
  std::memcpy(buffer, it->second.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

namespace {
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// On failure `out` is left as it was.
bool DecodeCursorResource(const std::vector<uint8_t>& bytes, CursorImage* out) {
  constexpr size_t kHotSpot = 4, kHeader = 40, kTable = 256 * 4;
  if (out == nullptr || bytes.size() < kHotSpot + kHeader + kTable) return false;
  const uint8_t* h = bytes.data() + kHotSpot;
  const int32_t width = static_cast<int32_t>(Le32(h + 4));
  const int32_t doubled = static_cast<int32_t>(Le32(h + 8));
  // Only an uncompressed picture with the plain 40-byte header passes.
  if (Le32(h) != kHeader || Le16(h + 14) != 8 || Le32(h + 16) != 0) return false;
  // Bounding both sizes here keeps the stride and length sums below small.
  if (width <= 0 || width > 256 || doubled <= 0 || doubled % 2 != 0 || doubled / 2 > 256)
    return false;
  const int32_t height = doubled / 2;
  // Rows are padded to 4 bytes: a width of 33 gives 36 colour bytes and 8 mask bytes.
  const size_t color_stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
  const size_t mask_stride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const uint8_t* table = h + kHeader;
  const uint8_t* colors = table + kTable;
  const uint8_t* mask = colors + color_stride * height;
  // The first length check covered only the header and colour table; this one covers the pixels
  // read in the loop.
  if (bytes.size() < kHotSpot + kHeader + kTable + (color_stride + mask_stride) * height)
    return false;
  const int hot_x = Le16(bytes.data()), hot_y = Le16(bytes.data() + 2);
  if (hot_x >= width || hot_y >= height) return false;
  CursorImage image;
  image.width = width;
  image.height = height;
  image.hot_x = hot_x;
  image.hot_y = hot_y;
  image.argb.resize(static_cast<size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y) {
    const int32_t row = height - 1 - y;  // bottom-up
    for (int32_t x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted by 5.
      const bool screen = (mask[row * mask_stride + x / 8] >> (7 - x % 8)) & 1;
      // Table entries are four bytes in the order blue, green, red, unused.
      const uint8_t* q = table + 4 * colors[row * color_stride + x];
      image.argb[static_cast<size_t>(y) * width + x] =
          screen ? 0u : 0xFF000000u | (uint32_t{q[2]} << 16) | (uint32_t{q[1]} << 8) | q[0];
    }
  }
  *out = std::move(image);
  return true;
}

int CursorResourceId(Hcursor cursor) {
  const auto v = reinterpret_cast<uintptr_t>(cursor);
  // The base itself is excluded, as id 0 means no resource: 0x40005 gives 5, 0x40000 gives 0.
  return v > static_cast<uintptr_t>(kResourceCursorBase) &&
                 v < static_cast<uintptr_t>(kResourceCursorBase) + 0x10000
             ? static_cast<int>(v - kResourceCursorBase)
             : 0;
}

}  // namespace win
