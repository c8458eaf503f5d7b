// The settings file: the input as "VKTZ2.INI" read by the game's settings reader, written back
// and read again. Reading changes only the settings and the options and leaves no folder empty;
// what is written back reads as the same settings; whatever was read can be written back (a
// value the file could not hold again is never taken in, and a file too large to rewrite gives
// way to one of the settings alone); writing touches no other file; and a settings file the
// user may not write is left as it is, with nothing written beside it.
#include <sys/stat.h>

#include <filesystem>

#include "core/settings.h"
#include "fuzz/fuzz_env.h"

namespace {
constexpr const char* kTarget = "settings";
constexpr uint32_t kSettingsBlocks = fuzz::BlockBit(BLOCK_SETTINGS) | fuzz::BlockBit(BLOCK_OPTIONS);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  const std::string path = fuzz::PutInput("VKTZ2.INI", data, size);
  chmod(path.c_str(), 0644);
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;
  fuzz::Check(LoadSettings() == 1, kTarget, "the settings were not read");
  fuzz::CheckOnlyBlocks(kTarget, before, kSettingsBlocks, "reading the settings");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "reading the settings changed a file");

  for (const char* folder :
       {GetBDataFolder(), GetMidiFolder(), GetRealFolder(), GetReakBackFolder(), GetUnitFolder(),
        GetWeaponFolder(), GetWaveFolder(), GetMapFolder(), GetCGameFolder(), GetWallFolder(),
        GetAviFolder()})
    fuzz::Check(folder[0] != '\0', kTarget, "a folder was read as empty (the current folder)");

  const fuzz::BlockSnapshot read;
  const bool saved = SaveSettings() == 1;
  auto written = fuzz::FolderSnapshot();
  fuzz::Check(saved, kTarget, "the settings read could not be written back");
  fuzz::Check(saved || written == files, kTarget, "a refused save changed the settings file");
  for (const auto& [name, hash] : files)
    if (name != path)
      fuzz::Check(written.count(name) && written[name] == hash, kTarget, "saving changed " + name);
  fuzz::Check(written.size() == files.size(), kTarget, "saving left another file in the folder");
  LoadSettings();
  fuzz::CheckOnlyBlocks(kTarget, read, 0, "the settings written back");

  // A read-only settings file: the game goes on but leaves it alone.
  chmod(path.c_str(), 0444);
  SetDispHex(GetDispHex() + 1);
  SaveSettings();
  fuzz::Check(written == fuzz::FolderSnapshot(), kTarget,
              "saving over a read-only settings file wrote");
  chmod(path.c_str(), 0644);
  return 0;
}
