// What the strategy-map viewer writes in a cell: the line of each layer, the colour of each
// sector in each colour mode, and the legend.
#include <cstdio>
#include <cstring>

#include "ai/sector_evaluation.h"
#include "ai/strategy_map_window.h"
#include "ai/strategy_map_state.h"

namespace {

// One row per layer command. Rows are found by position, command minus 680, and not by searching
// the id, so the table must stay complete and in order.
struct Layer {
  int id;
  const char* label;
  const char* legend;
};

constexpr Layer kLayers[kStrategyLayerCount] = {
    {680, "総建物数", "建物：A=全体,U=ユーザー,E=敵等\n"},
    {681, "自国建物", "自国建物:A=空港,T=都市,H=港\n"},
    {682, "行動範囲", "行動範囲:A=空軍,T=陸軍,S=海軍\n"},
    {683, "地形", "地形  R=陸率,S=海率,D=防御率"},
    {684, "危険指数", "危険指数  敵方向指数\n"},
    {685, "戦線確認", "戦線確認\n"},
    {686, "総合戦力", "総合戦力:P=攻撃力,H=耐久値\n"},
    {687, "自国戦力", "自国戦力:P=攻撃力,H=耐久値\n"},
    {688, "総合部隊", "総合部隊:U=自部隊,E=敵部隊,F=同盟部隊\n"},
    {689, "自国部隊", "自国部隊:N=部隊数,A=攻撃部隊,D=護衛対象\n"},
    {690, "敵部隊", "敵  部隊:N=部隊数,A=攻撃部隊,D=護衛対象\n"},
    {691, "総合部隊階層", "総合部隊階層 航空,陸上,海上,海中\n"},
    {692, "自国部隊階層", "自国部隊階層 航空,陸上,海上,海中\n"},
    {693, "敵部隊階層", "敵部隊階層   航空,陸上,海上,海中\n"},
    {694, "同盟部隊階層", "同盟部隊階層   航空,陸上,海上,海中\n"},
    {695, "航空戦力", "航空戦力 対戦力,耐久\n"},
    {696, "陸上戦力", "陸上戦力 対戦力,耐久\n"},
    {697, "海上戦力", "海上戦力 対戦力,耐久\n"},
    {698, "海中戦力", "海中戦力 対戦力,耐久\n"},
    {699, "敵航空戦力", "敵航空戦力 対戦力,耐久\n"},
    {700, "敵陸上戦力", "敵陸上戦力 対戦力,耐久\n"},
    {701, "敵海上戦力", "敵海上戦力 対戦力,耐久\n"},
    {702, "敵海中戦力", "敵海中戦力 対戦力,耐久\n"},
    {703, "偵察部隊", "偵察　自国,敵,同盟\n"},
    {704, "占領部隊", "占領　自国,敵,同盟\n"},
    {705, "補給部隊", "補給　自国,敵,同盟\n"},
    {706, "輸送部隊", "輸送　自国,敵,同盟\n"},
    {707, "固定部隊", "移動砲　自国,敵,同盟\n"},
    {708, "道繋がり", "道繋がり 123456789\n"},
    {709, "大陸", "陸繋がり 123456789\n"},
    {710, "海繋がり", "海繋がり 123456789\n"},
    {711, "視界", "視界率  航空,低空,陸海上,海中\n"},
};

// The position in the table is the colour mode itself. Legends other than the empty one of mode 0
// open with a line break, because they are appended after the layer legends.
struct ColourMode {
  const char* label;
  const char* legend;
};

constexpr ColourMode kModes[kStrategyColourModes] = {
    {"なし", ""},
    {"陸海", "\n平地=緑,陸=黄,海=青,海岸=水色"},
    {"優利地形", "\n防衛 60%以上=緑,40%以上=黄"},
    {"戦線", "\n戦線 戦線:赤 警戒:黄 支援:青 防衛:緑\n     突撃:紫 自国:黒"},
    {"領土", "\n領土 各陣営色"},
    {"戦力比", "\n戦力比 工事中"},
    {"対空戦力", "\n対空戦力 不利=赤,優利=青,その他=黄"},
    {"対地戦力", "\n対地戦力 不利=赤,優利=青,その他=黄"},
    {"対艦戦力", "\n対艦戦力 不利=赤,優利=青,その他=黄"},
    {"対潜戦力", "\n対潜戦力 不利=赤,優利=青,その他=黄"},
};

// The nine characters of a connectivity set: the digit k when bit k - 1 is on, else "-". This
// design keeps no connectivity, so every set is empty.
void Connectivity(unsigned set, char* out, size_t size) {
  char text[10];
  // Bits 0 and 2 set, for example, give "1-3------".
  for (int k = 1; k <= 9; ++k)
    text[k - 1] = (set >> (k - 1)) & 1 ? static_cast<char>('0' + k) : '-';
  text[9] = 0;
  std::snprintf(out, size, "%s", text);
}

// Adds up one layer, or all four when layer is -1, and compares both ways: our machines with the
// hostile attack, our attack with half the hostile machines. Losing either comparison gives 2,
// holding both gives 6, and 0 means there is nothing to compare.
int StrengthRatioColour(const SectorRecord& r, int layer) {
  int fa = 0;
  int fm = 0;
  int ha = 0;
  int hm = 0;
  for (int k = 0; k < 4; ++k) {
    if (layer >= 0 && k != layer) continue;
    fa += r.sides[SIDE_FRIENDLY].attack[k] + r.sides[SIDE_ALLIED].attack[k];
    fm += r.sides[SIDE_FRIENDLY].machines[k] + r.sides[SIDE_ALLIED].machines[k];
    ha += r.sides[SIDE_HOSTILE].attack[k];
    hm += r.sides[SIDE_HOSTILE].machines[k];
  }
  const bool ours = r.dominant == GetAnalysedCountry();
  // A sector without machines of ours matters only if we hold it and enemies are in it.
  if (!((ours && hm != 0) || fm != 0)) return 0;
  if (fm < ha) return 2;
  // With attack 10 against 24 hostile machines, 10 is below 12 and the result is 2; against 20
  // machines it is not, and the result is 6.
  if (fa < hm / 2) return 2;
  return 6;
}

}  // namespace

// The index is not checked here or in the next function: callers must stay within 0 to 31 for
// layers and 0 to 9 for modes.
const char* StrategyLayerLabel(int index) { return kLayers[index].label; }
const char* StrategyColourModeLabel(int mode) { return kModes[mode].label; }

// Writes the cell line for one layer command. Text that does not fit is cut but stays terminated,
// and a size of 0 leaves the buffer untouched.
void FormatStrategyLayer(int id, const SectorRecord& r, char* out, size_t size) {
  if (size == 0) return;
  // An unknown command thus yields an empty line, and the front flags case needs a terminated
  // string to append to.
  out[0] = 0;
  const SectorSide& f = r.sides[SIDE_FRIENDLY];
  const SectorSide& h = r.sides[SIDE_HOSTILE];
  const SectorSide& a = r.sides[SIDE_ALLIED];
  auto layers = [&](const char* tag, const uint8_t* t) {
    std::snprintf(out, size, "%s%2d%2d%2d%2d", tag, t[0], t[1], t[2], t[3]);
  };
  auto strength = [&](const char* tag, const SectorSide& s, int k) {
    std::snprintf(out, size, "%s%3dP%3dH", tag, s.attack[k], s.machines[k]);
  };
  // The member pointer lets one helper print any troop count for the friendly, hostile and allied
  // sides in turn.
  auto counts = [&](const char* mark, uint8_t SectorSide::*field) {
    std::snprintf(out, size, "%s%2d%2d%2d", mark, f.*field, h.*field, a.*field);
  };
  switch (id) {
    case 680:
      std::snprintf(out, size, "%2dA%2dU%2dE",
                    r.friendly_buildings[SB_ALL] + r.hostile_buildings[SB_ALL],
                    r.friendly_buildings[SB_ALL], r.hostile_buildings[SB_ALL]);
      break;
    case 681:
      std::snprintf(out, size, "%2dA%2dT%2dH", r.friendly_buildings[SB_AIRPORTS],
                    r.friendly_buildings[SB_CITIES], r.friendly_buildings[SB_PORTS]);
      break;
    case 682:
      std::snprintf(out, size, "%2dA%2dT%2dS", r.airport_reach, r.city_reach, r.port_reach);
      break;
    case 683:
      // No terrain ratios are kept: land, sea and defence show 0.
      std::snprintf(out, size, "%2dR%2dS%2dD", 0 * 100 / 48, 0 * 100 / 48, 0 * 100 / 48);
      break;
    case 684:
      std::snprintf(out, size, "%4d%4d", r.danger, r.enemy_direction);
      break;
    case 685: {
      static const char* const kLetters[6] = {"突", "戦", "警", "援", "防", "進"};
      // Runs parallel to the letters above, so both arrays must keep the same order. Flags for
      // front and alert together write the second and third letter.
      static constexpr uint8_t kFlags[6] = {SECTOR_ASSAULT, SECTOR_FRONT,   SECTOR_ALERT,
                                            SECTOR_SUPPORT, SECTOR_DEFENCE, SECTOR_ADVANCE};
      for (int i = 0; i < 6; ++i) {
        // Leaves room for the terminator, which strncat writes in addition to the length given.
        if (r.front_flags & kFlags[i]) std::strncat(out, kLetters[i], size - std::strlen(out) - 1);
      }
      break;
    }
    // The sum runs over all three sides, the hostile one included, unlike the next case, which
    // shows the friendly side alone.
    case 686: {
      int attack = 0;
      int machines = 0;
      for (const SectorSide& s : r.sides) {
        attack += s.total_attack;
        machines += s.total_machines;
      }
      std::snprintf(out, size, "%4dP%4dH", attack, machines);
      break;
    }
    case 687:
      std::snprintf(out, size, "%4dP%4dH", f.total_attack, f.total_machines);
      break;
    case 688:
      std::snprintf(out, size, "%2dU%2dE%2dF", f.troops, h.troops, a.troops);
      break;
    case 689:
      std::snprintf(out, size, "%2dN%2dA%2dD", f.troops, f.attack_troops, f.escort_targets);
      break;
    case 690:
      std::snprintf(out, size, "%2dN%2dA%2dD", h.troops, h.attack_troops, h.escort_targets);
      break;
    case 691: {
      uint8_t t[4];
      for (int k = 0; k < 4; ++k)
        t[k] = static_cast<uint8_t>(f.troops_per_layer[k] + h.troops_per_layer[k] +
                                    a.troops_per_layer[k]);
      layers("A", t);
      break;
    }
    case 692:
      layers("S", f.troops_per_layer);
      break;
    case 693:
      layers("E", h.troops_per_layer);
      break;
    case 694:
      layers("F", a.troops_per_layer);
      break;
    case 695:
    case 696:
    case 697:
    case 698: {
      static const char* const kTags[4] = {"F", "T", "S", "M"};
      // Commands 695 to 698 stand for layers 0 to 3, so the same difference picks the tag and the
      // figures. The hostile group does the same from 699.
      strength(kTags[id - 695], f, id - 695);
      break;
    }
    case 699:
    case 700:
    case 701:
    case 702: {
      static const char* const kTags[4] = {"F", "T", "S", "M"};
      strength(kTags[id - 699], h, id - 699);
      break;
    }
    case 703:
      counts("偵", &SectorSide::recon_troops);
      break;
    case 704:
      counts("占", &SectorSide::capture_troops);
      break;
    case 705:
      counts("補", &SectorSide::supply_troops);
      break;
    case 706:
      counts("輸", &SectorSide::transport_troops);
      break;
    case 707:
      counts("砲", &SectorSide::artillery_troops);
      break;
    case 708:
    case 709:
    case 710:
      Connectivity(0, out, size);
      break;
    case 711:
      std::snprintf(out, size, "%2d%2d%2d%2d", r.sight[0] * 100 / 48, r.sight[1] * 100 / 48,
                    r.sight[2] * 100 / 48, r.sight[3] * 100 / 48);
      break;
    default:
      break;
  }
}

// Turns a record into a colour number for the current mode. A record number outside the table is
// treated as an empty sector, so callers need not check it.
int SectorColorIndex(int record) {
  static const SectorRecord kEmpty{};
  const SectorRecord& r =
      record >= 0 && record < kSectorRecords ? GetSectorTable()[record] : kEmpty;
  // No terrain ratios are kept: the land, sea and defence ratios read 0.
  const int land = 0;
  const int sea = 0;
  const int defence = 0;
  switch (GetStrategyColourMode()) {
    case 1:
      if (land >= 54) return 3;
      if (sea >= 54) return 1;
      if (land >= 38 || (land >= 25 && sea <= 6)) return 4;
      if (sea >= 38 || (sea >= 25 && land <= 6)) return 6;
      return 0;
    case 2:
      if (defence >= 38) return 3;
      if (defence >= 25) return 6;
      return 0;
    case 3:
      // The first match wins, so this order is the ranking of the flags: a sector with both alert
      // and defence shows 4, not 3. The advance flag has no colour of its own, and such a sector
      // goes on to the dominance test.
      if (r.front_flags & SECTOR_ASSAULT) return 5;
      if (r.front_flags & SECTOR_FRONT) return 2;
      if (r.front_flags & SECTOR_ALERT) return 4;
      if (r.front_flags & SECTOR_SUPPORT) return 6;
      if (r.front_flags & SECTOR_DEFENCE) return 3;
      if (r.dominant == GetAnalysedCountry()) return 8;
      return 0;
    case 4:
      // The evaluation can store dominant values up to 8; those above 6 are shown as 0.
      return r.dominant <= 6 ? r.dominant : 0;
    case 5:
      return StrengthRatioColour(r, -1);
    case 6:
    case 7:
    case 8:
    case 9:
      // Modes 6 to 9 become layers 0 to 3, while mode 5 above passes -1 for all layers together.
      return StrengthRatioColour(r, GetStrategyColourMode() - 6);
    default:
      return 0;
  }
}

// Joins the legends of up to four selected layers in slot order, then that of the colour mode.
// When the buffer is full, the rest is dropped.
void BuildStrategyLegend(char* out, size_t size) {
  if (size == 0) return;
  out[0] = 0;
  const int* selected = GetSelectedLayers();
  for (int k = 0; k < 4; ++k) {
    // A slot outside the command range counts as unselected; the test also keeps the table index
    // below within 0 to 31.
    if (selected[k] < 680 || selected[k] > 711) continue;
    std::strncat(out, kLayers[selected[k] - 680].legend, size - std::strlen(out) - 1);
  }
  const int mode = GetStrategyColourMode();
  // The mode is used directly as an index, so it has to lie within the ten modes.
  if (mode != 0) std::strncat(out, kModes[mode].legend, size - std::strlen(out) - 1);
}
