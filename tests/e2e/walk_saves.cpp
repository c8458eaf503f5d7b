// The saves the real-window walks start from, written by the game's own reader and writer into a
// program folder made for one walk:
//   walk_saves FOLDER headquarters MONEY
// takes the sample headquarters save (the army just back from the exercise) and gives it the
// funds a won exercise leaves, so that the strengthening has money to spend; the save keeps its
// name, so the load dialog lists it where the sample set puts it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/game_blocks.h"
#include "model/campaign_progress.h"
#include "model/data_file.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"

namespace {

constexpr const char* kHeadquartersSave = "GData/「作戦画面」ｸﾘｱﾏｯﾌﾟ1.vkg";

int Headquarters(const std::string& folder, int money) {
  const std::string path = folder + kHeadquartersSave;
  if (ReadDataFile(DATA_KIND_SAVE, path.c_str()) != 1) {
    std::fprintf(stderr, "walk_saves: cannot read %s\n", path.c_str());
    return 1;
  }
  SetCampaignMoney(money);
  SetDataFileKind(DATA_KIND_SAVE);
  if (WriteDataFile(DATA_KIND_SAVE, path.c_str()) != 1) {
    std::fprintf(stderr, "walk_saves: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[2]) != "headquarters") {
    std::fprintf(stderr, "usage: walk_saves FOLDER headquarters MONEY\n");
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  os::SetProgramFolderOverride(folder);
  InitProgramFolder(nullptr);
  win::SetMessageBoxPolicy([](const win::MessageBoxCall& call) {
    std::fprintf(stderr, "walk_saves: %s\n", call.text.c_str());
    return win::IDABORT;
  });
  GameBlocks blocks;
  return Headquarters(folder, std::atoi(argv[3]));
}
