// One frame of a battle, every tick of the viewer's frame timer: the camera of the frame, every
// object moved to its key, explosions started, the objects ordered far to near, the background,
// each model rendered into the locked back buffer, the sprites of shots and explosions over it,
// and the frame put on screen. When the camera keys or object 0 run out, the half ends.
#pragma once

#include <cstdint>

#include "realfight/scene_building.h"

struct ViewerContext;
struct AnimeRecord;

void StepBattleFrame(ViewerContext& context, int total_objects);
int ApplyCameraKey(int frame, const KeyFrame& key);
// Renders the object's model into the polygon buckets: 0 for an empty object; 1 unless its key
// lies at the hidden point.
int DrawSceneObject(ViewerContext& context, SceneObject* object);
// Draws a cell of an animation at a world position: the next cell, or -1 when it is over.
int DrawAnimeCell(const int32_t* position, int cell, const AnimeRecord& anime, int sound_slot,
                  int stamp_cell);
// The part-spin list of this slot's unit model is used from now on (0 in the first half, 2 in
// the second, 0 in the model view).
void SelectSpinList(int slot);
// Applies the selected spin list to the object's parts 2 to 9 (and advances its spin angles).
void ApplyPartSpins(ViewerContext& context, SceneObject* object, int model_slot);

// The frame counter of the half and the painter order.
int GetFrameCounter();
void ResetFrameCounter();
void ResetPainterOrder(int total_objects);
// The test dialog's switch that presents the frame after every object.
void SetPresentEachObject(int on);
int GetPresentEachObject();
// The viewer's eight animation records: 0 the first half's shot, 2 and 3 its explosions, 4 the
// second half's shot, 6 and 7 its explosions.
AnimeRecord* GetAnimeRecords();
// The re-entry counter (cleared when a battle closes).
void ClearFrameReentry();
// The frame state as at start, the animation records freed.
void ResetFrameStep();
