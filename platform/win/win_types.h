// Handles, message parameters and procedure types of the window system.
// The message names and numbers are those the game's window procedures are written against.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace win {

using plat::Point;
using plat::Rect;
using plat::Size;

// A window handle is an identifier, never a pointer to memory, and is never handed out twice.
struct WindowTag;
using Hwnd = WindowTag*;
// Every kind of handle points to its own tag type, declared here without a body, so the compiler
// rejects a menu passed where an icon is wanted, while null tests and comparisons still work.
struct MenuTag;
using Hmenu = MenuTag*;
struct AccelTag;
using Haccel = AccelTag*;
struct InstanceTag;
using Hinstance = InstanceTag*;
struct IconTag;
using Hicon = IconTag*;
struct CursorTag;
using Hcursor = CursorTag*;

using Msg = uint32_t;
using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

using WndProc = LResult (*)(Hwnd, Msg, WParam, LParam);
using DlgProc = intptr_t (*)(Hwnd, Msg, WParam, LParam);
using TimerProc = void (*)(Hwnd, Msg, uintptr_t id, uint32_t time);

// Bits above the low 32 are ignored, so a 64-bit value splits like a 32-bit one: 0x00120034 gives
// 0x0034 here and 0x0012 from HiWord.
constexpr uint16_t LoWord(uintptr_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t HiWord(uintptr_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
// Keeps just the low 16 bits of each argument, so values outside the 16-bit range lose their upper
// part. MakeLParam(-5, 10) becomes 0x000AFFFB.
constexpr LParam MakeLParam(int lo, int hi) {
  // The step through uint16_t stops a negative lo from spreading its sign bits over the high half,
  // and the one through uint32_t keeps the upper half of a 64-bit LParam zero.
  return static_cast<LParam>(static_cast<uint32_t>(
      (static_cast<uint16_t>(lo)) | (static_cast<uint32_t>(static_cast<uint16_t>(hi)) << 16)));
}
// Mouse coordinates travel as signed 16-bit values.
constexpr int GetXParam(LParam lp) {
  // The cast to int16_t brings the sign back: a low word of 0xFFFB is read as -5, not 65531.
  // Positions left of or above the client area need this while the mouse is captured.
  return static_cast<int16_t>(LoWord(static_cast<uintptr_t>(lp)));
}
constexpr int GetYParam(LParam lp) {
  return static_cast<int16_t>(HiWord(static_cast<uintptr_t>(lp)));
}

// Messages.
constexpr Msg WM_NULL = 0x0000;
// CreateWindowEx sends this after WM_NCCREATE, with a CreateStruct in lParam that lives only for
// the call. An answer of -1 cancels the creation.
constexpr Msg WM_CREATE = 0x0001;
// Reaches a parent before its children, so the child windows still exist while the parent's
// procedure handles it.
constexpr Msg WM_DESTROY = 0x0002;
constexpr Msg WM_MOVE = 0x0003;
// wParam is one of the SIZE_ values; lParam packs the client width and height, not those of the
// outer frame.
constexpr Msg WM_SIZE = 0x0005;
constexpr Msg WM_ACTIVATE = 0x0006;
constexpr Msg WM_SETFOCUS = 0x0007;
constexpr Msg WM_KILLFOCUS = 0x0008;
constexpr Msg WM_ENABLE = 0x000A;
constexpr Msg WM_SETTEXT = 0x000C;
// wParam is the buffer size with the closing zero counted, whereas the answer and WM_GETTEXTLENGTH
// leave that zero out.
constexpr Msg WM_GETTEXT = 0x000D;
constexpr Msg WM_GETTEXTLENGTH = 0x000E;
constexpr Msg WM_PAINT = 0x000F;
constexpr Msg WM_CLOSE = 0x0010;
constexpr Msg WM_QUERYENDSESSION = 0x0011;
// Ends a message loop instead of being handled by a window procedure, as on Windows.
constexpr Msg WM_QUIT = 0x0012;
// A nonzero answer means the procedure has filled the background itself.
constexpr Msg WM_ERASEBKGND = 0x0014;
constexpr Msg WM_SHOWWINDOW = 0x0018;
constexpr Msg WM_SETCURSOR = 0x0020;
constexpr Msg WM_GETMINMAXINFO = 0x0024;
constexpr Msg WM_DRAWITEM = 0x002B;
constexpr Msg WM_MEASUREITEM = 0x002C;
constexpr Msg WM_SETFONT = 0x0030;
constexpr Msg WM_GETFONT = 0x0031;
// The first of the two creation messages. Zero cancels the creation here, while for WM_CREATE it
// is -1 that does so, hence a procedure answering zero to everything never gets its window.
constexpr Msg WM_NCCREATE = 0x0081;
// The last message of a window's life, sent to children before their parent. Data attached to the
// window can be freed here, since the window leaves the tables right afterwards.
constexpr Msg WM_NCDESTROY = 0x0082;
constexpr Msg WM_NCHITTEST = 0x0084;
constexpr Msg WM_NCPAINT = 0x0085;
constexpr Msg WM_NCACTIVATE = 0x0086;
constexpr Msg WM_GETDLGCODE = 0x0087;
// The mouse messages of the frame carry a hit-test code in wParam and desktop coordinates in
// lParam; the client ones from WM_MOUSEMOVE on carry MK_ bits and client coordinates.
constexpr Msg WM_NCMOUSEMOVE = 0x00A0;
constexpr Msg WM_NCLBUTTONDOWN = 0x00A1;
constexpr Msg WM_NCLBUTTONUP = 0x00A2;
constexpr Msg WM_KEYDOWN = 0x0100;
constexpr Msg WM_KEYUP = 0x0101;
constexpr Msg WM_CHAR = 0x0102;
// Keys pressed with Alt held arrive as this message instead of WM_KEYDOWN, so a procedure that
// watches only the latter misses them.
constexpr Msg WM_SYSKEYDOWN = 0x0104;
constexpr Msg WM_SYSKEYUP = 0x0105;
constexpr Msg WM_SYSCHAR = 0x0106;
// The answer decides the focus: nonzero lets the dialog place it on the default control, zero
// means the procedure has already set it.
constexpr Msg WM_INITDIALOG = 0x0110;
// The low word of wParam is the control or menu id and the high word the notification code; lParam
// is the control's handle, or zero for menus and accelerators.
constexpr Msg WM_COMMAND = 0x0111;
// The low four bits of wParam are used by the system, so mask with 0xFFF0 before comparing with an
// SC_ value.
constexpr Msg WM_SYSCOMMAND = 0x0112;
constexpr Msg WM_TIMER = 0x0113;
constexpr Msg WM_HSCROLL = 0x0114;
constexpr Msg WM_VSCROLL = 0x0115;
constexpr Msg WM_INITMENU = 0x0116;
constexpr Msg WM_INITMENUPOPUP = 0x0117;
constexpr Msg WM_CTLCOLOREDIT = 0x0133;
constexpr Msg WM_CTLCOLORLISTBOX = 0x0134;
constexpr Msg WM_CTLCOLORBTN = 0x0135;
constexpr Msg WM_CTLCOLORDLG = 0x0136;
constexpr Msg WM_CTLCOLORSTATIC = 0x0138;
constexpr Msg WM_MOUSEMOVE = 0x0200;
constexpr Msg WM_LBUTTONDOWN = 0x0201;
constexpr Msg WM_LBUTTONUP = 0x0202;
// Comes in place of the second WM_LBUTTONDOWN, and only to windows whose class has CS_DBLCLKS;
// other windows get two plain presses.
constexpr Msg WM_LBUTTONDBLCLK = 0x0203;
constexpr Msg WM_RBUTTONDOWN = 0x0204;
constexpr Msg WM_RBUTTONUP = 0x0205;
// The wheel: wParam's high word is the signed turn (WHEEL_DELTA per notch, above 0 away from the
// player), its low word the MK_ keys; lParam the cursor on the desktop (not the client).
constexpr Msg WM_MOUSEWHEEL = 0x020A;
// Finer wheels send parts of a notch, so turns smaller than this have to be added up rather than
// divided away.
constexpr int WHEEL_DELTA = 120;
// The high word must be read as signed: 0xFF880000 holds 0xFF88, which is -120, one notch toward
// the player.
constexpr int GetWheelDelta(WParam wp) { return static_cast<int16_t>(HiWord(wp)); }
// CreateWindowEx sends this to the parent of a new child, with the child's handle in lParam, once
// WM_CREATE, WM_SIZE and WM_MOVE have been handled.
constexpr Msg WM_PARENTNOTIFY = 0x0210;
// The MDI requests go to the MDICLIENT window that holds the document windows, not to the frame
// around it.
constexpr Msg WM_MDICREATE = 0x0220;
constexpr Msg WM_MDIDESTROY = 0x0221;
constexpr Msg WM_MDIACTIVATE = 0x0222;
constexpr Msg WM_MDIRESTORE = 0x0223;
constexpr Msg WM_MDINEXT = 0x0224;
constexpr Msg WM_MDIMAXIMIZE = 0x0225;
constexpr Msg WM_MDITILE = 0x0226;
constexpr Msg WM_MDICASCADE = 0x0227;
constexpr Msg WM_MDIICONARRANGE = 0x0228;
constexpr Msg WM_MDIGETACTIVE = 0x0229;
constexpr Msg WM_MDISETMENU = 0x0230;
constexpr Msg WM_ENTERSIZEMOVE = 0x0231;
constexpr Msg WM_EXITSIZEMOVE = 0x0232;
constexpr Msg WM_CAPTURECHANGED = 0x0215;
constexpr Msg WM_DISPLAYCHANGE = 0x007E;
constexpr Msg WM_QUERYNEWPALETTE = 0x030F;
constexpr Msg WM_PALETTECHANGED = 0x0311;
// Numbers from here up are private to a window class, so the same number can mean different things
// to different classes. The dialog messages DM_GETDEFID and DM_SETDEFID start here.
constexpr Msg WM_USER = 0x0400;

// WinHelp commands.
constexpr uint32_t HELP_QUIT = 0x0002;
constexpr uint32_t HELP_FORCEFILE = 0x0009;
constexpr Msg MM_MCINOTIFY = 0x03B9;

// WM_NCHITTEST answers.
constexpr LResult HTERROR = -2;
// Lets the mouse fall through to the window beneath. It is negative, so a hit-test answer must be
// kept in a signed type.
constexpr LResult HTTRANSPARENT = -1;
constexpr LResult HTNOWHERE = 0;
constexpr LResult HTCLIENT = 1;
constexpr LResult HTCAPTION = 2;
constexpr LResult HTMENU = 5;
// From here to HTBOTTOMRIGHT the codes are the eight sizing edges and corners in one unbroken run,
// 10 to 17, so a range test can pick them out.
constexpr LResult HTLEFT = 10;
constexpr LResult HTRIGHT = 11;
constexpr LResult HTTOP = 12;
constexpr LResult HTTOPLEFT = 13;
constexpr LResult HTTOPRIGHT = 14;
constexpr LResult HTBOTTOM = 15;
constexpr LResult HTBOTTOMLEFT = 16;
constexpr LResult HTBOTTOMRIGHT = 17;
constexpr LResult HTBORDER = 18;
constexpr LResult HTCLOSE = 20;

// Mouse key state in wParam of mouse messages.
constexpr WParam MK_LBUTTON = 0x0001;
// Single bits that can be set together: 0x0005 is the left button with Shift. Test them with &,
// not with ==.
constexpr WParam MK_RBUTTON = 0x0002;
constexpr WParam MK_SHIFT = 0x0004;
constexpr WParam MK_CONTROL = 0x0008;

// Window styles.
constexpr uint32_t WS_OVERLAPPED = 0x00000000;
constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_DISABLED = 0x08000000;
constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr uint32_t WS_MAXIMIZE = 0x01000000;
// Two bits, WS_BORDER and WS_DLGFRAME together. A plain & is also nonzero for a window with just a
// border, so GetMainWindow compares the masked value with the whole constant.
constexpr uint32_t WS_CAPTION = 0x00C00000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_DLGFRAME = 0x00400000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_THICKFRAME = 0x00040000;
// The same bit as WS_MAXIMIZEBOX: it means a tab stop on a control and a maximize box on a window
// with a caption.
constexpr uint32_t WS_TABSTOP = 0x00010000;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
// Adds up to 0x00CF0000. WS_OVERLAPPED is zero, so it contributes nothing and cannot be tested
// for.
constexpr uint32_t WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr uint32_t WS_EX_DLGMODALFRAME = 0x00000001;
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
constexpr uint32_t WS_EX_TRANSPARENT = 0x00000020;
constexpr uint32_t WS_EX_MDICHILD = 0x00000040;
constexpr uint32_t WS_EX_TOOLWINDOW = 0x00000080;
constexpr uint32_t WS_EX_WINDOWEDGE = 0x00000100;
constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200;
constexpr uint32_t WS_VSCROLL = 0x00200000;

// The lowest 32-bit integer, -2147483648. It is a mark and not a position, so it has to be
// replaced before any arithmetic is done with it.
constexpr int32_t CW_USEDEFAULT = static_cast<int32_t>(0x80000000);

// Class styles.
constexpr uint32_t CS_VREDRAW = 0x0001;
constexpr uint32_t CS_HREDRAW = 0x0002;
constexpr uint32_t CS_DBLCLKS = 0x0008;
constexpr uint32_t CS_OWNDC = 0x0020;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;
// lParam of WM_SHOWWINDOW when an owned pop-up goes and comes back with its owner's minimising
// and restoring (0 when the window itself is shown or hidden).
constexpr LParam SW_PARENTCLOSING = 1;
constexpr LParam SW_PARENTOPENING = 3;

// Message box styles and answers.
constexpr uint32_t MB_OK = 0x0000;
constexpr uint32_t MB_OKCANCEL = 0x0001;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x0002;
constexpr uint32_t MB_YESNOCANCEL = 0x0003;
constexpr uint32_t MB_YESNO = 0x0004;
constexpr uint32_t MB_RETRYCANCEL = 0x0005;
constexpr uint32_t MB_ICONHAND = 0x0010;
constexpr uint32_t MB_ICONEXCLAMATION = 0x0030;
// The low four bits are a number and not flags: 0x0031 masked gives 1, MB_OKCANCEL, and what
// remains is MB_ICONEXCLAMATION.
constexpr uint32_t MB_TYPEMASK = 0x000F;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Virtual keys the game looks at.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
// The Alt key.
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
// The keys of each hand: GetAsyncKeyState and GetKeyState tell them apart; key messages carry
// VK_SHIFT and VK_CONTROL for either.
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;

// More messages the layer sends or the game's procedures answer.
constexpr Msg WM_CANCELMODE = 0x001F;
constexpr Msg WM_CHILDACTIVATE = 0x0022;
constexpr Msg WM_CTLCOLORMSGBOX = 0x0132;
// The input method's composition changed (GetImeComposition has the text being composed).
constexpr Msg WM_IME_COMPOSITION = 0x010F;

// Window positions and SetWindowPos flags.
inline const Hwnd HWND_TOP = nullptr;
// This and the next two are marks for the insert-after argument and name no window. They are
// inline const because a reinterpret_cast is not allowed in a constexpr.
inline const Hwnd HWND_BOTTOM = reinterpret_cast<Hwnd>(1);
inline const Hwnd HWND_TOPMOST = reinterpret_cast<Hwnd>(-1);
inline const Hwnd HWND_NOTOPMOST = reinterpret_cast<Hwnd>(-2);
constexpr uint32_t SWP_NOSIZE = 0x0001;
constexpr uint32_t SWP_NOMOVE = 0x0002;
// HWND_TOP is null, so a null insert-after handle alone asks for the front; this flag is what
// leaves the order as it is.
constexpr uint32_t SWP_NOZORDER = 0x0004;
constexpr uint32_t SWP_NOREDRAW = 0x0008;
constexpr uint32_t SWP_NOACTIVATE = 0x0010;
constexpr uint32_t SWP_FRAMECHANGED = 0x0020;
constexpr uint32_t SWP_SHOWWINDOW = 0x0040;
constexpr uint32_t SWP_HIDEWINDOW = 0x0080;

// GetWindowLong indexes. For a dialog, offsets 0, 8 and 16 are the dialog's own values.
constexpr int GWL_WNDPROC = -4;
// The system's own values have negative indexes, which keeps them apart from a class's extra
// values, whose offsets start at 0.
constexpr int GWL_HINSTANCE = -6;
constexpr int GWL_HWNDPARENT = -8;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;
constexpr int DWL_MSGRESULT = 0;
// Eight bytes after DWL_MSGRESULT, enough for a 64-bit pointer.
constexpr int DWL_DLGPROC = 8;
constexpr int DWL_USER = 16;

// WM_ACTIVATE, WM_SIZE and WM_SYSCOMMAND parameters.
constexpr WParam WA_INACTIVE = 0;
constexpr WParam WA_ACTIVE = 1;
constexpr WParam SIZE_RESTORED = 0;
constexpr WParam SIZE_MINIMIZED = 1;
constexpr WParam SIZE_MAXIMIZED = 2;
constexpr WParam SC_SIZE = 0xF000;
constexpr WParam SC_MOVE = 0xF010;
constexpr WParam SC_MINIMIZE = 0xF020;
constexpr WParam SC_MAXIMIZE = 0xF030;
constexpr WParam SC_NEXTWINDOW = 0xF040;
constexpr WParam SC_CLOSE = 0xF060;
constexpr WParam SC_RESTORE = 0xF120;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;

// Standard cursors (LoadCursor with no instance).
constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_HAND = 32649;
// The same number as IDC_ARROW, which does no harm because icons and cursors are looked up
// separately.
constexpr int IDI_APPLICATION = 32512;

// PeekMessage flags.
constexpr uint32_t PM_NOREMOVE = 0x0000;
constexpr uint32_t PM_REMOVE = 0x0001;

// Button controls.
constexpr uint32_t BS_PUSHBUTTON = 0x0000;
constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001;
constexpr uint32_t BS_CHECKBOX = 0x0002;
// Flips its own check mark when clicked; a BS_CHECKBOX leaves that to its parent.
constexpr uint32_t BS_AUTOCHECKBOX = 0x0003;
constexpr uint32_t BS_RADIOBUTTON = 0x0004;
constexpr uint32_t BS_GROUPBOX = 0x0007;
constexpr uint32_t BS_AUTORADIOBUTTON = 0x0009;
constexpr uint32_t BS_OWNERDRAW = 0x000B;
// The button kinds are numbers, so mask first and compare with ==. BS_GROUPBOX is 7 and would pass
// a bit test for BS_AUTOCHECKBOX, which is 3.
constexpr uint32_t BS_TYPEMASK = 0x000F;
constexpr Msg BM_GETCHECK = 0x00F0;
constexpr Msg BM_SETCHECK = 0x00F1;
constexpr Msg BM_GETSTATE = 0x00F2;
constexpr Msg BM_SETSTATE = 0x00F3;
constexpr Msg BM_SETSTYLE = 0x00F4;
constexpr Msg BM_CLICK = 0x00F5;
constexpr WParam BST_UNCHECKED = 0;
constexpr WParam BST_CHECKED = 1;
constexpr WParam BST_PUSHED = 4;
constexpr WParam BST_FOCUS = 8;
// Zero, the same high word a menu choice gives, so only the handle in lParam tells a button click
// from a menu command.
constexpr uint16_t BN_CLICKED = 0;

// Edit controls.
constexpr uint32_t ES_MULTILINE = 0x0004;
constexpr uint32_t ES_PASSWORD = 0x0020;
constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t ES_READONLY = 0x0800;
constexpr uint32_t ES_NUMBER = 0x2000;
constexpr Msg EM_GETSEL = 0x00B0;
// wParam is the start and lParam the end; 0 and -1 select the whole text.
constexpr Msg EM_SETSEL = 0x00B1;
constexpr Msg EM_LIMITTEXT = 0x00C5;
constexpr Msg EM_GETLIMITTEXT = 0x00D5;
constexpr uint16_t EN_SETFOCUS = 0x0100;
constexpr uint16_t EN_KILLFOCUS = 0x0200;
constexpr uint16_t EN_CHANGE = 0x0300;
constexpr uint16_t EN_MAXTEXT = 0x0501;

// List boxes.
constexpr uint32_t LBS_NOTIFY = 0x0001;
constexpr uint32_t LBS_SORT = 0x0002;
// Items of one height, drawn by the parent (WM_MEASUREITEM once, then WM_DRAWITEM per item);
// without LBS_HASSTRINGS an added item's lParam is its item data and it has no text.
constexpr uint32_t LBS_OWNERDRAWFIXED = 0x0010;
constexpr uint32_t LBS_HASSTRINGS = 0x0040;
constexpr Msg LB_ADDSTRING = 0x0180;
constexpr Msg LB_INSERTSTRING = 0x0181;
constexpr Msg LB_DELETESTRING = 0x0182;
constexpr Msg LB_RESETCONTENT = 0x0184;
constexpr Msg LB_SETCURSEL = 0x0186;
constexpr Msg LB_GETCURSEL = 0x0188;
constexpr Msg LB_GETTEXT = 0x0189;
// The length leaves out the closing zero, so a buffer for LB_GETTEXT needs one character more.
constexpr Msg LB_GETTEXTLEN = 0x018A;
constexpr Msg LB_GETCOUNT = 0x018B;
constexpr Msg LB_GETTOPINDEX = 0x018E;
constexpr Msg LB_FINDSTRING = 0x018F;
constexpr Msg LB_SETTOPINDEX = 0x0197;
constexpr Msg LB_GETITEMDATA = 0x0199;
constexpr Msg LB_SETITEMDATA = 0x019A;
constexpr Msg LB_GETITEMHEIGHT = 0x01A1;
// Also the answer of LB_GETCURSEL when nothing is selected, so check for it before using the
// result as an index.
constexpr LResult LB_ERR = -1;
constexpr uint16_t LBN_SELCHANGE = 1;
constexpr uint16_t LBN_DBLCLK = 2;

// Combo boxes.
constexpr Msg CB_ADDSTRING = 0x0143;
constexpr Msg CB_DELETESTRING = 0x0144;
constexpr Msg CB_GETCOUNT = 0x0146;
constexpr Msg CB_GETCURSEL = 0x0147;
constexpr Msg CB_GETLBTEXT = 0x0148;
constexpr Msg CB_GETLBTEXTLEN = 0x0149;
constexpr Msg CB_INSERTSTRING = 0x014A;
constexpr Msg CB_RESETCONTENT = 0x014B;
constexpr Msg CB_SETCURSEL = 0x014E;
constexpr Msg CB_SHOWDROPDOWN = 0x014F;
constexpr Msg CB_GETITEMDATA = 0x0150;
constexpr Msg CB_SETITEMDATA = 0x0151;
// Equal to LBN_SELCHANGE, so a WM_COMMAND handler must look at the control id before the code.
constexpr uint16_t CBN_SELCHANGE = 1;

// Static controls.
// Scroll bars: SBS_VERT bars send WM_VSCROLL, the others WM_HSCROLL, with these codes in the
// low word and the bar in lParam.
constexpr uint32_t SBS_HORZ = 0x0000;
constexpr uint32_t SBS_VERT = 0x0001;
constexpr uint16_t SB_LINEUP = 0;
constexpr uint16_t SB_LINEDOWN = 1;
constexpr uint16_t SB_ENDSCROLL = 8;

constexpr uint32_t SS_LEFT = 0x0000;
constexpr uint32_t SS_CENTER = 0x0001;
constexpr uint32_t SS_RIGHT = 0x0002;

// Dialogs.
constexpr uint32_t DS_MODALFRAME = 0x0080;
constexpr uint32_t DS_CENTER = 0x0800;
constexpr uint32_t DS_SETFONT = 0x0040;
// The answer has DC_HASDEFID in its high word and the button id in its low word, or is zero when
// there is no default button.
constexpr Msg DM_GETDEFID = WM_USER + 0;
constexpr Msg DM_SETDEFID = WM_USER + 1;
constexpr LResult DC_HASDEFID = 0x534B;
// The DLGC_ values are bits a control combines in its answer to WM_GETDLGCODE, to keep keys the
// dialog would otherwise use for moving between controls.
constexpr LResult DLGC_WANTARROWS = 0x0001;
constexpr LResult DLGC_WANTTAB = 0x0002;
constexpr LResult DLGC_WANTALLKEYS = 0x0004;
constexpr LResult DLGC_WANTCHARS = 0x0080;
constexpr LResult DLGC_BUTTON = 0x2000;

// Owner-drawn items (WM_DRAWITEM).
constexpr uint32_t ODT_LISTBOX = 2;
constexpr uint32_t ODT_BUTTON = 4;
constexpr uint32_t ODA_DRAWENTIRE = 0x0001;
constexpr uint32_t ODA_SELECT = 0x0002;
constexpr uint32_t ODA_FOCUS = 0x0004;
// ODS_ bits tell the state to draw and ODA_ bits tell why drawing was asked for. The sets do not
// line up: focus is 0x0010 here but 0x0004 there.
constexpr uint32_t ODS_SELECTED = 0x0001;
constexpr uint32_t ODS_DISABLED = 0x0004;
constexpr uint32_t ODS_FOCUS = 0x0010;

// Menus.
constexpr uint32_t MF_STRING = 0x0000;
// Zero, so it cannot be tested for; a position is meant exactly when MF_BYPOSITION is set.
constexpr uint32_t MF_BYCOMMAND = 0x0000;
constexpr uint32_t MF_GRAYED = 0x0001;
constexpr uint32_t MF_DISABLED = 0x0002;
constexpr uint32_t MF_CHECKED = 0x0008;
constexpr uint32_t MF_POPUP = 0x0010;
constexpr uint32_t MF_MENUBARBREAK = 0x0020;  // the item starts a new column, with a divider
constexpr uint32_t MF_BYPOSITION = 0x0400;
constexpr uint32_t MF_SEPARATOR = 0x0800;
constexpr uint32_t TPM_LEFTALIGN = 0x0000;
constexpr uint32_t TPM_RIGHTBUTTON = 0x0002;
// The menu call then returns the chosen id itself, with zero for no choice.
constexpr uint32_t TPM_RETURNCMD = 0x0100;
constexpr uint32_t TPM_NONOTIFY = 0x0080;

// Accelerator flags.
constexpr uint8_t FVIRTKEY = 0x01;
// These bits name the modifiers that go with the key. Without FVIRTKEY the key of an entry is a
// character code, not a VK_ value.
constexpr uint8_t FSHIFT = 0x04;
constexpr uint8_t FCONTROL = 0x08;
constexpr uint8_t FALT = 0x10;

// More virtual keys.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_F4 = 0x73;
constexpr int VK_F6 = 0x75;
constexpr int VK_F10 = 0x79;
constexpr int VK_INSERT = 0x2D;

// A number in the low bits like the button kinds, not a single flag; the player can pick from the
// list but not type.
constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
}  // namespace win
