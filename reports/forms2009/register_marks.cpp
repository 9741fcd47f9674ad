/*
 * Maps the thirteen register records onto REGISTERS_RECORD fields through member-pointer tables.
 * kAtSail, kFiled and recordWording share one order, so index i names the same record in every
 * function here. marksOf takes ticks from a work record's text. addUnfiledMoves adds ticks from
 * the REGISTERS buffer REG as it already stands, so the caller must have loaded the company's row.
 * markRecordsFiled loads the row itself by company and writes the AD03 or AD04 filed mark of each
 * ticked index.
 */
#include "reports/forms2009/register_marks.h"

#include "dictionary/tables/company/registers.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::forms2009 {

namespace {

using Field = int32_t REGISTERS_RECORD::*;
// The two filed-mark fields of one record: its move to the SAIL (AD03) and its return (AD04).
struct Filed {
  Field ad03, ad04;
};

using Flag = uint8_t REGISTERS_RECORD::*;
// Each record's "kept at the SAIL" flag, in the same order as kFiled.
const std::array<Flag, kRecords> kAtSail = {
    &REGISTERS_RECORD::SAIL_REGMEM,        &REGISTERS_RECORD::SAIL_REGDIR,      &REGISTERS_RECORD::SAIL_DIRSERV,
    &REGISTERS_RECORD::SAIL_DIRINDEM,      &REGISTERS_RECORD::SAIL_REGSEC,      &REGISTERS_RECORD::SAIL_RECRESOL,
    &REGISTERS_RECORD::SAIL_PURCHOWNSH,    &REGISTERS_RECORD::SAIL_REDPURCHSH,  &REGISTERS_RECORD::SAIL_REGDEB,
    &REGISTERS_RECORD::SAIL_INVESTIGATE,   &REGISTERS_RECORD::SAIL_INTERESTPLC, &REGISTERS_RECORD::SAIL_INSTCHARGEEWNI,
    &REGISTERS_RECORD::SAIL_INSTCHARGESCOT};

const std::array<Filed, kRecords> kFiled = {{
    {&REGISTERS_RECORD::SAIL_REGMEM_AD03_FILED, &REGISTERS_RECORD::SAIL_REGMEM_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_REGDIR_AD03_FILED, &REGISTERS_RECORD::SAIL_REGDIR_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_DIRSERV_AD03_FILED, &REGISTERS_RECORD::SAIL_DIRSERV_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_DIRINDEM_AD03_FILED, &REGISTERS_RECORD::SAIL_DIRINDEM_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_REGSEC_AD03_FILED, &REGISTERS_RECORD::SAIL_REGSEC_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_RECRESOL_AD03_FILED, &REGISTERS_RECORD::SAIL_RECRESOL_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_PURCHOWNSH_AD03_FILED, &REGISTERS_RECORD::SAIL_PURCHOWNSH_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_REDPURCHSH_AD03_FILED, &REGISTERS_RECORD::SAIL_REDPURCHSH_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_REGDEB_AD03_FILED, &REGISTERS_RECORD::SAIL_REGDEB_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_INVESTIGATE_AD03_FILED, &REGISTERS_RECORD::SAIL_INVESTIGATE_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_INTERESTPLC_AD03_FILED, &REGISTERS_RECORD::SAIL_INTERESTPLC_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_INSTCHARGEEWNI_AD03_FILED, &REGISTERS_RECORD::SAIL_INSTCHARGEEWNI_AD04_FILED},
    {&REGISTERS_RECORD::SAIL_INSTCHARGESCOT_AD03_FILED, &REGISTERS_RECORD::SAIL_INSTCHARGESCOT_AD04_FILED},
}};

}  // namespace

RecordMarks marksOf(std::string_view otherChange) {
  RecordMarks m;
  for (int i = 0; i < kRecords; ++i)
    m[i] = static_cast<size_t>(i) < otherChange.size() && otherChange[i] == '1' ? "1" : "0";
  return m;
}

void addUnfiledMoves(RecordMarks& marks, bool ad04) {
  for (int i = 0; i < kRecords; ++i) {
    const bool atSail = REG.*kAtSail[i] != 0;
    const bool movedFiled = REG.*kFiled[i].ad03 != 0, backFiled = REG.*kFiled[i].ad04 != 0;
    // In AD04 mode a record is ticked when it is no longer at the SAIL, its move is filed and its
    // return is not. In AD03 mode it is ticked when it is at the SAIL and its move is not filed.
    // Example: SAIL flag 1 and AD03 mark 0 ticks it for AD03. A mark is only ever set to "1",
    // never cleared.
    if (ad04 ? !atSail && movedFiled && !backFiled : atSail && !movedFiled) marks[i] = "1";
  }
}

const std::array<const char*, kRecords>& recordWording() {
  static const std::array<const char*, kRecords> w = {
      "Register of members.",
      "Register of directors.",
      "Directors' service contracts",
      "Directors' indemnities",
      "Register of secretaries",
      "Records of resolutions etc.",
      "Contracts relating to purchase of own shares.",
      "Documents relating to redemption or purchase of own share out of\ncapital by private company.",
      "Register of debenture holders.",
      "Report to members of outcome of investigation by public company\ninto interests in its shares.",
      "Register of interests in shares disclosed to public company.",
      "Instruments creating charges and register of charges: England\nand Wales or Northern Ireland.",
      "Instruments creating charges and register of charges: Scotland."};
  return w;
}

MarkResult markRecordsFiled(int32_t companyId, const RecordMarks& marks, bool ad04, std::string* error) {
  rt::TableUse use(REGISTERS);
  // The buffer is cleared before the key is set, so no field from an earlier row leaks into the
  // lookup.
  REGISTERS.clear();
  REG.COMPANYID = companyId;
  int rc = REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY);
  // A missing or unavailable row leaves the buffer cleared and returns NoRow without touching
  // `error`.
  if (rc == rt::kRecordNotFound || rc == rt::kRecordNotAvailable) {
    REGISTERS.clear();
    return MarkResult::NoRow;
  }
  // Marks are written only after a successful read. Any other read code skips the write and
  // reaches Failed with the table's error text.
  if (rc == 0) {
    for (int i = 0; i < kRecords; ++i)
      if (marks[i] == "1") REG.*(ad04 ? kFiled[i].ad04 : kFiled[i].ad03) = 1;
    rc = REGISTERS.put();
  }
  if (rc == 0) return MarkResult::Stored;
  // `error` may be null, in which case the text is dropped.
  if (error) *error = REGISTERS.errorText();
  return MarkResult::Failed;
}

}  // namespace tq::forms2009
