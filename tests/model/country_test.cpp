/*
 * Checks the Country accessors against the raw bytes of the country block. The fixture holds a set
 * of game blocks and runs Country::InitAll before each test, so tests begin with countries 1 to 5
 * in their starting state. A test attaches a Country to a row by number, calls a setter or getter,
 * and compares the outcome with the bytes at the CountryRecord offsets. This works because the
 * object keeps no copy of the record: it reads and writes the block itself. The headquarters test
 * fills building rows as well, because that search goes through the building table.
 */
#include "model/country.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/building.h"

namespace country_test_cases {

using C = CountryRecord;

// Reaches the record of country c without going through Country, so a wrong offset in an accessor
// cannot hide itself. Nothing checks c, so callers must stay inside the table; row 0 is a real
// row, which is why country 1 starts kSize bytes in.
uint8_t* Row(int c) { return GetCountryBlock() + C::kSize * static_cast<size_t>(c); }

class CountryTest : public ::testing::Test {
 protected:
  // The blocks_ member is built together with the fixture object, before SetUp runs, so InitAll
  // finds a block to write to.
  void SetUp() override { Country::InitAll(); }
  GameBlocks blocks_;
};

TEST_F(CountryTest, InitAllResetsCountriesOneToFive) {
  // A fill of 0x44 separates the bytes that InitAll writes from those it leaves alone; on a zeroed
  // block both could read 0.
  std::memset(GetCountryBlock(), 0x44, kGameBlockSize[BLOCK_COUNTRY]);
  EXPECT_EQ(Country::InitAll(), 1);
  const char* names[] = {"青国", "赤国", "黄国", "緑国", "黒国"};
  for (int c = 1; c <= 5; ++c) {
    const uint8_t* r = Row(c);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r)), names[c - 1]);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(model::GetU16(r, C::kCorpsSlots + 2 * s), 255);
    EXPECT_EQ(model::GetS32(r, C::kFunds), 1000);
    EXPECT_EQ(r[C::kControl], 0);
    EXPECT_EQ(r[107], 2);
    // A country starts with only its own bit set, so country 3 holds 1 << 2 = 4.
    EXPECT_EQ(r[C::kAllianceMask], 1 << (c - 1));
    EXPECT_EQ(r[C::kMusicTrack], 0);
    EXPECT_EQ(r[C::kStateTurn], 0);
    EXPECT_EQ(r[C::kState], COUNTRY_IN_PLAY);
    EXPECT_EQ(model::GetU16(r, 112), 0);
    for (int i = 114; i < 118; ++i) EXPECT_EQ(r[i], 10);
    // Not touched: reserved bytes, building counts, victory kind, troop serial.
    EXPECT_EQ(r[16], 0x44);
    EXPECT_EQ(r[87], 0x44);
    EXPECT_EQ(r[C::kCityCount], 0x44);
    EXPECT_EQ(r[C::kRadarCount], 0x44);
    EXPECT_EQ(r[105], 0x44);
    EXPECT_EQ(r[C::kVictoryKind], 0x44);
    EXPECT_EQ(model::GetU16(r, C::kTroopSerial), 0x4444);
  }
  EXPECT_EQ(Row(0)[C::kFunds], 0x44);  // row 0 is not used
}

TEST_F(CountryTest, AttachAndTheNumbersOutsideTheTable) {
  Country c;
  EXPECT_EQ(c.GetIndex(), 1);  // number 1, but row 0 until attached
  c.SetFunds(5);
  EXPECT_EQ(model::GetS32(Row(0), C::kFunds), 5);
  EXPECT_EQ(c.Attach(3), 1);
  EXPECT_STREQ(c.GetName(), "黄国");
  // A failed Attach still changes the number but not the row: the index becomes 7 while the object
  // stays on row 3.
  EXPECT_EQ(c.Attach(7), 0);
  EXPECT_EQ(c.GetIndex(), 7);
  EXPECT_STREQ(c.GetName(), "黄国");  // still reads the row it read before
  // Writes follow the same rule as reads after a failed Attach, so this one lands in country 3. A
  // caller has to look at the result of Attach before it changes anything.
  c.SetStateTurn(4);
  EXPECT_EQ(Row(3)[C::kStateTurn], 4);
  EXPECT_EQ(c.Attach(255), 0);
  EXPECT_EQ(c.Attach(0), 1);
}

TEST_F(CountryTest, FundsAreCappedAbove) {
  struct Case {
    int32_t in, stored;
  };
  // The cap works on one side only: 1000000 is stored as 999999, while -3000 is kept, so code that
  // reads the funds must expect a negative amount.
  const Case cases[] = {{1500000, 999999}, {999999, 999999}, {1000000, 999999},
                        {-3000, -3000},    {0, 0},           {12345, 12345}};
  Country c;
  c.Attach(2);
  for (const Case& k : cases) {
    c.SetFunds(k.in);
    EXPECT_EQ(model::GetS32(Row(2), C::kFunds), k.stored) << k.in;
    EXPECT_EQ(c.GetFunds(), k.stored) << k.in;
  }
}

TEST_F(CountryTest, FieldsReadAndWriteTheirBytes) {
  Country c;
  c.Attach(5);
  c.SetCorpsSlot(1, 42);
  EXPECT_EQ(model::GetU16(Row(5), C::kCorpsSlots + 2), 42);
  EXPECT_EQ(c.GetCorpsSlot(1), 42);
  // A slot number of 3 is ignored on writing and answered with 255 on reading. The funds are
  // compared afterwards to show that the refused write did not spill into them.
  c.SetCorpsSlot(3, 1);  // only three slots
  EXPECT_EQ(c.GetCorpsSlot(3), 255);
  EXPECT_EQ(model::GetS32(Row(5), C::kFunds), 1000);
  c.SetCityCount(4);
  c.SetAirportCount(3);
  c.SetPortCount(2);
  c.SetRadarCount(1);
  EXPECT_EQ(Row(5)[C::kCityCount], 4);
  EXPECT_EQ(Row(5)[C::kAirportCount], 3);
  EXPECT_EQ(Row(5)[C::kPortCount], 2);
  EXPECT_EQ(Row(5)[C::kRadarCount], 1);
  // Each count becomes one decimal digit, so two getters that were swapped would give another
  // number than 4321.
  EXPECT_EQ(c.GetCityCount() * 1000 + c.GetAirportCount() * 100 + c.GetPortCount() * 10 +
                c.GetRadarCount(),
            4321);
  c.SetState(COUNTRY_HQ_LOST);
  EXPECT_EQ(Row(5)[C::kState], COUNTRY_HQ_LOST);
  EXPECT_EQ(c.GetState(), COUNTRY_HQ_LOST);
  c.SetTroopSerial(999);
  EXPECT_EQ(model::GetU16(Row(5), C::kTroopSerial), 999);
  EXPECT_EQ(c.GetTroopSerial(), 999);
  // These three fields are set through the raw row, which tests the getters alone.
  Row(5)[C::kControl] = 3;
  Row(5)[C::kMusicTrack] = 12;
  Row(5)[C::kVictoryKind] = 13;
  EXPECT_EQ(c.GetControl(), 3);
  EXPECT_EQ(c.GetMusicTrack(), 12);
  EXPECT_EQ(c.GetVictoryKind(), 13);
  c.SetName("白国");
  EXPECT_STREQ(c.GetName(), "白国");
  EXPECT_EQ(Row(5)[15], 0);
}

TEST_F(CountryTest, AddBuildingCountByKind) {
  struct Case {
    int kind;
    // Offset 0 is the start of the name, so it can stand for "no field": none of the four count
    // offsets compared below equals it.
    size_t field;  // 0 = none
  };
  const Case cases[] = {{0, C::kCityCount},
                        {1, C::kCityCount},
                        {2, C::kRadarCount},
                        {3, C::kAirportCount},
                        {4, C::kPortCount},
                        {7, C::kPortCount},
                        {8, 0},
                        {255, 0}};
  for (const Case& k : cases) {
    // One clear of four bytes is enough only because the four counts lie side by side from
    // kCityCount on.
    std::memset(Row(1) + C::kCityCount, 0, 4);
    Country c;
    c.Attach(1);
    c.AddBuildingCount(k.kind, 2);
    for (size_t f : {C::kCityCount, C::kAirportCount, C::kPortCount, C::kRadarCount}) {
      EXPECT_EQ(Row(1)[f], f == k.field ? 2 : 0) << "kind " << k.kind;
    }
  }
  Country c;
  c.Attach(1);
  // The clear in the last round left the city count at 0, so adding -1 wraps round to 255 instead
  // of staying at 0.
  c.AddBuildingCount(1, -1);
  EXPECT_EQ(c.GetCityCount(), 255);  // an 8-bit count
}

TEST_F(CountryTest, Alliances) {
  Country c;
  c.Attach(2);
  EXPECT_EQ(c.IsAllied(2), 1);  // allied with nobody, still its own bit
  EXPECT_EQ(c.IsAllied(1), 0);
  EXPECT_EQ(c.IsAllied(0), 0);
  EXPECT_EQ(c.IsAllied(6), 0);
  EXPECT_EQ(c.IsAllied(200), 0);
  // AllianceBit(4) is 8, so the mask goes from 2 to 10 here and back to 2 after the removal.
  c.AddAllies(AllianceBit(4));
  EXPECT_EQ(c.IsAllied(4), 1);
  c.RemoveAllies(AllianceBit(4));
  EXPECT_EQ(c.IsAllied(4), 0);
  // Only the low five bits belong to countries: 0xE5 is 1110 0101 in binary, and keeping the low
  // five leaves 0x05, countries 1 and 3. The getter also stores the cleaned value, so reading the
  // mask can change the record.
  Row(2)[C::kAllianceMask] = 0xE5;
  EXPECT_EQ(c.GetAllianceMask(), 0x05);
  EXPECT_EQ(Row(2)[C::kAllianceMask], 0x05);  // written back clean
  const int bits[] = {0, 1, 2, 4, 8, 16, 0, 0, 0};
  for (int n = 0; n <= 8; ++n) EXPECT_EQ(AllianceBit(n), bits[n]) << n;
  EXPECT_EQ(AllianceBit(-1), 0);
}

TEST_F(CountryTest, FindHeadquarters) {
  Building::ClearAll();
  auto place = [](int i, int kind, int owner, int target, uint16_t pos) {
    Building b;
    b.Attach(i);
    b.SetKind(kind);
    b.SetOwner(owner);
    b.SetVictoryTarget(target);
    model::SetU16(b.GetRecord(), BuildingRecord::kPosition, pos);
  };
  Country c;
  c.Attach(2);
  // With no building of its own to find, the search answers 0xFFFF rather than a position.
  EXPECT_EQ(c.FindHeadquarters(), 0xFFFF);
  place(3, BUILDING_HEADQUARTERS, 2, 0, 0x0303);
  place(5, BUILDING_HEADQUARTERS, 2, 0, 0x0505);
  EXPECT_EQ(c.FindHeadquarters(), 0x0303);  // the first headquarters
  // This target stands in row 9, behind both headquarters, and still wins, so the search may not
  // stop at the first headquarters it meets. Rows 7 and 8 come before it and would be taken first
  // if the owner or the kind were not checked.
  place(9, BUILDING_CITY, 2, 1, 0x0909);
  place(7, BUILDING_CITY, 1, 1, 0x0707);    // another owner's target
  place(8, BUILDING_NONE, 2, 1, 0x0808);    // an unused row
  EXPECT_EQ(c.FindHeadquarters(), 0x0909);  // a victory target comes first
}

}  // namespace country_test_cases
