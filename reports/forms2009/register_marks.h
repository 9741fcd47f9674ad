#pragma once
// The thirteen company records of the register-location forms: their marks
// as the e-filing work record carries them, and the "filed" marks stored in
// the company's REGISTERS row once a form naming them is filed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms2009 {

inline constexpr int kRecords = 13;
using RecordMarks = std::array<std::string, kRecords>;  // "1" ticked, "0" not

// The marks of characters 1 to 13 of a work record's text: "1" stays ticked,
// anything else (or a missing character) is not.
RecordMarks marksOf(std::string_view otherChange);

// Ticks in `marks` each record of the REGISTERS buffer whose move is not yet
// filed: kept at the SAIL without its AD03 filed mark, or (`ad04`) no longer
// there, its move filed but not its return. Ticks already set stay.
void addUnfiledMoves(RecordMarks& marks, bool ad04);

// The wording printed beside each record's box.
const std::array<const char*, kRecords>& recordWording();

enum class MarkResult { Stored, NoRow, Failed };

// Sets the AD03 (or AD04) filed mark of every ticked record in the REGISTERS
// row of the company, in one write; the marks of records not ticked and the
// other fields stay as they are.
MarkResult markRecordsFiled(int32_t companyId, const RecordMarks& marks, bool ad04, std::string* error = nullptr);

}  // namespace tq::forms2009
