/*
 * Runs a modal screen on which a pool of commanders is shared out among the human countries, then
 * writes the shares into those countries' corps slots. ShowDeployCommanders keeps the pool and the
 * shares in a local table whose address travels through the dialog parameter into DeployState, so
 * presses edit that table directly. The country records are written only after the dialog has
 * ended, which is why a cancel has nothing to undo. A press or release changes the state first and
 * then has the whole picture composed again.
 */
#include "campaign/commanders/deploy_commanders.h"

#include <cstring>

#include "campaign/commanders/commander_pool.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "media/dib_picture.h"
#include "model/country.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "rules/combat_resolution.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kCountries = 5;
constexpr int kSideShare = 2;  // the screen fills the first two entries of a side

// The screen's table, handed over by ShowDeployCommanders and read back when it ends.
struct DeployTable {
  CommanderPool pool;
  // A country number indexes its row directly, so row 0 stays unused. The third entry of a row
  // stays 255, since OnPress fills two at most, but the row is three wide because ComposePortraits
  // is given three.
  uint8_t sides[kCountries + 1][3];  // countries 1 to 5, 255 none
};

struct DeployState : PoolScreenState {
  explicit DeployState(win::LParam lp) : table(reinterpret_cast<DeployTable*>(lp)) {}
  DeployTable* table;
  // The country whose share is shown and edited; a tab press moves it only to a human country.
  int side = 1;
};

bool IsHuman(int country) { return HumanCountryOrZero(country) != 0; }

void DrawDeploySideTabs(DibPicture* picture, int selected) {
  std::unique_ptr<DibPicture> off = LoadDataPicture("op1_bt3.mbm");
  std::unique_ptr<DibPicture> on = LoadDataPicture("op1_bt2.mbm");
  std::unique_ptr<DibPicture> normal = LoadDataPicture("op1_bt1.mbm");
  for (int c = 1; c <= kCountries; ++c) {
    // Country 3, for example, has its tab at x 106 + 48 = 154 and its image at x 160 + 48 = 208 of
    // the sheet.
    const int x = kDeployTabX + 24 * (c - 1), sx = 160 + 24 * (c - 1);
    if (!IsHuman(c))
      DrawSprite(picture, x, kDeployTabY, off.get(), sx, 160, 24, 16, 0);
    else if (c == selected)
      DrawSprite(picture, x, kDeployTabY, on.get(), sx, 160, 24, 16, 0);
    else
      DrawSprite(picture, x, kDeployTabY, normal.get(), sx, 176, 24, 16, 0);
  }
}

void DrawDeployTexts(DibPicture* picture, int side) {
  DrawTextIntoPicture(picture, 26, 16, "各勢力に軍団長を配備して下さい", 18, 1, 2);
  Country country;
  if (country.Attach(side)) DrawTextIntoPicture(picture, 234, 226, country.GetName(), 14, 1, 2);
}

void Compose(win::Hwnd dialog, DeployState* s) {
  ComposePortraits(dialog, &s->pictures, s->table->pool.pool, s->table->sides[s->side], 3);
  // Fetched after ComposePortraits and shown last, so that the texts, tabs and buttons land on the
  // picture that is displayed.
  DibPicture* to = s->pictures.composed.get();
  DrawDeployTexts(to, s->side);
  DrawDeploySideTabs(to, s->side);
  s->buttons.Draw(dialog, to);
  ShowComposition(dialog, &s->pictures);
}

// A portrait of the pool goes to the selected side's first free entry of two; one of the side's
// goes back to its pool position.
bool OpenScreen(win::Hwnd dialog, DeployState* s) {
  if (s->table == nullptr || !OpenPoolScreen(dialog, "seldis.mbm", &s->pictures)) return false;
  Compose(dialog, s);
  return true;
}

void OnPress(win::Hwnd dialog, DeployState* s, win::Point p) {
  uint8_t* side = s->table->sides[s->side];
  if (const int i = PortraitAt(p, kPoolRowY); i >= 0 && s->table->pool.pool[i] != 255) {
    // With both entries taken the loop ends without calling Take, so the commander stays in the
    // pool.
    for (int k = 0; k < kSideShare; ++k) {
      if (side[k] != 255) continue;
      side[k] = static_cast<uint8_t>(s->table->pool.Take(i));
      break;
    }
  } else if (const int k = PortraitAt(p, kLowerRowY); k >= 0 && k < kSideShare && side[k] != 255) {
    // Return needs the corps number, so it has to come before the entry is cleared.
    s->table->pool.Return(side[k]);
    side[k] = 255;
  } else if (p.y >= kDeployTabY && p.y <= kDeployTabY + 16) {
    if (p.x >= kDeployTabX && p.x < kDeployTabX + 24 * kCountries) {
      // A press at x 154 gives (154 - 106) / 24 + 1 = 3; the strip ends before x 226.
      const int c = (p.x - kDeployTabX) / 24 + 1;
      if (IsHuman(c)) s->side = c;
    }
  } else {
    s->buttons.Press(dialog, p);
  }
  Compose(dialog, s);
}

void OnRelease(win::Hwnd dialog, DeployState* s, win::Point p) {
  const int ended = s->buttons.Release(dialog, p);
  Compose(dialog, s);
  // A negative answer from the buttons leaves the screen open.
  if (ended >= 0) win::EndDialog(dialog, ended);
}

intptr_t OnScreenMessage(win::Hwnd dialog, DeployState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  const win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
  switch (msg) {
    case win::WM_LBUTTONDOWN:
      OnPress(dialog, s, p);
      return 1;
    case win::WM_LBUTTONUP:
      OnRelease(dialog, s, p);
      return 1;
    case win::WM_RBUTTONDOWN:
      win::EndDialog(dialog, 255);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

intptr_t DeployCommandersDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<DeployState>(dialog, msg, wp, lp);
}

int ShowDeployCommanders(win::Hwnd owner) {
  DeployTable table;
  table.pool.Fill();
  std::memset(table.sides, 255, sizeof table.sides);
  EnsureTitleReportTemplates();
  const int result = static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_POPUP_SCREEN, owner,
                                                          DeployCommandersDlgProc,
                                                          reinterpret_cast<win::LParam>(&table)));
  if (result == 0) return 0;
  for (int c = 1; c <= kCountries; ++c) {
    if (!IsHuman(c)) continue;
    Country country;
    country.Attach(c);
    for (const uint8_t corps : table.sides[c]) {
      if (corps == 255) continue;
      // The search starts anew for each corps and sees the one just stored: if only slot 0 is
      // occupied, a share of two goes to slots 1 and 2.
      for (int slot = 0; slot < CountryRecord::kCorpsSlotCount; ++slot) {
        if (country.GetCorpsSlot(slot) != 255) continue;
        country.SetCorpsSlot(slot, corps);
        break;
      }
    }
  }
  return result;
}
