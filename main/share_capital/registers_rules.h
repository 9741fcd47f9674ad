#pragma once
// The location of a company's registers: which Companies House forms the
// record calls for when the window closes (the inspection location's AD02,
// AD03 and AD04 from 1 October 2009 or in Test mode, the older 353, 190 and
// 318 before), and the presenter's address split into two lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/tables/company/registers.h"

namespace tq::share_capital {

// One record that may be kept at the inspection location: its label and the
// three fields of its group.
struct SailRecord {
  const char* label;
  uint8_t REGISTERS_RECORD::*held;
  int32_t REGISTERS_RECORD::*ad03;
  int32_t REGISTERS_RECORD::*ad04;
  bool llp;  // may be kept by an LLP
};
const std::vector<SailRecord>& sailRecords();

// True when the inspection-location rules apply: from 1 October 2009, or
// whatever the date in Test mode (e-filing mode 2).
bool sailRulesApply(int32_t today, uint8_t xmlMode);

// The forms the record as stored calls for, in the order they are reminded:
// `opened` is the record as the window read it (cleared when there was none).
std::vector<std::string> remindersFor(const REGISTERS_RECORD& stored, const REGISTERS_RECORD& opened, bool llp,
                                      int32_t today, uint8_t xmlMode);

// True when two addresses of five parts differ once joined and compared
// without case, blanks and punctuation.
bool addressChanged(std::string_view a1, std::string_view a2, std::string_view a3, std::string_view a4,
                    std::string_view a5, std::string_view b1, std::string_view b2, std::string_view b3,
                    std::string_view b4, std::string_view b5);

// The presenter's first address line as two lines: before the first comma,
// and after it without leading blanks.
struct TwoLines {
  std::string line1, line2;
};
TwoLines splitFirstLine(std::string_view add1);

// Clears the group of every record an LLP may not keep at the location.
void clearNonLlpRecords(REGISTERS_RECORD& r);

// Ticking a record's box sets both its dates to 0.
void tickRecord(REGISTERS_RECORD& r, const SailRecord& rec, bool on);

}  // namespace tq::share_capital
