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
// Each handle has its own tag type that is only declared, so the compiler rejects a menu passed as
// a window and nothing can be read through the pointer.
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

constexpr uint16_t LoWord(uintptr_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t HiWord(uintptr_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
// Each half is cut to 16 bits before joining; otherwise the sign bits of a negative lo would
// overwrite hi. MakeLParam(-1, 2) gives 0x0002FFFF. The uint32_t step keeps the upper half of a
// 64-bit LParam at zero, even when hi is negative.
constexpr LParam MakeLParam(int lo, int hi) {
  return static_cast<LParam>(static_cast<uint32_t>((static_cast<uint16_t>(lo)) |
                                                   (static_cast<uint32_t>(static_cast<uint16_t>(hi)) << 16)));
}
// Mouse coordinates travel as signed 16-bit values.
constexpr int GetXParam(LParam lp) { return static_cast<int16_t>(LoWord(static_cast<uintptr_t>(lp))); }
// The cast to int16_t brings the sign back: a high word of 0xFFF6 reads as -10, not 65526. Using
// HiWord alone would break positions left of or above the client area.
constexpr int GetYParam(LParam lp) { return static_cast<int16_t>(HiWord(static_cast<uintptr_t>(lp))); }

// Messages.
constexpr Msg WM_NULL = 0x0000;
constexpr Msg WM_CREATE = 0x0001;
constexpr Msg WM_DESTROY = 0x0002;
constexpr Msg WM_MOVE = 0x0003;
constexpr Msg WM_SIZE = 0x0005;
constexpr Msg WM_ACTIVATE = 0x0006;
constexpr Msg WM_SETFOCUS = 0x0007;
constexpr Msg WM_KILLFOCUS = 0x0008;
constexpr Msg WM_ENABLE = 0x000A;
constexpr Msg WM_SETTEXT = 0x000C;
constexpr Msg WM_GETTEXT = 0x000D;
constexpr Msg WM_GETTEXTLENGTH = 0x000E;
constexpr Msg WM_PAINT = 0x000F;
constexpr Msg WM_CLOSE = 0x0010;
constexpr Msg WM_QUERYENDSESSION = 0x0011;
constexpr Msg WM_QUIT = 0x0012;
constexpr Msg WM_ERASEBKGND = 0x0014;
constexpr Msg WM_ENDSESSION = 0x0016;
constexpr Msg WM_SHOWWINDOW = 0x0018;
constexpr Msg WM_ACTIVATEAPP = 0x001C;
constexpr Msg WM_SETCURSOR = 0x0020;
constexpr Msg WM_MOUSEACTIVATE = 0x0021;
constexpr Msg WM_GETMINMAXINFO = 0x0024;
constexpr Msg WM_DRAWITEM = 0x002B;
constexpr Msg WM_MEASUREITEM = 0x002C;
constexpr Msg WM_SETFONT = 0x0030;
constexpr Msg WM_GETFONT = 0x0031;
constexpr Msg WM_WINDOWPOSCHANGED = 0x0047;
constexpr Msg WM_NCCREATE = 0x0081;
constexpr Msg WM_NCDESTROY = 0x0082;
constexpr Msg WM_NCHITTEST = 0x0084;
constexpr Msg WM_NCPAINT = 0x0085;
constexpr Msg WM_NCACTIVATE = 0x0086;
constexpr Msg WM_GETDLGCODE = 0x0087;
// The non-client mouse messages defined here sit 0x0160 below their client counterparts: 0x00A1 +
// 0x0160 = 0x0201, WM_LBUTTONDOWN.
constexpr Msg WM_NCMOUSEMOVE = 0x00A0;
constexpr Msg WM_NCLBUTTONDOWN = 0x00A1;
constexpr Msg WM_NCLBUTTONUP = 0x00A2;
constexpr Msg WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr Msg WM_NCRBUTTONDOWN = 0x00A4;
constexpr Msg WM_NCRBUTTONUP = 0x00A5;
constexpr Msg WM_KEYDOWN = 0x0100;
constexpr Msg WM_KEYUP = 0x0101;
constexpr Msg WM_CHAR = 0x0102;
// The three system key messages lie 4 above WM_KEYDOWN, WM_KEYUP and WM_CHAR, in the same order.
constexpr Msg WM_SYSKEYDOWN = 0x0104;
constexpr Msg WM_SYSKEYUP = 0x0105;
constexpr Msg WM_SYSCHAR = 0x0106;
constexpr Msg WM_INITDIALOG = 0x0110;
constexpr Msg WM_COMMAND = 0x0111;
constexpr Msg WM_SYSCOMMAND = 0x0112;
// TakeTimerMessage compares this number with the caller's message range, so a range such as 0x0100
// to 0x0112 gets no timer messages.
constexpr Msg WM_TIMER = 0x0113;
constexpr Msg WM_HSCROLL = 0x0114;
constexpr Msg WM_VSCROLL = 0x0115;
constexpr Msg WM_INITMENU = 0x0116;
constexpr Msg WM_INITMENUPOPUP = 0x0117;
constexpr Msg WM_MENUSELECT = 0x011F;
constexpr Msg WM_ENTERIDLE = 0x0121;
constexpr Msg WM_CTLCOLOREDIT = 0x0133;
constexpr Msg WM_CTLCOLORLISTBOX = 0x0134;
constexpr Msg WM_CTLCOLORBTN = 0x0135;
constexpr Msg WM_CTLCOLORDLG = 0x0136;
constexpr Msg WM_CTLCOLORSTATIC = 0x0138;
constexpr Msg WM_MOUSEMOVE = 0x0200;
constexpr Msg WM_LBUTTONDOWN = 0x0201;
constexpr Msg WM_LBUTTONUP = 0x0202;
constexpr Msg WM_LBUTTONDBLCLK = 0x0203;
constexpr Msg WM_RBUTTONDOWN = 0x0204;
constexpr Msg WM_RBUTTONUP = 0x0205;
constexpr Msg WM_RBUTTONDBLCLK = 0x0206;
constexpr Msg WM_PARENTNOTIFY = 0x0210;
constexpr Msg WM_ENTERMENULOOP = 0x0211;
constexpr Msg WM_EXITMENULOOP = 0x0212;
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
// This number and the next are out of numeric order in the list; they belong between
// WM_EXITMENULOOP and WM_MDICREATE.
constexpr Msg WM_CAPTURECHANGED = 0x0215;
constexpr Msg WM_MOVING = 0x0216;
constexpr Msg WM_QUERYNEWPALETTE = 0x030F;
constexpr Msg WM_PALETTECHANGED = 0x0311;
// Programs number their own messages upwards from here, as WM_USER + n, so a new system message
// must stay below it.
constexpr Msg WM_USER = 0x0400;
constexpr Msg MM_MCINOTIFY = 0x03B9;

// WM_NCHITTEST answers.
constexpr LResult HTERROR = -2;
// Two answers are negative, so a hit test result must stay in a signed type when it is compared.
constexpr LResult HTTRANSPARENT = -1;
constexpr LResult HTNOWHERE = 0;
constexpr LResult HTCLIENT = 1;
constexpr LResult HTCAPTION = 2;
constexpr LResult HTSYSMENU = 3;
// The eight sizing edges and corners run without a gap from 10 to 17, so a single range test can
// recognise them. HTBORDER, at 18, falls outside that range.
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
// These values are bits that combine: 0x0006 means the right button with Shift held.
constexpr WParam MK_RBUTTON = 0x0002;
constexpr WParam MK_SHIFT = 0x0004;
constexpr WParam MK_CONTROL = 0x0008;

// Window styles.
constexpr uint32_t WS_OVERLAPPED = 0x00000000;
// This is the top bit, so styles have to stay unsigned; in a signed 32-bit value it would make the
// style negative.
constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_MINIMIZE = 0x20000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_DISABLED = 0x08000000;
constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr uint32_t WS_MAXIMIZE = 0x01000000;
// This is WS_BORDER and WS_DLGFRAME together. Test it with (style & WS_CAPTION) == WS_CAPTION,
// since a non-zero test also accepts a window with only a border.
constexpr uint32_t WS_CAPTION = 0x00C00000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_DLGFRAME = 0x00400000;
constexpr uint32_t WS_VSCROLL = 0x00200000;
constexpr uint32_t WS_HSCROLL = 0x00100000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_THICKFRAME = 0x00040000;
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_TABSTOP = 0x00010000;
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. The bit alone doesn't tell
// which is meant; that depends on whether the window is a control in a dialog or a framed window.
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
// The parts add up to 0x00CF0000. WS_OVERLAPPED is 0, so it adds nothing and can't be tested for
// as a bit.
constexpr uint32_t WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr uint32_t WS_EX_DLGMODALFRAME = 0x00000001;
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
constexpr uint32_t WS_EX_TRANSPARENT = 0x00000020;
constexpr uint32_t WS_EX_MDICHILD = 0x00000040;
constexpr uint32_t WS_EX_TOOLWINDOW = 0x00000080;
constexpr uint32_t WS_EX_WINDOWEDGE = 0x00000100;
constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200;

// The lowest 32-bit value, far from any real coordinate, so negative positions remain usable. It
// must be compared before any arithmetic is done on it.
constexpr int32_t CW_USEDEFAULT = static_cast<int32_t>(0x80000000);

// Class styles.
constexpr uint32_t CS_VREDRAW = 0x0001;
constexpr uint32_t CS_HREDRAW = 0x0002;
// Without this style, the second press of a double click arrives as another ordinary button-down
// message.
constexpr uint32_t CS_DBLCLKS = 0x0008;
constexpr uint32_t CS_OWNDC = 0x0020;

// Show commands.
constexpr int SW_HIDE = 0;
// Show commands are plain numbers, not bits, so they must be compared whole and never combined.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Message box styles and answers.
constexpr uint32_t MB_OK = 0x0000;
// The button sets are numbers in the low four bits, not flags: MB_YESNOCANCEL, 3, has the bits of
// both 1 and 2. Mask with MB_TYPEMASK and compare for equality.
constexpr uint32_t MB_OKCANCEL = 0x0001;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x0002;
constexpr uint32_t MB_YESNOCANCEL = 0x0003;
constexpr uint32_t MB_YESNO = 0x0004;
constexpr uint32_t MB_RETRYCANCEL = 0x0005;
constexpr uint32_t MB_ICONHAND = 0x0010;
constexpr uint32_t MB_ICONQUESTION = 0x0020;
// The icons are numbers too: 0x0030 contains the bits of MB_ICONHAND and MB_ICONQUESTION, so
// testing single bits would take it for either one.
constexpr uint32_t MB_ICONEXCLAMATION = 0x0030;
constexpr uint32_t MB_ICONASTERISK = 0x0040;
// Strips the icon from a type: 0x0034 & 0x000F leaves 0x0004, MB_YESNO.
constexpr uint32_t MB_TYPEMASK = 0x000F;
// The answers start at 1, which leaves 0 free to mean that no button was chosen.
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
// The Alt key, despite its name.
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
// The arrow keys run left, up, right, down from 0x25 to 0x28, so the code minus VK_LEFT gives an
// index from 0 to 3.
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;

}  // namespace win
