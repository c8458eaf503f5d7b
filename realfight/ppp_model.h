// The viewer's model slots: PPP models with their textures (8-bit BMP pictures named in a ".fil"
// list beside the model, converted to the display format at load), bound for the engine. Slot 0
// holds the first half's unit, 1 its projectile, 2 the second half's unit, 3 its projectile;
// 4 to 7 are not filled by a battle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "realfight/battle_tables.h"
#include "realfight/engine3d.h"

constexpr int kModelSlots = 8;
constexpr int kMaxSlotTextures = 40;
constexpr int kMaxTextureNameChars = 15;
constexpr int kTextureListLineChars = 79;
// The model every failed load falls back to, in the ReakBack folder.
constexpr const char* kFallbackModel = "ppp\\003\\out.ppp";

struct ViewerContext;

struct PPPModel {
  int32_t model_number = 0;
  std::vector<uint8_t> image;
  PPPModelHeader header;
  int32_t texture_base = 0;
  int32_t texture_count = 0;
  std::unique_ptr<uint8_t[]> textures[kMaxSlotTextures];
};

PPPModel& GetModelSlot(int slot);
// The index record read for a slot's model (its spacing, base angles and part spins).
ModelIndexRecord& GetSlotIndexRecord(int slot);

// `name` in the Real folder, into `out` (260 bytes); 1.
int BuildRealPath(const char* name, char* out);

// Loads the model at `path` into the slot; when that fails shows "PPPﾌｧｲﾙ Error!!" in a box and
// loads the fallback model into the same slot instead. 1 when either is loaded.
int LoadPPPObject(int slot_number, const char* path, PPPModel* slot, int texture_base);
// Loads and binds the model with its textures (the material table entries from texture_base on).
int CreatePPPObject(int slot_number, const char* path, PPPModel* slot, int texture_base);
// Frees the image and the textures: 0, -1 when the slot held no textures.
int FreePPPObject(PPPModel* slot);
void ResetModelSlot(PPPModel* slot);
// Copies an 8-bit picture (rows bottom-up, `stride` bytes apart) into a 256 x 256 texture, top
// row first: a larger picture keeps its bottom 256 rows and left 256 columns, a smaller one
// leaves the rest of the texture 0.
void FlipTextureRows(const uint8_t* bits, int width, int height, int stride, uint8_t* texture);

// The unit model of a model number ("index.xxt" record model + 1) into a slot; 0 after
// "CreatePPPObject Error" when neither it nor the fallback could be loaded.
int LoadUnitModel(ViewerContext& context, int model_number, int slot_number, int texture_base,
                  ModelIndexRecord* record);
// The projectile model of a projectile type ("weponnum.xxt", a negative type counting as 0).
int LoadProjectileModel(ViewerContext& context, int type, int slot_number, int texture_base,
                        ModelIndexRecord* record);
// The model view's model into slot 0 (drawing stays disabled for the caller to restore).
int LoadViewModel(ViewerContext& context, int model_number, int texture_base);
// The model number last loaded (the status window shows it).
int GetLoadedModelNumber();
// Frees every slot.
void FreeAllModelSlots();
