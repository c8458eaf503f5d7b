/*
 * Runs the media generators one after another and provides the file writer and folder marker they
 * share. GenerateMediaSamples passes the same program folder to each generator and stops at the
 * first that reports failure. WriteSampleFile joins that folder with a relative path, and
 * WriteFolderMarker goes through it to leave an empty file.
 */
#include "tools/sampledata/media_samples.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/sampledata/campaign_sheets.h"
#include "tools/sampledata/data_samples.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/map_sheets.h"
#include "tools/sampledata/media_screens.h"
#include "tools/sampledata/pictures_boxes.h"
#include "tools/sampledata/pictures_campaign.h"
#include "tools/sampledata/pictures_corps.h"
#include "tools/sampledata/pictures_commanders.h"
#include "tools/sampledata/pictures_info.h"
#include "tools/sampledata/pictures_tables.h"
#include "tools/sampledata/pictures_lists.h"
#include "tools/sampledata/pictures_modification.h"
#include "tools/sampledata/pictures_operations.h"
#include "tools/sampledata/pictures_reequip.h"
#include "tools/sampledata/pictures_tiles.h"
#include "tools/sampledata/realfight_samples.h"

bool WriteSampleFile(const std::string& folder, const std::string& relative,
                     const std::vector<uint8_t>& bytes) {
  std::filesystem::path path = std::filesystem::path(folder) / relative;
  // The error code keeps create_directories from throwing; if the folder could not be made,
  // opening the file fails and is reported below.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Truncating replaces an older file completely, even when the new one is shorter.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, since writing to a stream that did not open leaves it in its
  // failed state.
  if (!out) {
    std::fprintf(stderr, "sampledata: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// SampleFolderName chooses the spelling of the folder, while the marker's own file name keeps
// `name` as given.
bool WriteFolderMarker(const std::string& folder, const std::string& name) {
  return WriteSampleFile(folder, SampleFolderName(name) + "/" + name + ".dir", {});
}

// The && chain skips the remaining generators after a failure, but files already written stay on
// disk.
bool GenerateMediaSamples(const std::string& program_folder) {
  return GenerateMediaPictures(program_folder) && GenerateMediaSounds(program_folder) &&
         GenerateMediaMusic(program_folder) && GenerateMediaMovies(program_folder) &&
         GenerateRealFightSamples(program_folder) && GenerateScreenPictures(program_folder) &&
         GenerateBoxPictures(program_folder) && GenerateTilePictures(program_folder) &&
         GenerateMapSheets(program_folder) && GenerateTitlePictures(program_folder) &&
         GenerateSystemMenuPictures(program_folder) && GenerateReportPictures(program_folder) &&
         GenerateEndingPictures(program_folder) && GenerateCampaignPictures(program_folder) &&
         GenerateTalkPictures(program_folder) && GenerateInfoPictures(program_folder) &&
         GenerateTablePictures(program_folder) && GenerateListPictures(program_folder) &&
         GenerateOperationPictures(program_folder) && GenerateCorpsPictures(program_folder) &&
         GenerateCommanderPictures(program_folder) && GenerateReequipPictures(program_folder) &&
         GenerateModificationPictures(program_folder);
}
