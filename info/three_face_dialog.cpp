// The three-face confirmation of the commanders appointed for an operation.
#include "info/three_face_dialog.h"

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "info/notice_kit.h"
#include "media/sound_effects.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/box_templates.h"
#include "ui/bitmap_buttons.h"
#include "ui/tile_pictures.h"

namespace {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kNoCorps = 255;

// Passed by pointer through the dialog's lp. It lies on the stack of ShowThreeFaceDialog and
// borrows the title, which holds because the modal call returns only after the dialog has ended.
struct Faces {
  int corps[3];
  const char* title;
};

// The single state of the dialog, so one can be open at a time. The buttons set the result and
// WM_CLOSE hands it to EndDialog.
struct ThreeFaces {
  NoticePictures pictures;
  int result = 0;
};
ThreeFaces g_dialog;

// Draws everything once into the back picture; WM_PAINT then just copies that picture.
void Compose(win::Hwnd dialog, const Faces& faces) {
  CreateBitmapButton(dialog, kOkButton, 192, 200);
  CreateBitmapButton(dialog, kCancelButton, 264, 200);
  // The places are fixed, 92 pixels apart: with 255 as the second corps, x 144 stays empty and the
  // third face is still at 236.
  const int x[3] = {52, 144, 236};
  for (int i = 0; i < 3; ++i)
    if (faces.corps[i] != kNoCorps)
      DrawFacePicture(dialog, g_dialog.pictures.back.get(), faces.corps[i], x[i], 92);
  PictureText(dialog, g_dialog.pictures.back.get(), faces.title, {20, 16, 300, 35}, 3, 20, kMincho,
              1, kLeft);
}

}  // namespace

intptr_t ThreeFaceDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      // Set first, so a close that comes from neither button counts as cancelled.
      g_dialog.result = 0;
      // Without its pictures the dialog ends with 0, which the caller cannot tell from Cancel.
      if (!OpenNoticePictures(dialog, "Diarog3.bmp", &g_dialog.pictures)) {
        win::EndDialog(dialog, 0);
        return 1;
      }
      Compose(dialog, *reinterpret_cast<const Faces*>(lp));
      if (!win::IsWindow(dialog)) return 1;  // closed under a box over a picture
      CentreOnScreen(dialog);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, g_dialog.pictures.back.get());
      return 1;
    case win::WM_DRAWITEM:
      DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_COMMAND:
      // The low word of wp is the control's id. Both buttons only note the result and post
      // WM_CLOSE, so every answer leaves by the same way.
      if ((wp & 0xFFFF) == kOkButton) {
        PlaySoundEffect(38);
        g_dialog.result = 1;
        win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
      } else if ((wp & 0xFFFF) == kCancelButton) {
        PlaySoundEffect(10);
        g_dialog.result = 0;
        win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
      }
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, g_dialog.result);
      return 1;
    case win::WM_DESTROY:
      ReleaseBitmapButtons(dialog);
      ReleaseNoticePictures(dialog, &g_dialog.pictures);
      return 1;
    default:
      return 0;
  }
}

int ShowThreeFaceDialog(win::Hwnd parent, int corps_a, int corps_b, int corps_c,
                        const char* title) {
  // Must come before DialogBoxParam, which needs the template IDD_PICTURE_BOX.
  EnsureBoxTemplates();
  // A null title becomes an empty text, so Compose always has a string to draw.
  const Faces faces{{corps_a, corps_b, corps_c}, title ? title : ""};
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_BOX, parent,
                                              ThreeFaceDialogProc,
                                              reinterpret_cast<win::LParam>(&faces)));
}

namespace {
const StateReset kInfoThreeFaceDialogReset(ResetStage::kAreas, [] { g_dialog = ThreeFaces{}; });
}  // namespace
