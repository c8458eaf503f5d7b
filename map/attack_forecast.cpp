/*
 * Wraps one cell of the attack forecast table in a small handle that moves from hex to hex. A new
 * handle sits on cell 0, so Attach has to come before a read or write of another hex. The cells
 * lie in a shared game block, so handles on the same hex see each other's writes.
 */
#include "map/attack_forecast.h"

#include "core/field.h"
#include "core/game_blocks.h"

namespace {

constexpr int kGrid = 48;
// 8 bytes x 48 x 48 is 18432; a change to the cell or the grid must match the block size or the
// build stops here.
static_assert(AttackForecastRecord::kSize * kGrid * kGrid == kGameBlockSize[BLOCK_ATTACK_FORECAST]);

uint8_t* Cell(int index) {
  uint8_t* block = GetAttackForecastBlock();
  return block ? block + AttackForecastRecord::kSize * static_cast<size_t>(index) : nullptr;
}

// A handle whose block is not there reads as an empty cell and writes nothing.
// No reset (constant): the empty cell a handle reads while the block is not there; never written.
uint8_t g_empty[AttackForecastRecord::kSize] = {0xFF, 0xFF};

}  // namespace

AttackForecast::AttackForecast() : cell_(Cell(0)) {}

int AttackForecast::Attach(uint16_t hex) {
  const int x = hex & 0xFF, y = hex >> 8;
  if (x >= kGrid || y >= kGrid) return 0;
  // Rows of 48: hex 0x0203 is x 3, y 2, so cell 2 * 48 + 3 = 99.
  cell_ = Cell(y * kGrid + x);
  return 1;
}

uint16_t AttackForecast::GetAttacker() const {
  return model::GetU16(cell_ ? cell_ : g_empty, AttackForecastRecord::kAttacker);
}
void AttackForecast::SetAttacker(uint16_t troop) {
  if (cell_) model::SetU16(cell_, AttackForecastRecord::kAttacker, troop);
}
int AttackForecast::GetEvaluation() const {
  return cell_ ? cell_[AttackForecastRecord::kEvaluation] : 0;
}
void AttackForecast::SetEvaluation(int code) {
  if (cell_) cell_[AttackForecastRecord::kEvaluation] = static_cast<uint8_t>(code);
}
int AttackForecast::GetKills() const { return cell_ ? cell_[AttackForecastRecord::kKills] : 0; }
void AttackForecast::SetKills(int kills) {
  if (cell_) cell_[AttackForecastRecord::kKills] = static_cast<uint8_t>(kills);
}
int AttackForecast::GetLosses() const { return cell_ ? cell_[AttackForecastRecord::kLosses] : 0; }
void AttackForecast::SetLosses(int losses) {
  if (cell_) cell_[AttackForecastRecord::kLosses] = static_cast<uint8_t>(losses);
}

void AttackForecast::ClearAll() {
  for (int i = 0; i < kGrid * kGrid; ++i) {
    uint8_t* cell = Cell(i);
    if (cell == nullptr) return;
    model::SetU16(cell, AttackForecastRecord::kAttacker, 0xFFFF);
    cell[AttackForecastRecord::kEvaluation] = 0;
    cell[AttackForecastRecord::kKills] = 0;
    cell[AttackForecastRecord::kLosses] = 0;
  }
}

int EvaluateForecast(int kills, int losses) {
  // Halves round down: 5 kills to 2 losses gives 2 >= 2, favourable.
  if (kills >= 3 && kills / 2 >= losses) return FORECAST_FAVOURABLE;
  // 3 kills to 5 losses passes, as 5 / 2 = 2 < 3; 2 kills to 5 does not.
  if (kills > 0 && (losses < 3 || losses / 2 < kills)) return FORECAST_EVEN;
  return FORECAST_UNFAVOURABLE;
}
