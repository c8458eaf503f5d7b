// The ending's nine large pictures (Map folder) and the credits text of the sample set.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/game_colors.h"
#include "tools/sampledata/campaign_art.h"
#include "tools/sampledata/campaign_sheets.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_campaign {
namespace {

// A scene of its own for each ending: a sky of its colours over land, a sun in the corner the
// zoom starts from, a grid every 128 pixels so the zoom shows, and the ending's number.
IndexedArt EndingScene(int n) {
  const int w = kEndingPictureWidth, h = kEndingPictureHeight;
  IndexedArt art(w, h, Grey(2));
  const int skies[9][3] = {{0, 51, 153},  {102, 0, 102}, {153, 51, 0},  {0, 102, 102}, {51, 0, 153},
                           {102, 51, 51}, {0, 51, 51},   {153, 102, 0}, {51, 51, 102}};
  const int* sky = skies[(n - 1) % 9];
  const int horizon = h * 5 / 8;
  for (int y = 0; y < horizon; ++y) {
    const int f = y * 4 / horizon;  // four bands growing lighter towards the horizon
    art.Fill(0, y, w, 1,
             Cube(std::min(255, sky[0] + 51 * f), std::min(255, sky[1] + 51 * f),
                  std::min(255, sky[2] + 85 * (f / 2))));
  }
  for (int y = horizon; y < h; ++y)
    art.Fill(0, y, w, 1, Cube(51 * ((y - horizon) * 3 / (h - horizon)), 102, 0));
  for (int x = 0; x < w; x += 128) art.Fill(x, 0, 2, h, Grey(30));
  for (int y = 0; y < h; y += 128) art.Fill(0, y, w, 2, Grey(30));
  Disc(art, n % 2 == 0 ? w - 320 : 320, (n >= 3 && n != 7 && n != 8) ? h - 320 : 320, 180,
       Cube(255, 204, 0));
  char label[24];
  std::snprintf(label, sizeof label, "ENDING %d", n);
  art.Bevel(w / 2 - 700, h / 2 - 180, 1400, 360, Cube(0, 0, 51), Grey(36), Grey(1));
  DrawLabel(art, w / 2 - 700, h / 2 - 180, 1400, 360, label, static_cast<uint8_t>(kColorWhite), 40);
  return art;
}

const char* const kRoles[] = {"企画",
                              "原案",
                              "ゲームデザイン",
                              "シナリオ",
                              "プログラム",
                              "グラフィック",
                              "キャラクターデザイン",
                              "メカニックデザイン",
                              "サウンド",
                              "音楽",
                              "効果音",
                              "テスト",
                              "マニュアル",
                              "広報",
                              "制作進行",
                              "プロデューサー",
                              "エグゼクティブプロデューサー",
                              "協力"};
const char* const kFamilies[] = {"青空", "白峰", "緑川", "朝霧", "星野", "月岡", "風間", "花守",
                                 "雪村", "森下", "川瀬", "岬",   "桐谷", "霧島", "水城", "若葉"};
const char* const kGivens[] = {"ひかり", "あおい", "つばさ", "みのり", "はるか", "そら",
                               "なぎ",   "かえで", "ゆうと", "れん",   "ほまれ", "しずく",
                               "こはく", "あさひ", "いぶき", "ちとせ"};

}  // namespace

std::string SampleCredits() {
  std::vector<std::string> lines;
  lines.push_back("");
  lines.push_back("ＴＺ２　サンプルキャンペーン");
  lines.push_back("");
  lines.push_back("ＳＴＡＦＦ");
  lines.push_back("");
  int person = 0;
  for (size_t r = 0; lines.size() < 160 && r < std::size(kRoles) * 3; ++r) {
    lines.push_back(std::string("【") + kRoles[r % std::size(kRoles)] + "】");
    const int people = 2 + static_cast<int>(r % 4);
    for (int k = 0; k < people; ++k, ++person) {
      lines.push_back(std::string("　　") + kFamilies[(person * 7) % std::size(kFamilies)] + "　" +
                      kGivens[(person * 5 + person / 16) % std::size(kGivens)]);
    }
    lines.push_back("");
  }
  while (lines.size() < 166) lines.push_back("");
  // The long lines are appended to an empty string: GCC 12 at -O3 takes a string made from a long
  // literal in place for a write past its object, and warns wrongly.
  lines.emplace_back().append("この作品に登場する人物・団体・兵器はすべて架空のものです。");
  lines.push_back("");
  lines.emplace_back().append("ＴＨＡＮＫ　ＹＯＵ　ＦＯＲ　ＰＬＡＹＩＮＧ");
  lines.push_back("");
  std::string text;
  for (const std::string& line : lines) text += line.substr(0, kCreditLineLimit) + "\r\n";
  return text;
}

}  // namespace sample_campaign

bool GenerateEndingPictures(const std::string& folder) {
  using namespace sample_campaign;
  bool ok = WriteFolderMarker(folder, "Data7");
  for (int n = 1; ok && n <= kEndingPictures; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Data7/ed_%d.mbm", n);
    ok = WriteSampleFile(folder, name, EndingScene(n).BmpFile(DesignedGameColors()));
  }
  const std::string credits = SampleCredits();
  return ok && WriteSampleFile(folder, "DATA1/staff.xxt",
                               std::vector<uint8_t>(credits.begin(), credits.end()));
}
