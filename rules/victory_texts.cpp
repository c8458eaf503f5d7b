/*
 * Builds the Japanese texts that explain how the map is won and which units are worth producing,
 * and sends the victory text to the presentation layer. The condition is read from country 1: its
 * victory kind selects a sentence, and the kinds that name a country to capture also take in the
 * text of BuildCaptureTargetText. The texts are put together in fixed byte buffers through
 * TextBuffer, which keeps room for the terminator and cuts only between characters.
 */
#include "rules/victory_texts.h"

#include <cstdio>
#include <cstring>

#include "core/full_width_number.h"
#include "core/trimmed_text.h"
#include "core/window_registry.h"
#include "model/building.h"
#include "model/country.h"
#include "model/scenario.h"
#include "rules/presentation.h"
#include "rules/upper_calls.h"
#include "rules/victory.h"

namespace {

// Indexed by unit class, in the same order as kClassDescriptions, so a change of order must be
// made in both tables.
const char* const kClassNames[17] = {"戦闘機", "攻撃機", "輸送機", "攻撃ﾍﾘ", "歩兵ﾍﾘ", "戦車",
                                     "対空車", "自走砲", "偵察車", "歩兵車", "補給車", "戦闘艦",
                                     "空母",   "ﾍﾘ空母", "輸送艦", "揚陸艦", "潜水艦"};

// Adjacent literals join into one entry and only a comma ends it. A lost comma would merge two
// classes, shift the later ones down by one and leave the last entry null, which the compiler
// accepts.
const char* const kClassDescriptions[17] = {
    "航空ユニットを攻撃するのに適しており、武装交換を行うことにより地上ユニットに対する攻撃を行える"
    "ユニットもあります。値段が高いのが難点。",
    "地上ユニットを攻撃するのに最も適しており、海上ユニットへの攻撃も可能です。",
    "地上部隊を急いで運ぶ必要のある時などに便利。ただし、運べるユニットに制限があり、運べる数も少な"
    "いのが欠点です。",
    "地上ユニットを攻撃するのに適しています。防御力に難がありますが、ユニットの値段が安く、補給車か"
    "ら補給できるのが強みです。",
    "建物占領が可能なユニット。輸送車と比べ値段は高いですが、地形にあまり影響を受けないため、海を越"
    "えての占領等に便利です。",
    "地上ユニットに対する攻撃防御に優れ、通常地上ユニットの基幹となります。ただし航空ユニットには弱"
    "く、脆さを露呈します。",
    "航空ユニットに対して効果があり、中には離れたマスから攻撃出来るユニットも存在します。地上ユニッ"
    "トに対しては無力です。",
    "離れたマスから地上攻撃できるユニット。防御力が弱いため、反撃を受けないように心掛てください。",
    "視界範囲を広げる為のユニットです。戦闘には不向きですが、視界範囲が広いと敵が発見しやすくなり敵"
    "の不意打ちを防げます。",
    "建物占領が可能なユニットです。輸送ヘリと比べ値段的に安くすみ、多少の戦闘なら行えるという利点が"
    "あります。",
    "地上ユニットに補給を行うことの出来るユニット。燃料切れや弾切れを防ぐ為に数ユニットは作っておい"
    "た方が良いでしょう。",
    "海の多いマップでは有効なユニットです。水上艦、潜水艦が主な目標ですが、航空機や地上車両にも有効"
    "です。",
    "艦載機を搭載できるユニット。空港が少なく補給が困難なマップや、敵ユニットに航空機で反復攻撃を行"
    "ないたい時などに有効です。",
    "ヘリユニットとＶＴＯＬ能力を持つユニットを搭載できるユニットです。使い方は空母と同じですが、空"
    "母よりも値段が安いのが魅力です。",
    "海を越えて地上部隊を輸送する時に必要なユニットです。移動力は遅いですが、大量の地上ユニットを一"
    "度に運べます。",
    "機能的には輸送艦と同じ働きをしますが、異なる点は港以外でも搭載したユニットを下ろせるため、強襲"
    "上陸が可能となっています。",
    "戦闘艦と使用用途はほぼ同じですが、通常のユニットでは発見ができないので、敵の不意をつくことがで"
    "きます。"};

// Indexed by country 1 to 5. Entry 0 only fills the place of the 0 that DestroyColourOf and
// CaptureColourOf return for other kinds.
const char* const kColourWords[6] = {"", "青", "赤", "黄", "緑", "黒"};

// No reset (scratch): the text handed out, written by every call before it is read.
char g_capture[260];
// No reset (scratch): the text handed out, written by every call before it is read.
char g_advice[512];

// The room of the victory text, terminator included.
constexpr size_t kVictoryTextBytes = 512;

// The ranges are the first bytes of two-byte characters in Shift-JIS. The half-width katakana from
// 0xA1 to 0xDF lie between them and count as one byte.
bool IsLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The number of bytes of the text that fit in `room` bytes without splitting a character.
size_t FittingLength(const char* text, size_t room) {
  size_t i = 0;
  while (text[i]) {
    // A lead byte directly before the terminator counts as one byte, so the index cannot step over
    // the end. With room for 3 bytes and two double-byte characters, the first gives i = 2, the
    // second would need 4, and the answer is 2.
    const size_t step = IsLeadByte(static_cast<uint8_t>(text[i])) && text[i + 1] ? 2 : 1;
    if (i + step > room) break;
    i += step;
  }
  return i;
}

// A text builder over a fixed buffer: appends whole characters while they fit, always terminated.
class TextBuffer {
 public:
  TextBuffer(char* buffer, size_t size) : buf_(buffer), size_(size) { buf_[0] = '\0'; }
  // One byte stays reserved for the terminator: an empty 260-byte buffer has room for 259.
  size_t Room() const { return size_ - 1 - len_; }
  // Appends the whole text when it fits; 0 (and nothing appended) when it does not.
  bool AppendWhole(const char* text) {
    const size_t n = std::strlen(text);
    if (n > Room()) return false;
    // The n + 1 bytes include the terminator, which fits because Room has already set a byte aside
    // for it.
    std::memcpy(buf_ + len_, text, n + 1);
    len_ += n;
    return true;
  }
  // Appends as much of the text as fits, cut at a character boundary.
  void Append(const char* text) {
    const size_t n = FittingLength(text, Room());
    std::memcpy(buf_ + len_, text, n);
    len_ += n;
    buf_[len_] = '\0';
  }

 private:
  char* buf_;
  size_t size_;
  size_t len_ = 0;
};

// The building's name without trailing blanks (into `out`, 25 bytes).
void BuildingName(Building& b, char out[BuildingRecord::kNameLen + 1]) {
  std::memcpy(out, b.GetRecord() + BuildingRecord::kName, BuildingRecord::kNameLen);
  // The name field has a fixed width and may fill all its bytes, so the terminator is added here
  // before strlen looks for the end.
  out[BuildingRecord::kNameLen] = '\0';
  size_t end = std::strlen(out);
  while (end > 0 && out[end - 1] == ' ') --end;
  out[end] = '\0';
}

const char* KindWord(int kind) {
  switch (kind) {
    case 0:
      return "司令部";
    case 1:
      return "都市";
    case 2:
      return "ﾚｰﾀﾞｰ基地";
    case 3:
      return "空港";
    case 4:
    case 5:
    case 6:
    case 7:
      return "港";
    default:
      return "不定";
  }
}

// The country's name without trailing blanks (a copy, as the trimmer's buffer is shared).
void CountryName(int country, char out[CountryRecord::kNameLen + 1]) {
  Country c;
  c.Attach(country);
  std::snprintf(out, CountryRecord::kNameLen + 1, "%s", TrimTrailingSpaces(c.GetName()));
}

}  // namespace

const char* UnitClassName(int unit_class) {
  if (unit_class < 0 || unit_class > 16) unit_class = 0;
  return kClassNames[unit_class];
}

// Finds the country's first building marked as victory target, by building index. A marked
// headquarters is named alone. Otherwise all the country's headquarters are listed, and a marked
// building of another kind follows as the alternative. For headquarters A and B and a marked city
// C the text reads 司令部「A」「B」  あるいは都市「C」を占領.
const char* BuildCaptureTargetText(int country) {
  Building b;
  int target = -1;
  for (int i = 0; i < kBuildingCount && target < 0; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_NONE && b.GetOwner() == country && b.IsVictoryTarget()) target = i;
  }
  TextBuffer text(g_capture, sizeof g_capture);
  char name[BuildingRecord::kNameLen + 1];
  char piece[BuildingRecord::kNameLen + 64];
  if (target >= 0) {
    b.Attach(target);
    if (b.GetKind() == BUILDING_HEADQUARTERS) {
      BuildingName(b, name);
      std::snprintf(piece, sizeof piece, "%s「%s」を占領", "司令部", name);
      text.Append(piece);
      return g_capture;
    }
  }
  // The ending is written in any case: the HQ names that would push it out are left out whole.
  char ending[BuildingRecord::kNameLen + 64];
  if (target < 0) {
    std::snprintf(ending, sizeof ending, "を占領");
  } else {
    // The ending has to be built before the loop below, which attaches b to other buildings and
    // reuses the name buffer.
    BuildingName(b, name);
    std::snprintf(ending, sizeof ending, "  あるいは%s「%s」を占領", KindWord(b.GetKind()), name);
  }
  text.Append("司令部");
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != country) continue;
    BuildingName(b, name);
    std::snprintf(piece, sizeof piece, "「%s」", name);
    // Room for the ending is held back with each name. The first name that does not fit ends the
    // list, even if a shorter one would follow.
    if (std::strlen(piece) + std::strlen(ending) > text.Room()) break;
    text.AppendWhole(piece);
  }
  text.Append(ending);
  return g_capture;
}

std::string BuildVictoryText() {
  Scenario scenario;
  Country c;
  c.Attach(1);
  const int kind = c.GetVictoryKind();
  char header[128];
  char line[64];
  std::snprintf(line, sizeof line, "「%s」制限ﾀｰﾝ %d", scenario.GetMapName(),
                scenario.GetTurnLimit());
  // Pads the header with blanks to at least 36 bytes, so the divider starts after a fixed width
  // unless the map name is long.
  std::snprintf(header, sizeof header, "%-36s", line);
  char victory[kVictoryTextBytes];
  TextBuffer text(victory, sizeof victory);
  text.Append(header);
  text.Append("－－－－－－  勝利条件  －－－－－－");
  char name[CountryRecord::kNameLen + 1];
  char condition[96];
  if (kind == VICTORY_CAPTURE_BASES) {
    text.Append("全ての敵国の拠点を占領");
  } else if (kind == VICTORY_HOLD_OUT) {
    const char* turns = FormatFullWidthNumber(scenario.GetTurnLimit());
    std::snprintf(condition, sizeof condition, "%sﾀｰﾝの間 敵の進撃を食い止める",
                  turns ? turns : "");
    text.Append(condition);
  } else if (kind == VICTORY_DESTROY_ALL) {
    // The two colour branches below rely on 0 meaning no match. Kind 5 gives 5 - 3 + 1 = country 3
    // (黄), and kind 10 gives 10 - 9 + 1 = country 2 (赤). A kind outside the known values leaves
    // only the header and the divider.
    text.Append("全ての敵国の部隊を全滅");
  } else if (const int x = DestroyColourOf(kind)) {
    CountryName(x, name);
    std::snprintf(condition, sizeof condition, "%s勢力「%s」の部隊を全滅", kColourWords[x], name);
    text.Append(condition);
  } else if (kind == VICTORY_CAPTURE_HQS) {
    text.Append("全ての敵国の司令部、あるいは拠点を占領");
  } else if (const int x = CaptureColourOf(kind)) {
    CountryName(x, name);
    std::snprintf(condition, sizeof condition, "%s勢力「%s」の", kColourWords[x], name);
    text.Append(condition);
    text.Append(BuildCaptureTargetText(x));
  }
  // The return type is std::string, so the local buffer is copied before it goes out of scope.
  return victory;
}

void ShowVictoryConditions() {
  // The temporary string lives until the end of this statement, so the pointer is valid only while
  // ShowMessage runs.
  Presentation().ShowMessage(PeekFrameWindow(), -1, BuildVictoryText().c_str());
}

const char* BuildProductionAdvice(int unit_class) {
  // Constructing the builder empties g_advice, so the early returns below hand out an empty text
  // and not the previous advice.
  TextBuffer text(g_advice, sizeof g_advice);
  if (unit_class >= 0 && unit_class <= 16) {
    text.Append(kClassDescriptions[unit_class]);
    return g_advice;
  }
  if (unit_class != 255) return g_advice;
  Scenario scenario;
  const uint8_t* plan = GetUpperCalls().DeploymentDemand(scenario.GetCurrentCountry());
  if (!plan) return g_advice;
  const char* ending = "等を生産した方がよいでしょう";
  bool first = true;
  for (int k = 0; k <= 15; ++k) {
    // Only a demand of 3 or more is worth a mention. Demands of 3, 0 and 5 for classes 0 to 2 name
    // 戦闘機 and 輸送機.
    if (plan[k] <= 2) continue;
    // Counts the name, the two-byte separator before every name but the first, and the ending.
    // Checking them together means that neither a separator without its name nor a cut ending can
    // result.
    const size_t need = std::strlen(UnitClassName(k)) + (first ? 0 : 2) + std::strlen(ending);
    if (need > text.Room()) break;
    if (!first) text.AppendWhole("、");
    text.AppendWhole(UnitClassName(k));
    first = false;
  }
  text.Append(ending);
  return g_advice;
}

int RefreshInfoWindows() { return Presentation().RefreshWindows(); }
