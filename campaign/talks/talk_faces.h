// The talking faces: the large portrait of the speaking corps commander in the talk dialogs and
// the section menu, composed from its picture files, with its opening animation, its blinking
// eyes and a mouth that moves while the voice plays.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Where the talk dialogs put the portrait, and its size.
constexpr int kTalkFaceX = 132;
constexpr int kTalkFaceY = 24;
constexpr int kTalkFaceWidth = 352;
constexpr int kTalkFaceHeight = 456;
// The tick from which the face is alive (its opening animation takes ticks 0 to 3).
constexpr int kTalkFaceAliveTick = 4;
// The faces the offset table covers.
constexpr int kTalkFaceCount = 60;

// The picture files a face number uses: faces 50 to 56 borrow those of other faces.
struct FacePictures {
  int portrait;  // "char%02d.mbm" and "char%02dn.mbm"
  int mouth;     // "mouth%02d.mbm"
  int eyes;      // "eye%02d.mbm"
};
FacePictures FacePicturesOf(int face);
// Where the eye and mouth frames of face 1 to 60 sit, from the portrait's origin (by the face
// number itself, not the one it borrows); face 0 and others give zeros.
struct FaceFeatures {
  int eye_x, eye_y, mouth_x, mouth_y;
};
FaceFeatures FaceFeaturesOf(int face);

// The face that a speaker corps shows: 1 to 60; 0 for a commander of face 0 or of a face the
// pictures do not cover (no portrait and no voice); -1 for speaker 255 and a corps without a
// commander (no portrait, the voice still plays).
int TalkFaceOf(int speaker);

// The portrait of the talk dialogs at (132, 24) of the picture: by the tick "cher_an1",
// "cher_an2", the face's "char%02dn", its "char%02d" (and TIMER_TALK_FACE slows to 200 ms), from
// tick 4 the portrait with its mouth (moving while the voice slot plays, closed while muted)
// and, with `blink`, its eyes stepping. Then the page's voice plays when it is pending.
void DrawEventFace(win::Hwnd window, DibPicture* picture, int speaker, int blink, int tick);
// The section menu's portrait at (x, y): a non-zero `talk` asks for one movement of the mouth
// (frames 2, 1, 0, 0 on four calls); `blink` steps the eyes. The window and tick are not read.
void DrawTalkingFace(win::Hwnd window, int x, int y, DibPicture* picture, int speaker, int blink,
                     int tick, int talk);
// One tick of a blink schedule: the blink ends when the eyes are open again; the counter rises
// and a blink starts at every multiple of 20; past 99 the counter goes on from 4.
void StepBlinkSchedule(uint8_t* blink, uint8_t* tick);

// Eyes and mouth closed, directions and the mouth latch as at start (tests between cases).
void ResetTalkFaces();
