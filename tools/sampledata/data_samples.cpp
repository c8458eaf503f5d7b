#include "tools/sampledata/data_samples.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/game_blocks.h"
#include "model/data_file.h"
#include "model/data_file_io.h"
#include "platform/win/message_box.h"
#include "tools/sampledata/data_builders.h"
#include "tools/sampledata/data_hotseat_save.h"
#include "tools/sampledata/data_info_save.h"
#include "tools/sampledata/data_massed_map.h"
#include "tools/sampledata/data_explanations.h"
#include "tools/sampledata/map_sheets.h"

namespace {

// The data folders the settings take from under the program folder when their marker file
// (the folder's name with ".dir") is there, and the folders of saved games and solo maps.
struct Folder {
  const char* folder;
  const char* marker;  // null: no marker
};
constexpr Folder kFolders[] = {
    {"DATA1", "Data1"}, {"Data2", "Data2"}, {"Data3", "Data3"}, {"Data4", "Data4"},
    {"Data5", "Data5"}, {"Data6", "Data6"}, {"Data7", "Data7"}, {"Midi", "Midi"},
    {"Wall", "Wall"},   {"Avi", "AVI"},     {"GData", nullptr}, {"Samap", nullptr},
};

}  // namespace

std::string SampleFolderName(const std::string& marker) {
  for (const Folder& f : kFolders) {
    if (f.marker != nullptr && marker == f.marker) return f.folder;
  }
  return marker;
}

namespace {

bool MakeFolders(const std::string& root) {
  for (const Folder& f : kFolders) {
    std::error_code ec;
    std::string dir = root + f.folder;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      std::fprintf(stderr, "sampledata: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
      return false;
    }
    if (!f.marker) continue;
    std::string marker = dir + "/" + f.marker + ".dir";
    if (std::FILE* file = std::fopen(marker.c_str(), "wb")) {
      std::fclose(file);
    } else {
      std::fprintf(stderr, "sampledata: cannot create %s\n", marker.c_str());
      return false;
    }
  }
  return true;
}

// The files the game only reads: the header of the section type, then the block.
bool WriteReadOnlyFile(const std::string& path, int section_type, GameBlockId block) {
  uint8_t header[kDataFileHeaderSize] = {};
  WriteSectionTag(header, header + kFileTagSize, section_type);
  FilePiece pieces[2] = {{header, sizeof(header)}, {GetGameBlock(block), GetGameBlockSize(block)}};
  return WriteFileReplacing(nullptr, path.c_str(), pieces, 2) == 1;
}

bool Write(int kind, const std::string& path) {
  if (kind == DATA_KIND_MAP) FitFuelToTanks();
  if (WriteDataFile(kind, path.c_str()) == 1) return true;
  std::fprintf(stderr, "sampledata: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

bool GenerateGameData(const std::string& program_folder) {
  GameBlocks blocks;
  // A box here means a file could not be written: say so and give up on that file.
  win::SetMessageBoxPolicy([](const win::MessageBoxCall& call) {
    std::fprintf(stderr, "sampledata: %s\n", call.text.c_str());
    return win::IDABORT;
  });
  if (!MakeFolders(program_folder)) return false;

  BuildWeaponTypes();
  AddArmamentSets();
  BuildCommanders();
  BuildTechnologies();
  AddInventedTechnologies();
  BuildSkills();
  BuildSituationTalk();
  bool ok =
      WriteReadOnlyFile(program_folder + "unit.prm", SECTION_UNITS, BLOCK_WEAPON) &&
      WriteReadOnlyFile(program_folder + "FSPCLSKL.PRM", SECTION_FCPT, BLOCK_SKILL) &&
      WriteReadOnlyFile(program_folder + "SPCIVT.PRM", SECTION_SPECIAL, BLOCK_SITUATION_TALK) &&
      Write(DATA_KIND_FORCES, program_folder + "forces.frc") &&
      Write(DATA_KIND_TECHNOLOGIES, program_folder + "getpart.prt") &&
      GenerateExplanationFiles(program_folder);
  BuildCampaignEvents(true);
  ok = ok && Write(DATA_KIND_CAMPAIGN_EVENTS, program_folder + "end.civ");
  BuildCampaignEvents(false);
  ok = ok && Write(DATA_KIND_CAMPAIGN_EVENTS, program_folder + "camp.civ");

  for (int stage = 0; ok && stage < kStageCount; ++stage) {
    BuildMap(stage);
    if (StageCode(stage) == 0) AddExerciseDrill();
    char name[16];
    std::snprintf(name, sizeof(name), "map%03d.map", StageCode(stage));
    // The game opens a stage's map from the program folder, else from the Map folder; the
    // briefing and the operation selection read its preview from the Map folder alone, beside
    // the stage's pictures. The same bytes go to both.
    ok = Write(DATA_KIND_MAP, program_folder + name) &&
         Write(DATA_KIND_MAP, program_folder + SampleFolderName("Data7") + "/" + name) &&
         GenerateMapPictures(program_folder, StageCode(stage));
  }
  ok = ok && WriteMassedMap(program_folder);
  ok = ok && WriteInfoSave(program_folder) && WriteHotSeatSave(program_folder);
  win::SetMessageBoxPolicy(nullptr);
  return ok;
}
