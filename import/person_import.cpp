/*
 * Finds, tops up or adds the person of a persons-file row. AddPerson first walks the persons of
 * the row's surname through findPerson, asking PERSONEXISTS about each. A person it finds is
 * topped up by TopUpPerson unless the row deletes. If none is found, a new person gets the next
 * identifier and a record filled from the person columns. Both paths leave the person in the
 * PERSON buffer and count and log through the RowStep, and a failed write sets the step's failure.
 */
#include "import/person_import.h"

#include "dictionary/tables/person/person.h"
#include "functions/persons/PERSONEXISTS.h"
#include "functions/text/IDFROMSTRING.h"
#include "import/countries.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/record_fields.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace imp {

namespace {

struct Column {
  const char* field;  // row and PERSON field of the same name
  // Set for cells read as dd/mm/yyyy into a date field rather than as numbers or text.
  bool date;
};

constexpr Column kPersonFields[] = {
    {"REFERENCE", false},       {"SURNAME", false},           {"FORENAMES", false},
    {"FILEDAS", false},         {"TITLE", false},             {"HONOURS", false},
    {"PREVIOUS_NAME", false},   {"PREVIOUS_FORENAME", false}, {"PREVIOUS_TITLE", false},
    {"PREVIOUS_HONOURS", false}, {"BUSINESS_OCCUPATION", false}, {"NATIONAILTY", false},
    {"DATE_BIRTH", true},       {"ADDRESS1", false},          {"ADDRESS2", false},
    {"ADDRESS3", false},        {"ADDRESSTOWN", false},       {"ADDRESSCOUNTY", false},
    {"ADDRESSPOSTCODE", false}, {"ADDRESSCOUNTRY", false},    {"EMAIL", false},
    {"PAYEENAME", false},       {"NI_NUMBER", false},         {"BACSREF", false},
    {"SORTCODE", false},        {"ACCOUNTNO", false},         {"PAYEECOMMENTS", false},
    {"CORPORATE_INDICATOR", false}, {"COMPANY_PERSON_SURNAME", false}, {"COMPANY_PERSON_FORENAMES", false},
};

// The person columns with their PERSON fields, looked up once.
const std::vector<ResolvedColumn>& personFields() {
  // Built on the first call only; each entry names both the file column and the PERSON field, so
  // one name serves both lookups.
  static const std::vector<ResolvedColumn> fields = [] {
    std::vector<FieldColumn> list;
    for (const Column& c : kPersonFields) list.push_back({c.field, c.field, c.date});
    return resolveColumns(PERSON, list.data(), list.data() + list.size());
  }();
  return fields;
}

void codeCountry() {
  // A blank country is taken as United Kingdom before the code lookup, so COUNTRYISO is set from
  // the country text even when the row gave none.
  if (rt::clip(PER.ADDRESSCOUNTRY.view()).empty()) PER.ADDRESSCOUNTRY = "United Kingdom";
  PER.COUNTRYISO = countryCode(rt::clip(PER.ADDRESSCOUNTRY.view()));
}

// The first person of the row's surname whom PERSONEXISTS takes for the row's person.
bool findPerson(const RowStep& step) {
  const std::string surname(step.cell("SURNAME"));
  const std::string wanted = rt::upper(rt::clip(surname));
  int32_t birth = importDate(step.cell("DATE_BIRTH"), true);
  // A birth date cell marked to keep the stored value gives kKeepValue; for matching it counts as
  // no birth date (0).
  if (birth == kKeepValue) birth = 0;
  const auto corporate = static_cast<uint8_t>(cellNumber(step.cell("CORPORATE_INDICATOR")));
  PERSON.clear();
  PER.SURNAME = surname;
  PERSON.readAhead(1);  // most surnames are held by one person or none: one at a time
  // Positions on the name key at the row's surname; the loop walks forward and stops at the first
  // person whose clipped upper-case surname differs.
  if (PERSON.setAt(PER.NAMEKEY) != rt::kNoError) return false;
  while (PERSON.next() == rt::kNoError && rt::upper(rt::clip(PER.SURNAME.view())) == wanted) {
    if (tq::PERSONEXISTS(surname, step.cell("FORENAMES"), step.cell("TITLE"), step.cell("ADDRESS1"),
                         step.cell("ADDRESSPOSTCODE"), birth, corporate, "") == 1)
      return true;
  }
  return false;
}

}  // namespace

std::string uniqueRefFor(const std::string& last) {
  // The parts come from the buffer, so the fields must be set first; a person with no birth date
  // gives an empty part between the bars, as dateText returns blank.
  return tq::IDFROMSTRING(rt::clip(PER.SURNAME.view()) + "|" + rt::clip(PER.FORENAMES.view()) + "|" +
                          dateText(PER.DATE_BIRTH) + "|" + rt::clip(PER.ADDRESSPOSTCODE.view()) + "|" + last);
}

PersonOutcome AddPerson(RowStep& step, bool memberRow) {
  // The lookup comes first so that a deleting row never adds a person; a found person is already
  // in the buffer from findPerson's walk.
  if (findPerson(step)) {
    if (!step.deleting()) TopUpPerson(step, memberRow);
    return PersonOutcome::Found;
  }
  if (step.deleting()) return PersonOutcome::NotFound;

  // Taken before PERSON.clear() because reading the next identifier from the file moves the table
  // and reads a record into the buffer.
  const int32_t id = step.nextId(PERSON, PER.BYPERSONID, PER.PERSONID);
  PERSON.clear();
  // Every person column is written, blank cells included, except cells holding just "|"; columns
  // whose PERSON field was not found are skipped by setField.
  for (const ResolvedColumn& c : personFields()) setField(c.field, &PER, step.cellAt(c.column), c.date);
  codeCountry();
  PER.PERSONID = id;
  // Follows the field loop because the reference is built from the surname, forenames, birth date
  // and postcode just set, with the new identifier as the last part.
  PER.UNIQUEREF = uniqueRefFor(std::to_string(id));
  PER.NOTES = step.stamp("Person added automatically");
  // A failed add sets the step's failure and still returns Added; the person is not counted or
  // logged.
  if (PERSON.add() != rt::kNoError) {
    step.failure = "Error adding Person: " + PERSON.errorText();
    return PersonOutcome::Added;
  }
  ++step.counters->personsAdded;
  step.line("  Person Added: " + personName());
  return PersonOutcome::Added;  // the buffer holds the person as added
}

void TopUpPerson(RowStep& step, bool memberRow) {
  // A copy of the found record before any column is applied, compared with the buffer below to
  // decide whether to write.
  const PERSON_RECORD before = PER;
  // FILEDAS is never taken from the row here; it is rebuilt below from surname and forenames.
  static const std::size_t filedAs = personColumn("FILEDAS");
  for (const ResolvedColumn& c : personFields()) {
    // Only columns with a non-blank header cell are applied, so a file with no EMAIL header leaves
    // the stored email as it is.
    if (c.column == filedAs || !step.presentAt(c.column)) continue;
    setField(c.field, &PER, step.cellAt(c.column), c.date);
  }
  codeCountry();
  PER.FILEDAS = rt::clip(PER.SURNAME.view()) + " " + std::string(PER.FORENAMES.view());
  // Set before the comparison, so outside silent mode this flag changing from 0 is enough to make
  // the record count as changed.
  if (!step.silentMode) PER.SYNCOUTREQUIRED = 1;
  // Memo and blob fields are not compared, so changes in those alone do not cause a write or a
  // note stamp.
  if (!fixedFieldsDiffer(PERSON, &before, &PER)) {
    step.line("  Person Found: " + personName() + " - no update required");
    return;
  }
  PER.NOTES = appendNote(PER.NOTES.view(),
                         step.stamp(memberRow ? "Person updated automatically" : "Record updated automatically"));
  if (PERSON.put() != rt::kNoError) {
    step.failure = "Error in PUT(Person): " + PERSON.errorText();
    return;
  }
  ++step.counters->personsUpdated;
  step.line("  Person Updated: " + personName());
}

}  // namespace imp
