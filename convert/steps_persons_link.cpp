// ConvertDirectors and ConvertMembers: in folders from before persons were
// kept apart (9.00.800), each officer and member is linked to a matching
// person or to a new one made from its own details, and the change is logged
// in the person merge log.
#include <cstdint>
#include <cstring>
#include <string>

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/personmergelog.h"
#include "functions/text/ALPHANUMONLY.h"
#include "functions/text/ALPHANUMSPACEONLY.h"
#include "runtime/core/date.h"
#include "runtime/storage/table_decl.h"

namespace tq::convert {

namespace {

// True for text that is empty after clipping.
bool blank(std::string_view s) { return rt::clip(s).empty(); }

// Widens each integer kind to int64_t; any other kind reads as 0.
int64_t numberOf(const rt::FieldDecl& f, const void* at) {
  switch (f.kind) {
    case rt::FieldKind::Int32: return *static_cast<const int32_t*>(at);
    case rt::FieldKind::UInt32: return *static_cast<const uint32_t*>(at);
    case rt::FieldKind::Int16: return *static_cast<const int16_t*>(at);
    case rt::FieldKind::UInt16: return *static_cast<const uint16_t*>(at);
    case rt::FieldKind::UInt8: return *static_cast<const uint8_t*>(at);
    default: return 0;
  }
}

// Narrows with a plain cast, so out-of-range values wrap; for example, 70000 stored in a UInt16
// becomes 4464. Other kinds are left untouched.
void setNumber(const rt::FieldDecl& f, void* at, int64_t v) {
  switch (f.kind) {
    case rt::FieldKind::Int32: *static_cast<int32_t*>(at) = int32_t(v); break;
    case rt::FieldKind::UInt32: *static_cast<uint32_t*>(at) = uint32_t(v); break;
    case rt::FieldKind::Int16: *static_cast<int16_t*>(at) = int16_t(v); break;
    case rt::FieldKind::UInt16: *static_cast<uint16_t*>(at) = uint16_t(v); break;
    case rt::FieldKind::UInt8: *static_cast<uint8_t*>(at) = uint8_t(v); break;
    default: break;
  }
}

// These kinds are copied as text; every other kind goes through numberOf and setNumber.
bool textKind(rt::FieldKind k) {
  return k == rt::FieldKind::Text || k == rt::FieldKind::CString || k == rt::FieldKind::Memo;
}

// Copies the fields named in `names` from one record to the like-named fields
// of another; texts are cut to the receiving field's width.
void copyLikeNamed(const rt::TableDecl& fromDecl, const void* from, const rt::TableDecl& toDecl, void* to,
                   std::initializer_list<const char*> names) {
  // A name missing from either table is skipped silently, so the lists may hold fields only one
  // side has.
  for (const char* name : names) {
    int a = fromDecl.fieldIndex(name), b = toDecl.fieldIndex(name);
    if (a < 0 || b < 0) continue;
    const rt::FieldDecl& fa = fromDecl.fields[size_t(a)];
    const rt::FieldDecl& fb = toDecl.fields[size_t(b)];
    const void* src = static_cast<const char*>(from) + fa.offset;
    void* dst = static_cast<char*>(to) + fb.offset;
    // A text field paired with a numeric one is skipped without copying in either direction.
    if (textKind(fa.kind) && textKind(fb.kind)) fb.access.setText(dst, fa.access.getText(src));
    else if (!textKind(fa.kind) && !textKind(fb.kind)) setNumber(fb, dst, numberOf(fa, src));
  }
}

// Removes every character below code 32 and the leading spaces.
template <typename F>
void StripControlChars(F& field) {
  // For example, " \tSmith" loses the tab and then the leading space, giving "Smith".
  std::string kept;
  for (char c : rt::clip(field.str()))
    if (static_cast<unsigned char>(c) >= 32) kept += c;
  size_t first = kept.find_first_not_of(' ');
  field = first == std::string::npos ? std::string() : kept.substr(first);
}

// The person in the PERSON buffer matches these details.
bool MatchPerson(std::string_view surname, std::string_view forenames, std::string_view title,
                 std::string_view address1, std::string_view postcode, int32_t birth) {
  // N keeps only letters, digits and spaces, then clips, so "O'Brien" and "OBrien" compare equal.
  auto N = [](std::string_view s) { return rt::clip(ALPHANUMSPACEONLY(s)); };
  // Only the surname comparison is made case-insensitive here.
  if (upperText(rt::clip(PER.SURNAME.str())) != upperText(rt::clip(surname))) return false;
  if (N(PER.FORENAMES.str()) != N(forenames)) return false;
  // Title and birth date rule a person out only when both sides are filled and differ.
  if (!blank(PER.TITLE.str()) && !blank(title) && N(PER.TITLE.str()) != N(title)) return false;
  if (PER.DATE_BIRTH != 0 && birth != 0 && PER.DATE_BIRTH != birth) return false;
  // Postcodes are compared by letters and digits only, so "AB1 2CD" equals "AB12CD". Two blank
  // postcodes are also equal and match.
  if (ALPHANUMONLY(PER.ADDRESSPOSTCODE.str()) == ALPHANUMONLY(postcode)) return true;
  if (!blank(PER.ADDRESSPOSTCODE.str()) && !blank(postcode)) return false;
  return N(PER.ADDRESS1.str()).substr(0, 10) == N(address1).substr(0, 10);
}

// Looks for a matching person from `surname` on in name order; true with the
// person in the buffer.
bool findPerson(std::string_view surname, std::string_view forenames, std::string_view title,
                std::string_view address1, std::string_view postcode, int32_t birth) {
  PERSON.clear();
  // The surname with blank forenames positions the scan at the first entry of that surname in name
  // order.
  PER.SURNAME = std::string(surname);
  PER.FORENAMES = "";
  if (PERSON.setAt(PER.NAMEKEY) != 0) return false;
  const std::string wanted = upperText(rt::clip(surname));
  while (PERSON.next() == 0) {
    // The scan stops at the first different surname, since later entries of the same surname
    // cannot follow it.
    if (upperText(rt::clip(PER.SURNAME.str())) != wanted) return false;
    if (MatchPerson(surname, forenames, title, address1, postcode, birth)) return true;
  }
  return false;
}

int32_t nextPersonId() {
  // Reading the last record overwrites PER, so the record being built is saved and restored around
  // the read. The result is the highest PERSONID plus 1, or 1 on an empty table.
  PERSON_RECORD building = PER;
  int32_t id = 1;
  if (PERSON.setEnd(PER.BYPERSONID) == 0 && PERSON.previous() == 0) id = PER.PERSONID + 1;
  PER = building;
  return id;
}

// Uses the PER buffer, so a blank forename still leaves a trailing space after the surname.
std::string filedAs() {
  return rt::clip(PER.SURNAME.str()) + " " + rt::clip(PER.FORENAMES.str());
}

template <typename F>
void fillBlank(F& field, std::string_view value) {
  // Existing person values win; only blank fields take the officer's or member's value.
  if (blank(field.str())) field = std::string(value);
}

// Puts "~" in front of each text, each keeping its width.
template <typename... F>
void retire(F&... fields) {
  ((fields = "~" + fields.str()), ...);
}

// Applies StripControlChars to each field in turn.
template <typename... F>
void stripAll(F&... fields) {
  (StripControlChars(fields), ...);
}

// PERSONID and COMPANYNAME come from the buffers, so PER must hold the linked person and COM the
// company that readCompany loaded.
void log(const std::string& action, const std::string& file, int32_t directorId, std::string_view memberId,
         std::string_view group, std::string_view surname, std::string_view forenames, std::string_view title,
         std::string_view a1, std::string_view a2, std::string_view town, std::string_view county,
         std::string_view postcode, std::string_view country) {
  PERSONMERGELOG.clear();
  PLG.ACTION = action;
  PLG.FILE = file;
  PLG.PERSONID = PER.PERSONID;
  PLG.DIRECTORID = directorId;
  PLG.MEMBERID = std::string(memberId);
  PLG.GROUPID = std::string(group);
  PLG.SURNAME = std::string(surname);
  PLG.FORENAMES = std::string(forenames);
  PLG.TITLE = std::string(title);
  PLG.ADDRESS1 = std::string(a1);
  PLG.ADDRESS2 = std::string(a2);
  PLG.ADDRESSTOWN = std::string(town);
  PLG.ADDRESSCOUNTY = std::string(county);
  PLG.ADDRESSPOSTCODE = std::string(postcode);
  PLG.ADDRESSCOUNTRY = std::string(country);
  PLG.COMPANYNAME = COM.NAME.str();
  addChecked(PERSONMERGELOG);
}

void readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
}

// A person with any pad field filled keeps its whole pad set; copyPad is used only when all ten
// are blank.
bool allPadBlank() {
  for (const auto* f : {&PER.PAD_1, &PER.PAD_2, &PER.PAD_3, &PER.PAD_4, &PER.PAD_5, &PER.PAD_6, &PER.PAD_7,
                        &PER.PAD_8, &PER.PAD_9, &PER.PAD_10})
    if (!blank(f->str())) return false;
  return true;
}

// PERSONID comes across here but is replaced by nextPersonId later; names absent from either table
// are skipped by copyLikeNamed.
const std::initializer_list<const char*> kFromOfficer = {
    "PERSONID", "UNIQUEREF", "DIRECTORID", "GROUPID", "SURNAME", "FORENAMES", "FILEDAS", "TITLE", "HONOURS",
    "PREVIOUS_NAME", "PREVIOUS_FORENAME", "BUSINESS_OCCUPATION", "NATIONAILTY", "DATE_BIRTH", "CORPORATE_INDICATOR",
    "COMPANY_PERSON_SURNAME", "COMPANY_PERSON_FORENAMES", "PAD_1", "PAD_2", "PAD_3", "PAD_4", "PAD_5", "PAD_6",
    "PAD_7", "PAD_8", "PAD_9", "PAD_10"};
// Same list for members, without the officer-only fields and with the payee and bank fields.
const std::initializer_list<const char*> kFromMember = {
    "PERSONID", "UNIQUEREF", "MEMBERID", "GROUPID", "SURNAME", "FORENAMES", "FILEDAS", "TITLE", "PAYEENAME",
    "BACSREF", "SORTCODE", "ACCOUNTNO", "PAYEECOMMENTS", "PAD_1", "PAD_2", "PAD_3", "PAD_4", "PAD_5", "PAD_6",
    "PAD_7", "PAD_8", "PAD_9", "PAD_10"};

// Copies all ten pad fields as a block, so one person never mixes pad values from two sources.
void copyPad(const auto& from) {
  PER.PAD_1 = from.PAD_1, PER.PAD_2 = from.PAD_2, PER.PAD_3 = from.PAD_3, PER.PAD_4 = from.PAD_4;
  PER.PAD_5 = from.PAD_5, PER.PAD_6 = from.PAD_6, PER.PAD_7 = from.PAD_7, PER.PAD_8 = from.PAD_8;
  PER.PAD_9 = from.PAD_9, PER.PAD_10 = from.PAD_10;
}

Outcome convertOfficer() {
  // Stripping runs for every officer, including those already converted, so each record is written
  // back even when no person is touched.
  stripAll(DIR.DIRECTORFLAG, DIR.GROUPID, DIR.SURNAME, DIR.FORENAMES, DIR.FILEDAS, DIR.TITLE, DIR.HONOURS,
           DIR.PREVIOUS_NAME, DIR.PREVIOUS_FORENAME, DIR.BUSINESS_OCCUPATION, DIR.NATIONAILTY, DIR.ADD1, DIR.ADD2,
           DIR.ADD3, DIR.ADD4, DIR.ADD5, DIR.ADD_COUNTRY, DIR.REASON_LEFT, DIR.S_2, DIR.USER_1, DIR.USER_2,
           DIR.USER_3, DIR.PAD_1, DIR.PAD_2, DIR.PAD_3, DIR.PAD_4, DIR.PAD_5, DIR.PAD_6, DIR.PAD_7, DIR.PAD_8,
           DIR.PAD_9, DIR.PAD_10, DIR.COMPANY_PERSON_SURNAME, DIR.COMPANY_PERSON_FORENAMES);
  // Officers without a surname or already converted keep only the stripping.
  if (blank(DIR.SURNAME.str()) || DIR.REQUIRESCONVERSION == 0) return Outcome::Write;
  // Only the log needs the company, for its name.
  readCompany(DIR.COMPANYID);
  std::string action;
  if (findPerson(DIR.SURNAME.str(), DIR.FORENAMES.str(), DIR.TITLE.str(), DIR.ADD1.str(), DIR.ADD5.str(),
                 DIR.DATE_BIRTH)) {
    fillBlank(PER.GROUPID, DIR.GROUPID.str());
    fillBlank(PER.FORENAMES, DIR.FORENAMES.str());
    fillBlank(PER.TITLE, DIR.TITLE.str());
    fillBlank(PER.HONOURS, DIR.HONOURS.str());
    fillBlank(PER.PREVIOUS_NAME, DIR.PREVIOUS_NAME.str());
    fillBlank(PER.PREVIOUS_FORENAME, DIR.PREVIOUS_FORENAME.str());
    fillBlank(PER.BUSINESS_OCCUPATION, DIR.BUSINESS_OCCUPATION.str());
    fillBlank(PER.NATIONAILTY, DIR.NATIONAILTY.str());
    if (PER.DATE_BIRTH == 0) PER.DATE_BIRTH = DIR.DATE_BIRTH;
    if (blank(PER.ADDRESS1.str())) {
      PER.ADDRESS1 = DIR.ADD1, PER.ADDRESS2 = DIR.ADD2, PER.ADDRESS3 = "", PER.ADDRESSTOWN = DIR.ADD3;
      PER.ADDRESSCOUNTY = DIR.ADD4, PER.ADDRESSCOUNTRY = DIR.ADD_COUNTRY;
    }
    fillBlank(PER.ADDRESSPOSTCODE, DIR.ADD5.str());
    if (allPadBlank()) copyPad(DIR);
    if (blank(PER.NOTES.str())) PER.NOTES = DIR.NOTES.str();
    if (blank(PER.FILEDAS.str())) PER.FILEDAS = filedAs();
    putChecked(PERSON);
    // The matched person was changed in place, so the log records "Updated".
    action = "Updated";
  } else {
    PERSON.clear();
    // PERSON.clear() before the copy makes every field the officer lacks start blank.
    copyLikeNamed(DIRECTORS.decl(), &DIR, PERSON.decl(), &PER, kFromOfficer);
    PER.ADDRESS1 = DIR.ADD1, PER.ADDRESS2 = DIR.ADD2, PER.ADDRESS3 = "", PER.ADDRESSTOWN = DIR.ADD3;
    PER.ADDRESSCOUNTY = DIR.ADD4, PER.ADDRESSPOSTCODE = DIR.ADD5, PER.ADDRESSCOUNTRY = DIR.ADD_COUNTRY;
    PER.REFERENCE = DIR.GROUPID;
    PER.FILEDAS = filedAs();
    // Taken after the copy; nextPersonId restores the buffer, so the fields just filled survive.
    PER.PERSONID = nextPersonId();
    addChecked(PERSON);
    action = "Added";
  }
  // The logged details are the officer's own, read before retire prefixes them.
  log(action, "Director", DIR.DIRECTORID, "", DIR.GROUPID.str(), DIR.SURNAME.str(), DIR.FORENAMES.str(),
      DIR.TITLE.str(), DIR.ADD1.str(), DIR.ADD2.str(), DIR.ADD3.str(), DIR.ADD4.str(), DIR.ADD5.str(),
      DIR.ADD_COUNTRY.str());
  DIR.PERSONID = PER.PERSONID;
  DIR.REQUIRESCONVERSION = 0;
  // Built before retire, from the stripped names, so the filed-as name carries no "~".
  DIR.FILEDAS = rt::clip(DIR.SURNAME.str()) + " " + DIR.FORENAMES.str();
  // The "~" prefix marks the details now held on the person; the REQUIRESCONVERSION flag cleared
  // just above keeps a later run from matching them again.
  retire(DIR.SURNAME, DIR.FORENAMES, DIR.TITLE, DIR.HONOURS, DIR.PREVIOUS_NAME, DIR.PREVIOUS_FORENAME,
         DIR.BUSINESS_OCCUPATION, DIR.NATIONAILTY, DIR.ADD1, DIR.ADD2, DIR.ADD3, DIR.ADD4, DIR.ADD5,
         DIR.ADD_COUNTRY);
  // The birth date moves 100 years ahead, for example 12/05/1960 becomes 12/05/2060. A date of 0
  // stays 0.
  if (DIR.DATE_BIRTH != 0)
    DIR.DATE_BIRTH = rt::makeDate(rt::dayOf(DIR.DATE_BIRTH), rt::monthOf(DIR.DATE_BIRTH), rt::yearOf(DIR.DATE_BIRTH) + 100);
  return Outcome::Write;
}

Outcome convertMember() {
  // Member names and addresses are not stripped, unlike the officer's.
  stripAll(MEM.MEMBERID, MEM.MEMBER_COMPANYID, MEM.FILEDAS, MEM.USER_1, MEM.USER_2, MEM.USER_3, MEM.S_1, MEM.S_2,
           MEM.PAYEENAME, MEM.BACSREF, MEM.SORTCODE, MEM.ACCOUNTNO, MEM.PAYEECOMMENTS);
  if (blank(MEM.SURNAME.str()) || MEM.REQUIRESCONVERSION == 0) return Outcome::Write;
  readCompany(MEM.COMPANYID);
  std::string action;
  // Members pass no birth date, so the date never rules a person out; ADD4 is the member's
  // postcode.
  if (findPerson(MEM.SURNAME.str(), MEM.FORENAMES.str(), MEM.TITLE.str(), MEM.ADD1.str(), MEM.ADD4.str(), 0)) {
    fillBlank(PER.GROUPID, MEM.GROUPID.str());
    fillBlank(PER.FORENAMES, MEM.FORENAMES.str());
    fillBlank(PER.TITLE, MEM.TITLE.str());
    if (blank(PER.ADDRESS1.str())) {
      // Members have no second address line to carry over, so ADDRESS2 is blanked; ADD2 is the
      // town and ADD3 the county.
      PER.ADDRESS1 = MEM.ADD1, PER.ADDRESS2 = "", PER.ADDRESS3 = "", PER.ADDRESSTOWN = MEM.ADD2;
      PER.ADDRESSCOUNTY = MEM.ADD3, PER.ADDRESSCOUNTRY = MEM.ADD5;
    }
    fillBlank(PER.ADDRESSPOSTCODE, MEM.ADD4.str());
    fillBlank(PER.EMAIL, MEM.S_2.str());
    fillBlank(PER.PAYEENAME, MEM.PAYEENAME.str());
    fillBlank(PER.BACSREF, MEM.BACSREF.str());
    // Sort code and account number move together, and only when both are blank, so a person never
    // gets a mixed pair.
    if (blank(PER.SORTCODE.str()) && blank(PER.ACCOUNTNO.str())) PER.SORTCODE = MEM.SORTCODE, PER.ACCOUNTNO = MEM.ACCOUNTNO;
    fillBlank(PER.PAYEECOMMENTS, MEM.PAYEECOMMENTS.str());
    if (blank(PER.NOTES.str())) PER.NOTES = MEM.NOTES.str();
    if (blank(PER.FILEDAS.str())) PER.FILEDAS = filedAs();
    putChecked(PERSON);
    action = "Updated";
  } else {
    PERSON.clear();
    copyLikeNamed(MEMBERS.decl(), &MEM, PERSON.decl(), &PER, kFromMember);
    PER.EMAIL = MEM.S_2.str();
    // The single address line is split at its first comma: "12 High St, Flat 2" gives "12 High St"
    // and "Flat 2".
    std::string line = rt::clip(MEM.ADD1.str());
    size_t comma = line.find(',');
    if (comma == std::string::npos) {
      PER.ADDRESS1 = line, PER.ADDRESS2 = "";
    } else {
      std::string rest = line.substr(comma + 1);
      size_t first = rest.find_first_not_of(' ');
      PER.ADDRESS1 = line.substr(0, comma);
      PER.ADDRESS2 = first == std::string::npos ? std::string() : rest.substr(first);
    }
    PER.ADDRESS3 = "", PER.ADDRESSTOWN = MEM.ADD2, PER.ADDRESSCOUNTY = MEM.ADD3, PER.ADDRESSPOSTCODE = MEM.ADD4;
    PER.ADDRESSCOUNTRY = MEM.ADD5, PER.REFERENCE = MEM.GROUPID;
    PER.FILEDAS = filedAs();
    PER.PERSONID = nextPersonId();
    addChecked(PERSON);
    action = "Added";
  }
  // Address 2 is logged empty because the member's line was not split for the log.
  log(action, "Member", 0, MEM.MEMBERID.str(), MEM.GROUPID.str(), MEM.SURNAME.str(), MEM.FORENAMES.str(),
      MEM.TITLE.str(), MEM.ADD1.str(), "", MEM.ADD2.str(), MEM.ADD3.str(), MEM.ADD4.str(), MEM.ADD5.str());
  MEM.PERSONID = PER.PERSONID;
  MEM.REQUIRESCONVERSION = 0;
  MEM.FILEDAS = rt::clip(MEM.SURNAME.str()) + " " + MEM.FORENAMES.str();
  // Only names and address are prefixed; MEMBER_COMPANYID and the payment fields stay as they are.
  retire(MEM.TITLE, MEM.SURNAME, MEM.FORENAMES, MEM.ADD1, MEM.ADD2, MEM.ADD3, MEM.ADD4, MEM.ADD5);
  return Outcome::Write;
}

void linkStep(const char* title, rt::Table& primary, Outcome (*work)()) {
  // Both link steps share this gate and end text.
  StepSpec spec{title, 900800, &primary};
  spec.endText = "Writing to disk - this may take a few minutes";
  if (OldDataVersion() >= spec.gate) return;
  // The step callback reads COMPANY and PERSON and adds to PERSONMERGELOG, so all three are opened
  // before the scan.
  useTable(COMPANY);
  useTable(PERSON);
  useTable(PERSONMERGELOG);
  // Both tables are switched to stream mode before the scan; afterwards each is flushed and
  // checked.
  PERSON.stream();
  PERSONMERGELOG.stream();
  runStep(spec, work);
  for (rt::Table* t : {static_cast<rt::Table*>(&PERSON), static_cast<rt::Table*>(&PERSONMERGELOG)}) {
    t->flush();
    // A failed write of either table stops the conversion with a ConversionFailure naming that
    // table.
    if (t->errorCode() != 0) throw ConversionFailure("The " + t->label() + " file could not be written: " + t->errorText());
  }
}

}  // namespace

// Runs convertOfficer over each officer record.
void ConvertDirectors() { linkStep("Converting Directors", DIRECTORS, convertOfficer); }
// Runs convertMember over each member record.
void ConvertMembers() { linkStep("Converting Members", MEMBERS, convertMember); }

}  // namespace tq::convert
