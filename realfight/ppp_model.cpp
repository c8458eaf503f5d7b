// Loading PPP models and their textures into the model slots.
//
// Model files, texture lists and texture pictures are outside input: sizes are checked before
// anything is allocated, the texture list's counts and names against the fixed arrays, the
// pictures with the checked picture reader, and the model image against the engine's arrays when
// it is bound. A model that fails any of it falls back to the fallback model with its box.
#include "realfight/ppp_model.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/settings.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "model/data_file.h"
#include "platform/os/file.h"
#include "realfight/display_layer.h"
#include "realfight/frame_step.h"
#include "realfight/polygon_fill.h"
#include "realfight/realfight_report.h"
#include "realfight/table_lines.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"

namespace {

// The two limits bound what a file can make the loader allocate: 1 MiB for a model image, and 4096
// by 4096 bytes, 16 MiB, for a picture, so the 32-bit size product in ReadTexturePicture cannot
// overflow.
constexpr uint32_t kMaxModelBytes = 1u << 20;
constexpr int32_t kMaxTextureSide = 4096;

// Each slot owns its image and texture buffers, while the material table only borrows the texture
// pointers; ResetModelSlot therefore has to run before a slot's textures go.
PPPModel g_slots[kModelSlots];
ModelIndexRecord g_index[kModelSlots];
// Set after a successful load through LoadUnitModel, projectiles included; it takes the requested
// number even when the fallback model was loaded in its place.
int g_loaded_model = 0;

// The folder of a path (up to and including its last backslash).
std::string FolderOf(const std::string& path) {
  const size_t at = path.find_last_of("\\/");
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

// The texture list beside the model: the path with its extension replaced by "fil".
std::string TextureListPath(const char* model_path) {
  std::string p = model_path;
  // A dot counts as the extension's only after the last slash: ppp\003\out.ppp becomes
  // ppp\003\out.fil, while a.b\out has none and becomes a.b\out.fil.
  const size_t dot = p.find_last_of('.');
  const size_t slash = p.find_last_of("\\/");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    p.resize(dot + 1);
  else
    p += '.';
  return p + "fil";
}

// Reads the texture names of the list; false for a list that cannot be read, holds a count
// past 40, a line past 79 characters or a name past 15.
bool ReadTextureList(const std::string& path, std::vector<std::string>* names) {
  names->clear();
  table_lines::TableFile file(path.c_str(), 4096);
  if (file.status() != table_lines::TableFile::Status::kOk) return false;
  std::string line;
  if (!file.NextLine(&line)) return true;
  const int count = table_lines::ParseNumber(line);
  if (count < 0 || count > kMaxSlotTextures) return false;
  while (static_cast<int>(names->size()) < count && file.NextLine(&line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    if (line.size() > kTextureListLineChars) return false;
    const size_t slash = line.find_last_of('\\');
    std::string name = slash == std::string::npos ? line : line.substr(slash + 1);
    if (name.empty() || name.size() > kMaxTextureNameChars) return false;
    names->push_back(name);
  }
  return static_cast<int>(names->size()) == count;
}

// Reads an 8-bit texture picture into the 256 x 256 work texture; false (after its report) for a
// picture that is missing, no 8-bit BMP, or shorter than its rows.
bool ReadTexturePicture(char* path, uint8_t* work) {
  os::FileHandle file = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) {
    ReportRealFightError("Can't Open", path);
    return false;
  }
  std::unique_ptr<gdi::BitmapInfo> header = ReadDibHeader(file);
  const gdi::BitmapInfoHeader* h = header ? &header->bmiHeader : nullptr;
  // A negative height, which marks a BMP stored top row first, is refused too, because
  // FlipTextureRows counts on bottom-up rows.
  const bool usable = h != nullptr && h->biBitCount == 8 && h->biPlanes == 1 &&
                      h->biCompression == 0 && h->biWidth > 0 && h->biWidth <= kMaxTextureSide &&
                      h->biHeight > 0 && h->biHeight <= kMaxTextureSide;
  if (!usable) {
    os::CloseHandle(file);
    ReportRealFightError("GetBMpInfoError", path);
    return false;
  }
  // BMP rows are padded to a multiple of 4 bytes: a width of 13 gives a stride of 16, a width of
  // 16 stays 16.
  const int stride = (h->biWidth + 3) & ~3;
  const uint32_t bytes = static_cast<uint32_t>(stride) * static_cast<uint32_t>(h->biHeight);
  std::vector<uint8_t> bits(bytes);
  // A progress line, although it goes through the error reporter; in error mode 1 it comes up as a
  // box.
  ReportRealFightError(path, " Read");
  uint32_t done = 0;
  const bool read = os::ReadFile(file, bits.data(), bytes, &done) && done == bytes;
  os::CloseHandle(file);
  if (!read) {
    ReportRealFightError("can't read", path);
    return false;
  }
  FlipTextureRows(bits.data(), h->biWidth, h->biHeight, stride, work);
  return true;
}

bool LoadTextures(const std::string& list_path, PPPModel* slot) {
  std::vector<std::string> names;
  if (!ReadTextureList(list_path, &names)) {
    ReportRealFightError("CreateFilTexture", list_path.c_str());
    ReportRealFightError("CreatePPPObject", "CreateFilTexture");
    return false;
  }
  if (names.empty()) {
    ReportRealFightError("テクスチャがない", list_path.c_str());
    ReportRealFightError("CreateFilTexture", list_path.c_str());
    ReportRealFightError("CreatePPPObject", "CreateFilTexture");
    return false;
  }
  const std::string folder = FolderOf(list_path);
  // One work texture serves all pictures, since FlipTextureRows clears it before each copy and
  // ConvertTexture's result goes to the texture's own buffer.
  std::vector<uint8_t> work(kTextureSize * kTextureSize);
  for (size_t i = 0; i < names.size(); ++i) {
    char path[kPathBytes];
    const std::string full = folder + names[i];
    if (full.size() >= sizeof path) return false;
    std::memcpy(path, full.c_str(), full.size() + 1);
    // A picture that is not there under its listed name is tried once more with the swapped
    // extension; path must be writable for this.
    if (!FileExists(path)) SwapMediaExtension(0, path);
    auto texture = std::make_unique<uint8_t[]>(kTextureBytes);
    if (!ReadTexturePicture(path, work.data())) {
      ReportRealFightError("LoadFilBmp memory empty", list_path.c_str());
      ReportRealFightError("CreatePPPObject", "CreateFilTexture");
      return false;
    }
    ConvertTexture(work.data(), texture.get());
    slot->textures[i] = std::move(texture);
    // Counted one at a time, so that after a failure part-way ResetModelSlot goes over just the
    // textures loaded so far.
    slot->texture_count = static_cast<int32_t>(i + 1);
  }
  return true;
}

}  // namespace

// A slot number outside 0 to 7 falls to slot 0 here and in GetSlotIndexRecord, so a wrong number
// reaches the first slot's data instead of memory outside the arrays.
PPPModel& GetModelSlot(int slot) { return g_slots[slot >= 0 && slot < kModelSlots ? slot : 0]; }
ModelIndexRecord& GetSlotIndexRecord(int slot) {
  return g_index[slot >= 0 && slot < kModelSlots ? slot : 0];
}

int BuildRealPath(const char* name, char* out) {
  const std::string path = std::string(GetRealFolder()) + (name ? name : "");
  // One byte is kept for the closing zero; a longer path leaves out empty while the result stays
  // 1, so a caller has to look at the text.
  if (path.size() >= kPathBytes) {
    out[0] = 0;
    return 1;
  }
  std::memcpy(out, path.c_str(), path.size() + 1);
  return 1;
}

// Needs texture_base and texture_count as they were when the textures were registered; it zeroes
// both, so a second call does nothing more.
void ResetModelSlot(PPPModel* slot) {
  // The textures' material entries would point at freed memory.
  for (int i = 0; i < slot->texture_count; ++i) SetMaterialTexture(slot->texture_base + i, nullptr);
  *slot = PPPModel{};
}

int FreePPPObject(PPPModel* slot) {
  if (slot == nullptr) return 0;
  const int had = slot->texture_count;
  ResetModelSlot(slot);
  return had == 0 ? -1 : 0;
}

void FlipTextureRows(const uint8_t* bits, int width, int height, int stride, uint8_t* texture) {
  std::memset(texture, 0, kTextureSize * kTextureSize);
  const int h = height < kTextureSize ? height : kTextureSize;
  const int w = width < kTextureSize ? width : kTextureSize;
  // With 300 rows h is 256: texture row 0 comes from file row 255 and row 255 from file row 0, and
  // file rows 256 to 299, the picture's top, are not copied.
  for (int i = 0; i < h; ++i)
    std::memcpy(texture + static_cast<size_t>(i) * kTextureSize,
                bits + static_cast<size_t>(h - 1 - i) * stride, static_cast<size_t>(w));
}

// Takes the steps in a fixed order: clear the slot, read the image, load the textures, enter them
// in the material table, bind the image. A failure after the image is allocated resets the slot,
// so what is left owns no memory and can take another load.
int CreatePPPObject(int slot_number, const char* path, PPPModel* slot, int texture_base) {
  ResetModelSlot(slot);
  slot->model_number = slot_number;
  slot->texture_base = texture_base;
  os::FileHandle file = os::CreateFile(path ? path : "", os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) {
    ReportRealFightError("GetFileSize", path);
    ReportRealFightError("FileNitFound in CreatePPPObject", path);
    return 0;
  }
  const uint32_t size = os::GetFileSize(file);
  if (size == os::kInvalidFileSize || size < 18 || size > kMaxModelBytes) {
    os::CloseHandle(file);
    ReportRealFightError("CreatePPPObject", "MemoryFull");
    return 0;
  }
  slot->image.assign(size, 0);
  uint32_t done = 0;
  const bool read = os::ReadFile(file, slot->image.data(), size, &done) && done == size;
  os::CloseHandle(file);
  if (!read) {
    ResetModelSlot(slot);
    ReportRealFightError("CreatePPPObject", "ReadError");
    return 0;
  }
  if (!LoadTextures(TextureListPath(path), slot)) {
    ResetModelSlot(slot);
    return 0;
  }
  for (int i = 0; i < slot->texture_count; ++i)
    SetMaterialTexture(texture_base + i, slot->textures[i].get());
  // The texture count goes into the bind because the polygons name their textures by number in
  // this model's list.
  if (texture_base < 0 || texture_base + slot->texture_count > kMaxMaterials ||
      !BindPPPModel(slot->image.data(), size, &slot->header, slot->texture_count)) {
    ReportRealFightError("CreatePPPObject", " PPP Data Error");
    ResetModelSlot(slot);
    return 0;
  }
  return 1;
}

int LoadPPPObject(int slot_number, const char* path, PPPModel* slot, int texture_base) {
  EngineParts& parts = GetViewerContext().parts;
  // The part angles belong to the viewer context and not to the slot, so turns left by an earlier
  // model would carry over; records from the eleventh on are not touched.
  for (int k = 0; k < 10 && k < kMaxParts; ++k)
    for (int& a : parts.record[k].angles) a = 0;
  if (CreatePPPObject(slot_number, path, slot, texture_base)) return 1;
  char text[64];
  std::snprintf(text, sizeof text, "%s %3d ",
                "PPPﾌｧｲﾙ Error!!ﾃﾞｰﾀを確認してください Num=", slot_number);
  ShowRealFightErrorBox(text, path);
  char fallback[kPathBytes];
  BuildReakBackPath(kFallbackModel, fallback);
  return CreatePPPObject(slot_number, fallback, slot, texture_base);
}

int LoadUnitModel(ViewerContext& context, int model_number, int slot_number, int texture_base,
                  ModelIndexRecord* record) {
  char index[kPathBytes];
  BuildReakBackPath("index.xxt", index);
  ReadIndexRecord(model_number, index, record);
  ReportRealFightError(record->model_path, " Read");
  PPPModel& slot = GetModelSlot(slot_number);
  FreePPPObject(&slot);
  if (!LoadPPPObject(slot_number, record->model_path, &slot, texture_base)) {
    ReportRealFightMessage("CreatePPPObject Error");
    return 0;
  }
  g_loaded_model = model_number;
  (void)context;
  return 1;
}

int LoadProjectileModel(ViewerContext& context, int type, int slot_number, int texture_base,
                        ModelIndexRecord* record) {
  int listed = 0;
  // The numbers in weponnum.xxt are one higher than the model numbers LoadUnitModel takes: a
  // listed 12 is passed as 11, and a type that is not listed as -1.
  const int model_number = ReadWeaponModelNumber(type < 0 ? 0 : type, &listed) ? listed - 1 : -1;
  return LoadUnitModel(context, model_number, slot_number, texture_base, record);
}

int LoadViewModel(ViewerContext& context, int model_number, int texture_base) {
  SetDrawingEnabled(0);
  // The pixel format has to be known before the load, since the textures are converted to the
  // display format while loading.
  InitPixelFormat(context);
  const int loaded = LoadUnitModel(context, model_number, 0, texture_base, &GetSlotIndexRecord(0));
  SelectSpinList(0);
  return loaded;
}

int GetLoadedModelNumber() { return g_loaded_model; }

void FreeAllModelSlots() {
  for (PPPModel& slot : g_slots) FreePPPObject(&slot);
  for (ModelIndexRecord& record : g_index) record = ModelIndexRecord{};
  g_loaded_model = 0;
}

namespace {
const StateReset kRealfightPppModelReset(ResetStage::kAreas, FreeAllModelSlots);
}  // namespace
