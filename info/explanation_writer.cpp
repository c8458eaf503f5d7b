// Writes the weapon explanation container: the generator of the sample set makes "unitmsg.dat"
// and "unitpara.dat" with it, so the files the game reads are laid out by the same table the
// reader walks.
#include <cstring>

#include "core/field.h"
#include "info/explanation_format.h"

namespace explanation {

std::vector<uint8_t> BuildFile(const std::vector<Entry>& entries) {
  const size_t records = entries.size() + 1;
  const size_t text_area = kFirstRecord + records * kRecordBytes;
  std::vector<uint8_t> file(text_area, 0);
  std::memcpy(file.data(), kSignature, kSignatureBytes);
  model::SetU16(file.data(), kRecordCount, static_cast<uint16_t>(records));
  model::SetU16(file.data(), kTextAreaOffset, static_cast<uint16_t>(text_area));
  size_t record = kFirstRecord;
  for (const Entry& e : entries) {
    uint8_t* r = file.data() + record;
    model::SetU16(r, kKind, kTextKind);
    model::SetU16(r, kLength, kRecordBytes);
    model::SetU16(r, kKey, e.key);
    model::SetU32(r, kTextOffset, static_cast<uint32_t>(file.size() - text_area));
    file.insert(file.end(), e.text.begin(), e.text.end());
    file.push_back(0);
    record += kRecordBytes;
  }
  uint8_t* end = file.data() + record;
  model::SetU16(end, kKind, kEndKind);
  model::SetU16(end, kLength, kRecordBytes);
  return file;
}

}  // namespace explanation
