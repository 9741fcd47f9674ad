#pragma once
// The thirteen statutory records a company may keep at its single
// alternative inspection location, in their one fixed order: the order of
// the check boxes of forms AD03 and AD04, of the record string in the work
// row (EFILE:OTHER_CHANGE, one "1" or "0" per record), of the marks in
// REGISTERS and of the RegisterList elements of the bodies.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/company/registers.h"

namespace tq::companyforms {

inline constexpr size_t kInspectionRecords = 13;

struct InspectionRecord {
  std::string_view caption;     // the check box text
  std::string_view recordType;  // the gateway's RecordType value
};
const std::array<InspectionRecord, kInspectionRecords>& inspectionRecords();

// The RecordType of record n (0-based); record 0 of an LLP is "LLPMEMBERS".
std::string recordType(size_t n, bool llp);

// The flag and marks of one record of a REGISTERS row.
struct RecordMarks {
  uint8_t keptAtSail = 0;
  int32_t ad03 = 0, ad04 = 0;
};
RecordMarks marksOf(const REGISTERS_RECORD& r, size_t n);
void setMark(REGISTERS_RECORD& r, size_t n, bool ad03);

// The records on form AD03 (kept at the SAIL, AD03 mark 0) or on form AD04
// (no longer kept there, AD03 mark set, AD04 mark 0), as the record string.
std::string recordString(const REGISTERS_RECORD& r, bool ad03);

// Sets the AD03 (or AD04) mark of every record whose character of `records`
// is "1"; false when it holds none.
bool markRecords(REGISTERS_RECORD& r, std::string_view records, bool ad03);

}  // namespace tq::companyforms
