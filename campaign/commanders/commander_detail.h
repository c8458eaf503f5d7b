// The commander detail: a modal page about one corps commander with the large portrait, the
// corps name, level and kills, the special skills with their descriptions under the mouse, the
// biorhythm chart and the icons of the corps' troops, each opening its troop detail. One is open
// at a time. (ShowCommanderDetail, which picks the country, is in hq_services.h.)
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// The detail of the corps listing the country's troops (7: the stored army): refused with a
// message while one is open (0), else the dialog's result (1).
int ShowCommanderDetailForCountry(win::Hwnd owner, int corps, int country);
// The dialog's parameter: the corps in the low byte, the country in the next.
intptr_t CommanderDetailDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);

// Where things are on the page.
constexpr int kDetailCloseX = 480, kDetailCloseY = 408, kDetailCloseWidth = 64,
              kDetailCloseHeight = 42;
constexpr int kDetailFirstIconX = 296, kDetailIconY = 270, kDetailRowStartX = 256,
              kDetailIconStep = 40;
// The place of collected entry n (counting only the troops drawn) on the page.
win::Point DetailIconPlace(int n);
// The page of the corps drawn over the picture: a fresh background, the character picture, the
// biorhythm picture, the troop icons of the country's collected troops and the texts. Nothing
// for corps 255.
void DrawCommanderDetailPage(win::Hwnd window, DibPicture* page, DibPicture* bio, int corps,
                             int country);
