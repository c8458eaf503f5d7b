// The resource store.
#include "platform/win/resources.h"

#include <cstring>
#include <map>
#include <memory>

#include "platform/cp932.h"

namespace win {
namespace {

struct RawResource {
  ResourceType type;
  int id;
  std::vector<uint8_t> bytes;
};

struct Store {
  std::map<int, DialogTemplate> dialogs;
  std::map<int, MenuTemplate> menus;
  std::map<int, std::vector<Accel>> accels;
  std::map<int, std::string> strings;
  // Raw resources keep their address for as long as the store lives (LockResource pointers).
  std::map<std::pair<int, int>, std::unique_ptr<RawResource>> raw;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

void RegisterDialogTemplate(int id, DialogTemplate dialog) { TheStore().dialogs[id] = std::move(dialog); }
void RegisterMenuTemplate(int id, MenuTemplate menu) { TheStore().menus[id] = std::move(menu); }
void RegisterAcceleratorTable(int id, std::vector<Accel> table) { TheStore().accels[id] = std::move(table); }
void RegisterString(int id, std::string cp932_text) { TheStore().strings[id] = std::move(cp932_text); }

void RegisterResourceData(ResourceType type, int id, std::vector<uint8_t> bytes) {
  auto& slot = TheStore().raw[{static_cast<int>(type), id}];
  if (slot)
    slot->bytes = std::move(bytes);
  else
    slot = std::make_unique<RawResource>(RawResource{type, id, std::move(bytes)});
}

void ClearResources() {
  Store& s = TheStore();
  s.dialogs.clear();
  s.menus.clear();
  s.accels.clear();
  s.strings.clear();
  s.raw.clear();
}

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
  size_t n = plat::Cp932CutLength(it->second, static_cast<size_t>(max_count - 1));
  std::memcpy(buffer, it->second.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

}  // namespace win
