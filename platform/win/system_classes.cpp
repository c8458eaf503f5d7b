// The classes the layer provides itself: the MDI client, the dialog class and the controls.
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/window_state.h"

namespace win::detail {

namespace {

// Builds a class record from its arguments, leaving the other fields at their defaults. The system
// mark goes on the last entry of the class list, so it must follow RegisterClass directly, while
// the new class is still at the back.
void Register(std::string_view name, WndProc proc, uint32_t style, Hbrush brush, int cursor,
              int extra = 0) {
  WndClass wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  wc.hbrBackground = brush;
  wc.cbWndExtra = extra;
  wc.hCursor = cursor ? LoadCursor(nullptr, cursor) : nullptr;
  RegisterClass(wc);
  S().classes.back()->system = true;
}

}  // namespace

void RegisterSystemClasses() {
  // Only the MDI client and the dialog class get a brush here. The controls pass null, so
  // WM_ERASEBKGND leaves their area as it is.
  Register("MDICLIENT", MdiClientProc(), 0, gdi::GetStockObject(gdi::GRAY_BRUSH), IDC_ARROW);
  Register(kDialogClass, DefDlgProc, CS_DBLCLKS, gdi::GetStockObject(gdi::LTGRAY_BRUSH), IDC_ARROW);
  Register("BUTTON", ButtonProc, CS_DBLCLKS, nullptr, IDC_ARROW);
  Register("EDIT", EditProc, CS_DBLCLKS, nullptr, IDC_IBEAM);
  Register("STATIC", StaticProc, 0, nullptr, IDC_ARROW);
  Register("LISTBOX", ListBoxProc, CS_DBLCLKS, nullptr, IDC_ARROW);
  Register("COMBOBOX", ComboBoxProc, CS_DBLCLKS, nullptr, IDC_ARROW);
  // Four extra bytes make one window value at offset 0, wide enough for a full pointer.
  Register(kComboListClass, ComboListProc, 0, nullptr, IDC_ARROW, 4);
  Register("SCROLLBAR", ScrollBarProc, CS_DBLCLKS, nullptr, IDC_ARROW);
}

}  // namespace win::detail
