// A plain picture dialog for the bitmap-button tests and the gallery: template 535 opened
// modeless, sized as asked, holding the buttons its layout lists, drawing them on WM_DRAWITEM
// and recording the commands they send.
#pragma once

#include <vector>

#include "core/app_instance.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/box_templates.h"
#include "ui/bitmap_buttons.h"

namespace box_test {

struct ButtonPlace {
  int id, x, y;
};

struct ButtonDialogLayout {
  int width = 640, height = 300;
  std::vector<ButtonPlace> buttons;
  std::vector<int> slots;     // what CreateBitmapButton answered, in order
  std::vector<int> commands;  // WM_COMMAND ids received
};

inline intptr_t ButtonDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  auto* layout = reinterpret_cast<ButtonDialogLayout*>(win::GetWindowLong(dialog, win::DWL_USER));
  switch (msg) {
    case win::WM_INITDIALOG:
      layout = reinterpret_cast<ButtonDialogLayout*>(lp);
      win::SetWindowLong(dialog, win::DWL_USER, lp);
      win::SetWindowPos(dialog, nullptr, 0, 0, layout->width, layout->height,
                        win::SWP_NOMOVE | win::SWP_NOZORDER);
      for (const ButtonPlace& b : layout->buttons)
        layout->slots.push_back(CreateBitmapButton(dialog, b.id, b.x, b.y));
      return 0;
    case win::WM_DRAWITEM:
      DrawBitmapButton(dialog, reinterpret_cast<const win::DrawItemStruct*>(lp));
      return 1;
    case win::WM_COMMAND:
      if (layout != nullptr) layout->commands.push_back(static_cast<int>(win::LoWord(wp)));
      return 1;
    case win::WM_DESTROY:
      ReleaseBitmapButtons(dialog);
      return 1;
    default:
      return 0;
  }
}

// Opens the dialog at (x, y) of the desktop and shows it.
inline win::Hwnd OpenButtonDialog(win::Hwnd owner, ButtonDialogLayout* layout, int x = 0,
                                  int y = 0) {
  EnsureBoxTemplates();
  win::Hwnd dialog =
      win::CreateDialogParam(GetAppInstance(), IDD_PICTURE_BOX, owner, ButtonDialogProc,
                             reinterpret_cast<win::LParam>(layout));
  if (dialog == nullptr) return nullptr;
  win::SetWindowPos(dialog, win::HWND_TOP, x, y, 0, 0, win::SWP_NOSIZE);
  win::ShowWindow(dialog, win::SW_SHOW);
  return dialog;
}

}  // namespace box_test
