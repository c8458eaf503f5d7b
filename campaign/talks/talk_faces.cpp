/*
 * Composes a speaker's portrait from keyed pieces of picture files: TalkFaceOf turns a corps into
 * a face number, FacePicturesOf picks the files and FaceFeaturesOf places the eyes and mouth.
 * DrawEventFace and DrawTalkingFace compose the portrait anew on each call and step eye and mouth
 * frames that they share through file-level state. StepBlinkSchedule reads the same eye frame to
 * end a blink, so it belongs after the draw, once a tick.
 */
#include "campaign/talks/talk_faces.h"

#include <cstdio>

#include "campaign/talks/event_messages.h"
#include "campaign/talks/talk_animation.h"
#include "campaign/talks/talk_state.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "media/wave_player.h"
#include "model/commander.h"
#include "model/corps.h"

namespace {

constexpr int kMouthWidth = 60;
constexpr int kMouthHeight = 30;
constexpr int kEyeWidth = 60;
constexpr int kEyeHeight = 20;
constexpr uint32_t kAlivePeriodMs = 200;

// Faces 50 to 56 borrow the pictures of other faces.
struct Variant {
  int face;
  FacePictures pictures;
};
// The three numbers are portrait, mouth and eyes: face 50 shows char01.mbm with mouth51.mbm and
// eye01.mbm, face 56 shows char19.mbm with mouth56.mbm and eye57.mbm.
constexpr Variant kFaceVariants[] = {
    {50, {1, 51, 1}},   {51, {25, 25, 25}}, {52, {11, 53, 11}}, {53, {12, 54, 12}},
    {54, {18, 55, 18}}, {55, {19, 56, 19}}, {56, {19, 56, 57}},
};

// Eye and mouth offsets of faces 1 to 60 (row 0 unused).
constexpr FaceFeatures kDefault{148, 56, 148, 80};
// The extra row 0 lets the face number index the table directly. For face 2 in a talk dialog the
// eyes land at (132 + 184, 24 + 64) = (316, 88) and the mouth at (132 + 188, 24 + 92) = (320,
// 116).
constexpr FaceFeatures kFaceFeatures[kTalkFaceCount + 1] = {
    {0, 0, 0, 0},       {144, 48, 144, 76},                                          // 1
    {184, 64, 188, 92}, {184, 56, 180, 80}, {144, 60, 144, 84}, {128, 52, 128, 84},  // 2-5
    {140, 52, 144, 84}, {128, 64, 128, 92}, {156, 56, 156, 80}, {160, 48, 160, 72},  // 6-9
    {148, 56, 148, 88}, {136, 60, 136, 84}, {144, 56, 144, 80}, {160, 52, 160, 80},  // 10-13
    {148, 52, 148, 76}, {152, 52, 152, 76}, {128, 48, 128, 72}, {144, 52, 144, 80},  // 14-17
    {136, 48, 136, 76}, {132, 68, 132, 92}, kDefault,           {148, 56, 140, 80},  // 18-21
    {148, 56, 144, 88}, kDefault,           {148, 56, 144, 88}, kDefault,            // 22-25
    kDefault,           kDefault,           kDefault,           kDefault,
    kDefault,           kDefault,           kDefault,           kDefault,  // 26-33
    kDefault,           kDefault,           kDefault,           kDefault,
    kDefault,           kDefault,           kDefault,           kDefault,  // 34-41
    kDefault,           kDefault,           kDefault,           kDefault,
    kDefault,           kDefault,           kDefault,           kDefault,            // 42-49
    {144, 48, 144, 76}, {148, 56, 148, 88}, {136, 60, 136, 84}, {144, 56, 144, 80},  // 50-53
    {136, 48, 136, 76}, {132, 68, 132, 92}, {132, 68, 132, 92}, {156, 56, 156, 80},  // 54-57
    kDefault,           {160, 48, 160, 72}, {148, 56, 148, 88},                      // 58-60
};

// A frame steps back and forth: 0, 1, 2, 1, 0, 1 ...
struct SteppedFrame {
  uint8_t frame = 0;
  bool up = false;
  // The direction is corrected at both ends before the move, so frame 0 cannot step down and wrap
  // to 255. From rest, four steps give 1, 2, 1, 0: one whole movement.
  void Step() {
    if (frame == 0) up = true;
    if (frame >= 2) up = false;
    frame = static_cast<uint8_t>(up ? frame + 1 : frame - 1);
  }
};

// Both portraits step these two, so one goes on from the frame the other left until ResetTalkFaces
// puts them back to 0.
SteppedFrame g_eyes;
SteppedFrame g_mouth;
bool g_mouth_latch = false;  // the section menu's portrait is moving its mouth

// Copies a piece of the numbered picture file ("mouth%02d.mbm" ...) into the picture, key 0.
void CopyFacePicture(const char* pattern, int number, DibPicture* picture, int x, int y, int w,
                     int h, int sy) {
  char name[24];
  // The fixed names (cher_an1.mbm, cher_an2.mbm) hold no conversion; printf then ignores the extra
  // number.
  std::snprintf(name, sizeof name, pattern, number);
  char path[kPathBytes];
  DibPicture source(MakeDataPath(name, path));
  BlitKeyed(picture, x, y, w, h, &source, 0, sy, 0);
}

bool FaceFileExists(const char* pattern, int number) {
  char name[24];
  std::snprintf(name, sizeof name, pattern, number);
  char path[kPathBytes];
  return FileExists(MakeDataPath(name, path));
}

// The flag is cleared before the record is looked up, so a page's voice starts once however many
// ticks follow, and a record that is not found uses up the request as well.
void PlayPendingVoice() {
  TalkState& talk = GetTalkState();
  if (!talk.voice_pending) return;
  talk.voice_pending = false;
  if (const EventMessage* m = GetEventMessage(talk.record)) PlayVoice(m->voice);
}

}  // namespace

FacePictures FacePicturesOf(int face) {
  for (const Variant& v : kFaceVariants)
    if (v.face == face) return v.pictures;
  return {face, face, face};
}

// The range test guards the table index. The row belongs to the face itself: face 51 borrows
// portrait 25, yet its mouth sits at y 88 from row 51, not at 80 from row 25.
FaceFeatures FaceFeaturesOf(int face) {
  if (face < 1 || face > kTalkFaceCount) return {0, 0, 0, 0};
  return kFaceFeatures[face];
}

// The two failure values differ for DrawEventFace: 0 also silences the voice, -1 drops only the
// portrait. DrawTalkingFace treats them alike.
int TalkFaceOf(int speaker) {
  Corps corps;
  Commander commander;
  if (speaker == 255 || !corps.Attach(speaker)) return -1;
  // A corps whose commander slot is empty speaks like nobody: no portrait, its voice plays.
  if (corps.GetCommander() == Commander::kNone || !commander.Attach(corps.GetCommander()))
    return -1;
  const int face = commander.GetFace();
  // The face number comes from the forces file; the pictures cover faces 1 to 60.
  return face >= 1 && face <= kTalkFaceCount ? face : 0;
}

void DrawEventFace(win::Hwnd /*window*/, DibPicture* picture, int speaker, int blink, int tick) {
  const int face = TalkFaceOf(speaker);
  if (face == 0) return;  // no portrait and no voice
  if (face > 0) {
    const FacePictures files = FacePicturesOf(face);
    const uint8_t t = static_cast<uint8_t>(tick);
    if (t == 0) {
      CopyFacePicture("cher_an1.mbm", 0, picture, kTalkFaceX, kTalkFaceY, kTalkFaceWidth,
                      kTalkFaceHeight, 0);
    } else if (t == 1) {
      CopyFacePicture("cher_an2.mbm", 0, picture, kTalkFaceX, kTalkFaceY, kTalkFaceWidth,
                      kTalkFaceHeight, 0);
    } else if (t == 2) {
      CopyFacePicture("char%02dn.mbm", files.portrait, picture, kTalkFaceX, kTalkFaceY,
                      kTalkFaceWidth, kTalkFaceHeight, 0);
    } else {
      // Reached once in an opening, because StepBlinkSchedule sends the counter back to 4 and not
      // to 0; the faster period of the opening animation ends here.
      if (t == 3) StartTalkFaceTimer(kAlivePeriodMs);
      CopyFacePicture("char%02d.mbm", files.portrait, picture, kTalkFaceX, kTalkFaceY,
                      kTalkFaceWidth, kTalkFaceHeight, 0);
    }
    if (t >= kTalkFaceAliveTick) {
      const FaceFeatures at = FaceFeaturesOf(face);
      int mouth_y = 0;
      // When the slot is idle or the talk is muted, row 0 (the closed mouth) is copied and g_mouth
      // keeps its frame for the next movement.
      if (!IsEffectSlotIdle() && !GetTalkState().muted) {
        g_mouth.Step();
        mouth_y = g_mouth.frame * kMouthHeight;
      }
      CopyFacePicture("mouth%02d.mbm", files.mouth, picture, kTalkFaceX + at.mouth_x,
                      kTalkFaceY + at.mouth_y, kMouthWidth, kMouthHeight, mouth_y);
      int eye_y = 0;
      if (blink != 0) {
        g_eyes.Step();
        eye_y = g_eyes.frame * kEyeHeight;
      }
      CopyFacePicture("eye%02d.mbm", files.eyes, picture, kTalkFaceX + at.eye_x,
                      kTalkFaceY + at.eye_y, kEyeWidth, kEyeHeight, eye_y);
    }
  }
  PlayPendingVoice();
}

void DrawTalkingFace(win::Hwnd /*window*/, int x, int y, DibPicture* picture, int speaker,
                     int blink, int /*tick*/, int talk) {
  const int face = TalkFaceOf(speaker);
  if (face <= 0) return;
  const FacePictures files = FacePicturesOf(face);
  const FaceFeatures at = FaceFeaturesOf(face);
  CopyFacePicture("char%02d.mbm", files.portrait, picture, x, y, kTalkFaceWidth, kTalkFaceHeight,
                  0);
  // Taken before the latch can be cleared below, so the call that ends a movement still draws the
  // closed mouth.
  bool draw_mouth = g_mouth_latch;
  // A request starts a movement only when none is running. From rest this step gives frame 1 and
  // the one below gives 2 in the same call, so 2 is drawn first; later calls draw 1, then 0, then
  // 0 again as the latch clears.
  if (!g_mouth_latch && talk != 0) {
    g_mouth.Step();
    g_mouth_latch = true;
    draw_mouth = true;
  }
  if (g_mouth_latch) {
    if (g_mouth.frame != 0) {
      g_mouth.Step();
    } else {
      g_mouth_latch = false;
    }
  }
  if (draw_mouth && FaceFileExists("mouth%02d.mbm", files.mouth)) {
    CopyFacePicture("mouth%02d.mbm", files.mouth, picture, x + at.mouth_x, y + at.mouth_y,
                    kMouthWidth, kMouthHeight, g_mouth.frame * kMouthHeight);
  }
  // Without a blink no eye piece is copied and the portrait's own eyes show. A face that has no
  // eye file keeps them too.
  if (blink != 0 && FaceFileExists("eye%02d.mbm", files.eyes)) {
    g_eyes.Step();
    CopyFacePicture("eye%02d.mbm", files.eyes, picture, x + at.eye_x, y + at.eye_y, kEyeWidth,
                    kEyeHeight, g_eyes.frame * kEyeHeight);
  }
}

void StepBlinkSchedule(uint8_t* blink, uint8_t* tick) {
  if (blink == nullptr || tick == nullptr) return;
  // The eyes must have been drawn since the blink was set: the draw moves them from frame 0 to 1,
  // and the blink then lasts through 1, 2, 1 until 0. A second call without a draw would cancel it
  // here.
  if (g_eyes.frame == 0) *blink = 0;
  *tick = static_cast<uint8_t>(*tick + 1);
  // The order of these two lines matters at 100: the blink is set first, then the counter drops to
  // 4. The next blink comes 16 ticks later, at 20, while the others are 20 ticks apart.
  if (*tick % 20 == 0 && *blink == 0) *blink = 1;
  if (*tick >= 100) *tick = 4;
}

void ResetTalkFaces() {
  g_eyes = SteppedFrame{};
  g_mouth = SteppedFrame{};
  g_mouth_latch = false;
}

namespace {
const StateReset kCampaignTalksTalkFacesReset(ResetStage::kAreas, ResetTalkFaces);
}  // namespace
