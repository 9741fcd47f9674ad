/*
 * Links each of the thirteen inspection records, by index, to its caption, its gateway record type
 * and three REGISTERS fields. It also converts between those fields and the record string of '1'
 * and '0' characters. The fields table and the caption table share one order, so index n names the
 * same record in both. recordString reads the marks to build a form's string, and markRecords
 * writes the AD03 or AD04 mark back for each record the string lists.
 */
#include "main/companyforms/inspection_records.h"

namespace tq::companyforms {

namespace {

// Member pointers to one record's kept-at-SAIL flag and its AD03 and AD04 filed marks, so that a
// single index reaches all three.
struct Fields {
  uint8_t REGISTERS_RECORD::*kept;
  int32_t REGISTERS_RECORD::*ad03;
  int32_t REGISTERS_RECORD::*ad04;
};

// Builds the three pointers from one name by token pasting. The macro is undefined right after the
// table.
#define TQ_SAIL_FIELDS(name) \
  Fields { &REGISTERS_RECORD::SAIL_##name, &REGISTERS_RECORD::SAIL_##name##_AD03_FILED, &REGISTERS_RECORD::SAIL_##name##_AD04_FILED }

const std::array<Fields, kInspectionRecords>& fields() {
  static const std::array<Fields, kInspectionRecords> f = {
      TQ_SAIL_FIELDS(REGMEM),      TQ_SAIL_FIELDS(REGDIR),         TQ_SAIL_FIELDS(DIRSERV),
      TQ_SAIL_FIELDS(DIRINDEM),    TQ_SAIL_FIELDS(REGSEC),         TQ_SAIL_FIELDS(RECRESOL),
      TQ_SAIL_FIELDS(PURCHOWNSH),  TQ_SAIL_FIELDS(REDPURCHSH),     TQ_SAIL_FIELDS(REGDEB),
      TQ_SAIL_FIELDS(INVESTIGATE), TQ_SAIL_FIELDS(INTERESTPLC),    TQ_SAIL_FIELDS(INSTCHARGEEWNI),
      TQ_SAIL_FIELDS(INSTCHARGESCOT)};
  return f;
}
#undef TQ_SAIL_FIELDS

}  // namespace

const std::array<InspectionRecord, kInspectionRecords>& inspectionRecords() {
  static const std::array<InspectionRecord, kInspectionRecords> r = {{
      {"Register of members", "MEMBER"},
      {"Register of directors", "DIR"},
      {"Directors' service contracts", "DIRCONTRACT"},
      {"Directors' indemnities", "DIRINDEM"},
      {"Register of secretaries", "SEC"},
      {"Records of resolution etc.", "RESMEET"},
      {"Contracts relating to purchase of own shares", "OWNSHRPURCH"},
      {"Documets relating to redemption or purchase of own share out of capital by private company", "OWNSHRCAP"},
      {"Register of debenture holders", "DEB"},
      {"Report to members of outcome of investigation by public company into interests in its shares", "INVEST"},
      {"Register of interests in shares disclosed to public company", "INTEREST"},
      {"Instruments creating charges and register of charges: England and Wales or Northern Ireland", "CHARGEEWNI"},
      {"Instruments creating charges and register of charges: Scotland", "CHARGESC"},
  }};
  return r;
}

// Only index 0 has an LLP variant; an index past the last record gives an empty string.
std::string recordType(size_t n, bool llp) {
  if (n == 0 && llp) return "LLPMEMBERS";
  return n < kInspectionRecords ? std::string(inspectionRecords()[n].recordType) : std::string();
}

RecordMarks marksOf(const REGISTERS_RECORD& r, size_t n) {
  const Fields& f = fields()[n];
  return {r.*f.kept, r.*f.ad03, r.*f.ad04};
}

// n must be below kInspectionRecords, because fields() is indexed without a check here and in
// marksOf.
void setMark(REGISTERS_RECORD& r, size_t n, bool ad03) {
  const Fields& f = fields()[n];
  (ad03 ? r.*f.ad03 : r.*f.ad04) = 1;
}

std::string recordString(const REGISTERS_RECORD& r, bool ad03) {
  std::string s;
  for (size_t n = 0; n < kInspectionRecords; ++n) {
    const RecordMarks m = marksOf(r, n);
    // AD03 lists records kept at the SAIL whose AD03 mark is not yet set. AD04 lists records not
    // kept there whose AD03 mark is set and whose AD04 mark is not. For example, kept 0, ad03 1,
    // ad04 0 gives '1' on AD04.
    const bool on = ad03 ? m.keptAtSail != 0 && m.ad03 == 0 : m.keptAtSail == 0 && m.ad03 != 0 && m.ad04 == 0;
    s += on ? '1' : '0';
  }
  return s;
}

// Characters past the thirteenth are ignored, and so are records beyond a shorter string. Any
// character other than '1' leaves that mark unchanged.
bool markRecords(REGISTERS_RECORD& r, std::string_view records, bool ad03) {
  bool any = false;
  for (size_t n = 0; n < kInspectionRecords && n < records.size(); ++n)
    if (records[n] == '1') {
      setMark(r, n, ad03);
      any = true;
    }
  return any;
}

}  // namespace tq::companyforms
