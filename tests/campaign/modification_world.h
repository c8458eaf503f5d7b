// What the modification screens' tests share: weapon types, technologies and modified weapons
// written into fresh blocks, on the campaign world with the sample set's pictures.
#pragma once

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "campaign/hq/tech_grid.h"
#include "core/data_paths.h"
#include "core/debug_flags.h"
#include "core/field.h"
#include "core/settings.h"
#include "model/carry_over.h"
#include "model/modified_weapon.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/os/path.h"
#include "tests/campaign/campaign_world.h"
#include "tests/support/os_test_folder.h"

namespace campaign_test {

// Gives a test blank weapon, technology and modified weapon tables with no troops, and small
// helpers that fill in the rows it needs. SetUp lets the campaign world prepare itself first and
// then wipes those tables, so nothing of its rows shows through. The helpers write straight into
// the shared game blocks or through the model classes, so their effect outlasts the helper's local
// objects. Modified refers to a base and technologies by id, which Type and Tech describe.
// TearDown puts the program folder, the technology grid and the debug flags back, because they
// live outside the fixture.
class ModificationWorld : public CampaignWorld {
 protected:
  using WR = WeaponRecord;
  using TR = TechnologyRecord;
  // The same 255 that ClearTables leaves in unused effect places and in the list kind and group of
  // an empty technology.
  static constexpr uint8_t N = 255;

  void SetUp() override {
    CampaignWorld::SetUp();
    ClearTables();
  }
  void TearDown() override {
    // Done whether or not the test changed the folder; otherwise a later test in the same process
    // could still be pointed at this test's temporary folder.
    UseSampleSet();
    ResetTechGrid();
    ClearDebugFlags();
    CampaignWorld::TearDown();
  }

  // Every weapon row, technology row and modified weapon empty; no troop.
  static void ClearTables() {
    for (int id = 0; id < static_cast<int>(WR::kRows); ++id) {
      uint8_t* row = GetWeaponBlock() + WR::kSize * id;
      // Zero is a real value for several fields, so the row is zeroed first and the "none" markers
      // are written over it afterwards.
      std::memset(row, 0, WR::kSize);
      row[WR::kUnitClass] = UNIT_CLASS_NONE;
      for (int set = 0; set < WR::kSetCount; ++set) {
        row[WR::SetOffset(set) + WR::kSetUsed] = 255;
        for (int slot = 0; slot < WR::kSlotCount; ++slot) {
          row[WR::ArmOffset(set, slot) + WR::kArmType] = ARM_TYPE_NONE;
          row[WR::ArmOffset(set, slot) + WR::kArmPicture] = ARM_PICTURE_NONE;
        }
      }
    }
    for (int id = 0; id < static_cast<int>(TR::kRows); ++id) {
      uint8_t* row = GetTechnologyBlock() + TR::kSize * id;
      std::memset(row, 0, TR::kSize);
      row[TR::kListKind] = 255;
      // Tech fills places from the front and leaves the rest alone, so a technology with two codes
      // keeps 255 from its third place on.
      std::memset(row + TR::kEffectCodes, 255, TR::kEffectPlaces);
      row[TR::kGroup] = 255;
    }
    uint8_t* mods = GetModifiedWeaponBlock();
    for (size_t i = 0; i < ModifiedWeaponRecord::kRows; ++i) {
      uint8_t* row = mods + ModifiedWeaponRecord::kSize * i;
      std::memset(row, 0, ModifiedWeaponRecord::kSize);
      model::SetU16(row, ModifiedWeaponRecord::kBase, 0xFFFF);
      for (int t = 0; t < ModifiedWeaponRecord::kTechPlaces; ++t)
        model::SetU16(row, ModifiedWeaponRecord::kTechs + 2 * t, 0xFFFF);
      row[ModifiedWeaponRecord::kOwner] = 6;
    }
    Troop::ClearAll();
  }

  struct Arm {
    int type;
    int range;
  };
  // A weapon type of the class with arms in its default set 0.
  static void Type(int id, const char* name, int unit_class, int tech_level,
                   std::initializer_list<Arm> arms = {}, int capture_flags = 0, int price = 50) {
    // The row is not cleared here: fields and arm slots not written keep what they had. A second
    // call for the same id with fewer arms leaves the earlier extra arms in place.
    uint8_t* row = GetWeaponBlock() + WR::kSize * id;
    model::SetText(row, WR::kName, WR::kNameLen, name);
    row[WR::kUnitClass] = static_cast<uint8_t>(unit_class);
    row[WR::kTechLevel] = static_cast<uint8_t>(tech_level);
    row[WR::kCaptureFlags] = static_cast<uint8_t>(capture_flags);
    row[WR::kCategory] = 2;
    row[WR::kMove] = 5;
    row[WR::kSight] = 2;
    model::SetU16(row, WR::kMaxFuel, 60);
    model::SetU16(row, WR::kPrice, static_cast<uint16_t>(price));
    row[WR::SetOffset(0) + WR::kSetUsed] = 0;
    int slot = 0;
    for (const Arm& a : arms) {
      // Arms go into slots 0, 1, 2 in list order, so the list may hold at most kSlotCount of them.
      uint8_t* arm = row + WR::ArmOffset(0, slot++);
      model::SetText(arm, WR::kArmName, WR::kArmNameLen, "ARM");
      arm[WR::kArmType] = static_cast<uint8_t>(a.type);
      arm[WR::kArmRange] = static_cast<uint8_t>(a.range);
      arm[WR::kArmPicture] = 1;
      arm[WR::kArmAttack + 2] = 40;
      arm[WR::kArmMaxAmmo] = 4;
    }
  }
  // A technology of the class.
  static void Tech(int id, int unit_class, std::initializer_list<int> codes, int level = 5,
                   int group = 255, const char* name = "TECH", int icon = 1, int price = 10) {
    uint8_t* row = GetTechnologyBlock() + TR::kSize * id;
    model::SetText(row, TR::kName, TR::kNameLen, name);
    row[TR::kListKind] = static_cast<uint8_t>(unit_class);
    row[TR::kLevel] = static_cast<uint8_t>(level);
    int place = 0;
    for (int c : codes) row[TR::kEffectCodes + place++] = static_cast<uint8_t>(c);
    model::SetU16(row, TR::kPriceAddition, static_cast<uint16_t>(price));
    model::SetU16(row, TR::kIcon, static_cast<uint16_t>(icon));
    row[TR::kGroup] = static_cast<uint8_t>(group);
  }
  static void Acquire(std::initializer_list<int> techs) {
    CampaignCarryOver store;
    for (int t : techs) store.SetTechAcquired(t, 1);
  }
  // A modified weapon of the stored army on the base with the technologies; its id.
  static int Modified(int base, std::initializer_list<int> techs, const char* name = nullptr) {
    Weapon w;
    // The allocation chooses the row and attaches w to it, so it must come before the setters.
    const int id = w.AllocateModified(COUNTRY_STORED_ARMY);
    w.SetModifiedBase(static_cast<uint16_t>(base));
    int place = 0;
    for (int t : techs) w.SetTechId(place++, static_cast<uint16_t>(t));
    if (name) w.SetName(name);
    CampaignCarryOver().SetWeaponState(id, WEAPON_AVAILABLE);
    return id;
  }
  static void StoredTroop(int index, int weapon, int corps = 0, int country = COUNTRY_STORED_ARMY) {
    Troop t;
    // Create takes the country before the corps and the weapon last, unlike this helper's own
    // order.
    t.Create(index, country, corps, weapon);
  }
  // The program folder becomes the sample set without one picture of its data folder, until the
  // test ends. A settings file the game left in the build's folder (it names the folders
  // absolutely, which would lead back to the whole set) is not the test's: it is left out.
  void UseSampleSetWithout(const std::string& picture) {
    namespace fs = std::filesystem;
    const fs::path set = std::string(TZ2_BINARY_DIR) + "/bin";
    const fs::path to = without_.Path();
    for (const fs::directory_entry& e : fs::directory_iterator(set)) {
      const std::string ext = e.path().extension().string();
      // Skipped before the link is made, in these two spellings of the extension.
      if (ext == ".INI" || ext == ".ini") continue;
      if (e.path().filename() != "DATA1") {
        fs::create_symlink(e.path(), to / e.path().filename());
        continue;
      }
      // A real folder, since a link to DATA1 as a whole would bring the left-out picture along.
      // The name is compared exactly, including its case.
      fs::create_directories(to / "DATA1");
      for (const fs::directory_entry& f : fs::directory_iterator(e.path()))
        if (f.path().filename() != picture)
          fs::create_symlink(f.path(), to / "DATA1" / f.path().filename());
    }
    UseProgramFolder(without_.Path());
  }
  static void UseProgramFolder(const std::string& folder) {
    os::SetProgramFolderOverride(folder);
    // The override has to be in place before the folder is worked out, and the settings are read
    // last, from the new folder.
    InitProgramFolder(nullptr);
    LoadSettings();
  }
  static void UseSampleSet() { UseProgramFolder(std::string(TZ2_BINARY_DIR) + "/bin/"); }

  static std::string NameOf(int weapon) {
    Weapon w;
    w.Attach(weapon);
    return w.GetName();
  }

  // A member rather than a local, so the folder still exists until TearDown has switched the
  // program folder back.
  os_test::TempFolder without_;
};

}  // namespace campaign_test
