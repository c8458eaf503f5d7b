// The attack forecast table (game-data block 18): one cell per hex of the 48 x 48 grid, cell
// y * 48 + x, holding for every enemy the selected troop can attack the expected result of that
// attack. The order marks write it; the comment window turns a cell into its forecast text. It
// is never written to any file. Also the evaluation codes and the legend bits of the comment
// window that the marks set.
#pragma once

#include <cstddef>
#include <cstdint>

// Byte layout of one cell (8 bytes; the last three are not used).
struct AttackForecastRecord {
  static constexpr size_t kAttacker = 0;  // 16 bits, 0xFFFF: no forecast for this hex
  static constexpr size_t kEvaluation = 2;
  static constexpr size_t kKills = 3;   // machines of the defender expected destroyed
  static constexpr size_t kLosses = 4;  // machines the attacker is expected to lose
  static constexpr size_t kSize = 8;
};

// Evaluation codes, the same values as the target code of the hex display layer.
constexpr int FORECAST_FAVOURABLE = 0x20;
constexpr int FORECAST_EVEN = 0x40;
constexpr int FORECAST_UNFAVOURABLE = 0x80;
constexpr int FORECAST_NONE = 0xFF;  // no attack mark

// Legend bits of the comment window.
constexpr int LEGEND_CAPTURE = 0x01;
constexpr int LEGEND_BOARD = 0x02;
constexpr int LEGEND_SUPPLY = 0x04;
constexpr int LEGEND_FAVOURABLE = 0x08;
constexpr int LEGEND_UNFAVOURABLE = 0x10;
constexpr int LEGEND_EVEN = 0x20;
constexpr int LEGEND_DEPLOYABLE = 0x40;

class AttackForecast {
 public:
  // On cell 0.
  AttackForecast();
  // A packed hex (x low byte, y high byte): re-points the handle when x < 48 and y < 48 and
  // answers 1; otherwise the handle stays as it was and 0 is answered.
  int Attach(uint16_t hex);

  uint16_t GetAttacker() const;
  void SetAttacker(uint16_t troop);
  int GetEvaluation() const;
  void SetEvaluation(int code);
  int GetKills() const;
  void SetKills(int kills);
  int GetLosses() const;
  void SetLosses(int losses);

  // Every cell: attacker 0xFFFF, evaluation, kills and losses 0.
  static void ClearAll();

 private:
  uint8_t* cell_ = nullptr;
};

// The code of an expected result: kills >= 3 and losses <= kills / 2 favourable; kills 0, or
// losses >= 3 with kills <= losses / 2, unfavourable; even otherwise.
int EvaluateForecast(int kills, int losses);
