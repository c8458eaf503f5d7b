// Victory and defeat: each country carries one of 14 victory conditions. After a building
// changed hands, a country ended its turn or the turn limit was reached, the rules decide which
// countries are defeated and which side has won, and store the outcome in the campaign progress.
#pragma once

enum VictoryKind : int {
  VICTORY_CAPTURE_BASES = 0,
  VICTORY_HOLD_OUT = 1,
  VICTORY_DESTROY_ALL = 2,
  VICTORY_DESTROY_COLOUR = 3,  // 3 to 7: country kind - 2
  VICTORY_CAPTURE_HQS = 8,
  VICTORY_CAPTURE_COLOUR = 9,  // 9 to 13: country kind - 8
};

// The country (1 to 5) a kind of the colour families names: VICTORY_DESTROY_COLOUR + c - 1 and
// VICTORY_CAPTURE_COLOUR + c - 1 name country c; 0 for every other kind.
constexpr int DestroyColourOf(int kind) {
  return kind >= VICTORY_DESTROY_COLOUR && kind < VICTORY_DESTROY_COLOUR + 5
             ? kind - VICTORY_DESTROY_COLOUR + 1
             : 0;
}
constexpr int CaptureColourOf(int kind) {
  return kind >= VICTORY_CAPTURE_COLOUR && kind < VICTORY_CAPTURE_COLOUR + 5
             ? kind - VICTORY_CAPTURE_COLOUR + 1
             : 0;
}

// Event kinds of the check besides the captures 5 to 9 (5 + building kind).
constexpr int CHECK_TURN_LIMIT = 18;
constexpr int CHECK_END_OF_TURN = 19;

// Applies the acting country's victory kind to the event; 1 when it defeated a country or
// declared a winner, else 0.
int CheckVictoryConditions(int acting, int other, int event, int building);
// The country and its undecided allies win, its undecided enemies get the loser state; the map
// is stored as cleared (1) only when a human country is among the winners, else as lost (0).
void DeclareWinner(int country, int loser_state);
// Takes the country off the map; when the current country's alliance is left alone the map
// ends, cleared when a human country is in that alliance and lost (0) otherwise.
void DefeatCountry(int country, int state);
int CheckAllianceVictory(int country);
int CountryHasForces(int country);
int CanDeployReserve(int country, int corps, unsigned hex);
int AllEnemiesDefeated(int country);
int HasEnemyInPlay(int country);
int EnemyKeepsHq(int country, int building);
void CheckCountryCollapse(int acting, int owner, int building);
// Writes the chapter, the turn and the result into the campaign entry of the current map. A
// non-zero result marks the map as cleared.
void StoreMapResult(int result);
bool PlayerHasWon();
// The current country when a human plays it, else the first human country, else 1.
int FirstHumanCountry();
void MarkVictoryTargets();
void MarkCaptureTargets(int country);
