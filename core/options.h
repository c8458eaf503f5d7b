// The user's options: 30 option bytes in game-data block 16, filled from the settings file at
// start-up and copied back when it is written. Read and written through short-lived Options
// handles; the music switch SwitchBgm keeps a flag of its own beside option byte 0.
#pragma once

#include <cstdint>

constexpr int kOptionCount = 30;

class Options {
 public:
  // Points the handle at the record; without the block every getter answers 0 and every setter
  // does nothing.
  Options();

  // One option byte by its number (0..29); 0 for another number.
  int GetByte(int n) const;
  void SetByte(int n, int value);

  int GetBgm() const { return GetByte(0); }
  void SetBgm(int v) { SetByte(0, v); }
  int GetSw() const { return GetByte(1); }
  void SetSw(int v) { SetByte(1, v); }
  int GetVoice() const { return GetByte(2); }
  void SetVoice(int v) { SetByte(2, v); }
  int GetTurnStart() const { return GetByte(3); }
  int GetOpenDlg() const { return GetByte(4); }
  int GetSelWeapon() const { return GetByte(5); }
  void SetSelWeapon(int v) { SetByte(5, v); }
  int GetBattleEf() const { return GetByte(6); }
  void SetBattleEf(int v) { SetByte(6, v); }
  int GetMoveEf() const { return GetByte(7); }
  void SetMoveEf(int v) { SetByte(7, v); }
  int GetUnitAnime() const { return GetByte(8); }
  void SetUnitAnime(int v) { SetByte(8, v); }
  int GetBlinkEf() const { return GetByte(9); }
  void SetBlinkEf(int v) { SetByte(9, v); }
  int GetCanNotMove() const { return GetByte(10); }
  int GetAutoSave() const { return GetByte(11); }
  void SetAutoSave(int v) { SetByte(11, v); }
  int GetEnemy() const { return GetByte(12); }
  void SetEnemy(int v) { SetByte(12, v); }
  int GetOccupatMovie() const { return GetByte(13); }
  void SetOccupatMovie(int v) { SetByte(13, v); }
  int GetDockIngWnd() const { return GetByte(14); }
  void SetDockIngWnd(int v) { SetByte(14, v); }
  // The layers of HQ view 0 and 1. The view index is a byte; only 0 and 1 name a view, and
  // other indexes read 0 and write nothing (they would reach past the record).
  int GetLandForm(uint8_t i) const { return GetPair(17, i); }
  void SetLandForm(int v, uint8_t i) { SetPair(17, v, i); }
  int GetSite(uint8_t i) const { return GetPair(19, i); }
  void SetSite(int v, uint8_t i) { SetPair(19, v, i); }
  int GetTroop(uint8_t i) const { return GetPair(21, i); }
  void SetTroop(int v, uint8_t i) { SetPair(21, v, i); }
  int GetCondition(uint8_t i) const { return GetPair(23, i); }
  void SetCondition(int v, uint8_t i) { SetPair(23, v, i); }
  int GetWallPaper() const { return GetByte(25); }
  void SetWallPaper(int v) { SetByte(25, v); }
  int GetPaperNum() const { return GetByte(26); }
  void SetPaperNum(int v) { SetByte(26, v); }
  int GetSysAnm() const { return GetByte(28); }
  void SetSysAnm(int v) { SetByte(28, v); }
  int GetThink() const { return GetByte(29); }
  void SetThink(int v) { SetByte(29, v); }

 private:
  int GetPair(int first, uint8_t i) const { return i <= 1 ? GetByte(first + i) : 0; }
  void SetPair(int first, int v, uint8_t i) {
    if (i <= 1) SetByte(first + i, v);
  }

  uint8_t* record_ = nullptr;
};

// The music switch. With change 0 it only answers; otherwise value 0 turns both the switch and
// the Bgm option off and any other value turns both on. Answers the switch.
int SwitchBgm(int change, int value);
// Turns the music switch back on as at start, leaving the Bgm option alone (tests between cases).
void ResetMusicSwitch();
