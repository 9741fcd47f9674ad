/*
 * Copies a formation instruction under a new name. CopyCompany asks the user to confirm, reads the
 * source by its name key and takes a copy of the record. clearProgress empties that copy's working
 * fields, bringForward upgrades records of the earlier generation, and freeName picks the first
 * unused copy name. Unless the record is a quick one, readOfficers collects its officers. addCopy
 * then adds the instruction and its renumbered officers inside one transaction. Each failure ends
 * in a message that names the storage action and its error code, and a success raises COPYCOUNTER.
 */
#include "formations/copy_company.h"

#include <optional>
#include <vector>

#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "formations/ecorp_globals.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/storage/transaction.h"

namespace tq::ecorp {

namespace {

constexpr const char* kTitle = "Copy Company";
// Ends with "Action: " so each caller appends the name of the storage call that failed, such as
// "GET(Ecorpation)".
constexpr const char* kUnexpected = "There was an unexpected error trying to copy this company.|Please contact technical "
                                    "support.||Action: ";

// Shows the text with the numeric code and text of `error` appended, with an OK button only.
void stopCopying(const std::string& text, const rt::StorageStatus& error) {
  rt::message(text + "|Errorcode: " + std::to_string(error.code) + ": " + error.text, kTitle, rt::Icon::Hand,
              rt::BUTTON_OK);
}

// What a copy never takes over from the instruction it copies.
void clearProgress(ECORPATION_RECORD& r) {
  r.ID = 0;
  r.STATUS_NUMBER = 0;
  r.STATUS_TEXT = "";
  r.COINFOCOMPLETE = 0;
  r.PERSONINFOCOMPLETE = 0;
  r.SUBMITTED = 0;
  r.HOLDFLAG = 0;
  r.NOTES = "";
  r.INSTRUCTIONS = "";
  // The spare text, number, decimal and flag slots are reset by walking pointers to each of the
  // five fields.
  for (auto* t : {&r.T1, &r.T2, &r.T3, &r.T4, &r.T5}) *t = "";
  for (auto* n : {&r.N1, &r.N2, &r.N3, &r.N4, &r.N5}) *n = 0;
  for (auto* d : {&r.D1, &r.D2, &r.D3, &r.D4, &r.D5}) *d = rt::Decimal(0);
  for (auto* b : {&r.B1, &r.B2, &r.B3, &r.B4, &r.B5}) *b = 0;
  // A quick instruction also loses its year end, advisers and address. CopyCompany reads no
  // officers for it either, so a quick copy starts nearly bare.
  if (r.QUICKFLAG == 1) {
    r.YEAREND_DAY = 0;
    r.YEAREND_MONTH = "";
    for (auto* t : {&r.BANK, &r.SOLICTOR, &r.ACCOUNTANT, &r.AUDITOR}) *t = "";
    for (auto* t : {&r.ADD1, &r.ADD2, &r.ADD3, &r.ADD4, &r.ADD5}) *t = "";
  }
}

void clearOfficer(EFDIRECTORS_RECORD& r) {
  r.NOTES = "";
  r.MEMO1 = "";
  r.MEMO2 = "";
  for (auto* t : {&r.T1, &r.T2, &r.T3, &r.T4, &r.T5}) *t = "";
  for (auto* n : {&r.N1, &r.N2, &r.N3, &r.N4, &r.N5}) *n = 0;
  for (auto* d : {&r.D1, &r.D2, &r.D3, &r.D4, &r.D5}) *d = rt::Decimal(0);
  for (auto* b : {&r.B1, &r.B2, &r.B3, &r.B4, &r.B5}) *b = 0;
  for (auto* t : {&r.ID1, &r.ID2, &r.ID3, &r.ID4, &r.ID5, &r.ID6, &r.ID7, &r.ID8, &r.ID9, &r.ID10, &r.ID11, &r.ID12})
    *t = "";
}

// An instruction of the earlier generation brought into the current one.
void bringForward(ECORPATION_RECORD& r) {
  // A nonzero POSTOCT09 marks the record as current already, so nothing is changed and the lookup
  // below is skipped.
  if (r.POSTOCT09 != 0) return;
  rt::TableUse use(ARTICLES);
  ARTICLES.clear();
  // The articles table is keyed by text, so the numeric reference is looked up as its decimal
  // string.
  ARTICLES.REF = std::to_string(r.ARTICLES_REF);
  // A missing articles row, or one with a blank NEWREF, falls back to the firm's default. Its text
  // reference is parsed as a decimal and narrowed to int16_t.
  if (ARTICLES.get(ARTICLES_RECORD::REFKEY) != rt::kNoError || ARTICLES.NEWREF.blank()) {
    r.ARTICLES_REF = int16_t(rt::Decimal::fromText(FIRMVALUES.defaultArticlesRef.clip()).toInt64());
    r.ARTICLES_DESCRIPTION = FIRMVALUES.defaultArticles;
  }
  // A single objects reference is remapped with its description, and other references are left as
  // they are.
  if (r.OBJECTS_REF == 910) {
    r.OBJECTS_REF = 500;
    r.OBJECTS_DESCRIPTION = "*UNRESTRICTED*";
  }
  // Set last, so a copy of this copy returns at once from the test above.
  r.POSTOCT09 = 1;
}

// Overwrites the record buffer with the probe name. For that reason CopyCompany has already taken
// its own copy of the source record.
bool nameTaken(const std::string& name) {
  ECORPATION.clear();
  EFO.COMPANYNAME = name;
  return ECORPATION.get(ECORPATION_RECORD::NAMEKEY) == rt::kNoError;
}

// The first free copy name; nothing when all 999 are taken.
std::optional<std::string> freeName(const std::string& name) {
  // Names are tried in ascending order, one keyed read each. With copies 1 and 2 present and 3
  // deleted, the result is "<name> (copy 3)".
  for (int n = 1; n <= kMaxCopies; ++n) {
    std::string candidate = copyName(name, n);
    if (!nameTaken(candidate)) return candidate;
  }
  return std::nullopt;
}

// The officers of `name` in the order of their company-name key.
bool readOfficers(const std::string& name, std::vector<EFDIRECTORS_RECORD>& officers, rt::StorageStatus& error) {
  EFDIRECTORS.clear();
  EFD.COMPANYNAME = name;
  // Positions at the first key entry for `name`. A failure there is reported through `error`, not
  // read as an empty list.
  if (EFDIRECTORS.setAt(EFDIRECTORS_RECORD::CONAMEKEY) != rt::kNoError) return error = EFDIRECTORS.lastError(), false;
  for (;;) {
    int rc = EFDIRECTORS.next();
    // Running off the end of the table counts as success.
    if (rc == rt::kRecordNotAvailable) return true;
    if (rc != rt::kNoError) return error = EFDIRECTORS.lastError(), false;
    // Keys are in name order, so the first row with another name ends the run of this company's
    // officers.
    if (EFD.COMPANYNAME.clip() != name) return true;
    officers.push_back(EFD);
  }
}

// The highest officer identifier in use (0 when none).
int32_t highestOfficerId() {
  EFDIRECTORS.clear();
  // Returns 0 on an empty table as well as on a failure to position, so numbering then starts at
  // 1.
  if (EFDIRECTORS.setEnd(EFDIRECTORS_RECORD::IDKEY) != rt::kNoError) return 0;
  return EFDIRECTORS.previous() == rt::kNoError ? EFD.DIRECTORID : 0;
}

enum class Failed { None, Instruction, Officer };

// Adds the copy and its officers in one transaction.
Failed addCopy(const ECORPATION_RECORD& copy, std::vector<EFDIRECTORS_RECORD> officers, rt::StorageStatus& error) {
  // Both tables join the transaction before anything is written, so a failure before commit
  // returns without committing either add.
  rt::Transaction t({&ECORPATION, &EFDIRECTORS}, 2);
  if (!t.status()) return error = t.status(), Failed::Instruction;
  EFO = copy;
  if (ECORPATION.add() != rt::kNoError) return error = ECORPATION.lastError(), Failed::Instruction;
  // Read after the instruction add and before the loop because it moves the officer buffer. Each
  // officer is copied into EFD only just before its own add.
  int32_t next = highestOfficerId();
  for (EFDIRECTORS_RECORD& officer : officers) {
    clearOfficer(officer);
    officer.COMPANYNAME = copy.COMPANYNAME;
    // New identifiers follow the current highest. With a highest of 40 and three officers, they
    // get 41, 42 and 43.
    officer.DIRECTORID = ++next;
    EFD = officer;
    if (EFDIRECTORS.add() != rt::kNoError) return error = EFDIRECTORS.lastError(), Failed::Officer;
  }
  // A failed commit is reported as an instruction failure, carrying the transaction's status.
  if (t.commit() != rt::kNoError) return error = t.status(), Failed::Instruction;
  return Failed::None;
}

}  // namespace

std::string copyName(std::string_view name, int n) {
  // Trailing blanks are clipped first, so "Acme   " with n 2 gives "Acme (copy 2)". Any n of 1 or
  // less gives the plain "(copy)" form.
  std::string base = rt::clip(name);
  return n <= 1 ? base + " (copy)" : base + " (copy " + std::to_string(n) + ")";
}

void CopyCompany(std::string_view companyName) {
  // The default button is Yes, and any answer other than Yes leaves without reading a table.
  if (rt::message("A new company will be created from the highlighted entry.||Once created, you may edit the details "
                  "of the new company and then submit instructions.||Are you ready to copy this company now?",
                  kTitle, rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) != rt::BUTTON_YES)
    return;
  rt::TableUse instructions(ECORPATION);
  rt::TableUse officersUse(EFDIRECTORS);
  ECORPATION.clear();
  EFO.COMPANYNAME = companyName;
  if (ECORPATION.get(ECORPATION_RECORD::NAMEKEY) != rt::kNoError)
    return stopCopying(std::string(kUnexpected) + "GET(Ecorpation)", ECORPATION.lastError());
  // The clipped name is used both for the copy name and for matching officers, since the stored
  // field may carry trailing blanks.
  const std::string name = EFO.COMPANYNAME.clip();
  // Copied before freeName runs, because its probes rewrite COMPANYNAME in the shared buffer.
  ECORPATION_RECORD copy = EFO;
  clearProgress(copy);
  bringForward(copy);
  std::optional<std::string> newName = freeName(name);
  if (!newName)
    return stopCopying("There are already 999 copies of this company in existence.|Please delete one or more before "
                "continuing.|If this error persists, please contact technical support.||Action: "
                "DUPLICATE(Ecorpation) limit exceeded",
                rt::storageFailure(rt::kDuplicateKey));
  copy.COMPANYNAME = *newName;
  std::vector<EFDIRECTORS_RECORD> officers;
  rt::StorageStatus error;
  // Officers are read only for a record that is not quick, so a quick copy adds the instruction
  // alone.
  if (copy.QUICKFLAG != 1 && !readOfficers(name, officers, error))
    return stopCopying(std::string(kUnexpected) + "GET(EfDirectors)", error);
  switch (addCopy(copy, std::move(officers), error)) {
    case Failed::Instruction: return stopCopying(std::string(kUnexpected) + "ADD(Ecorpation)", error);
    case Failed::Officer:
      return stopCopying("There was an unexpected error trying to copy the Directors for this company.|The company has not "
                  "been copied.|Please try again, or contact technical support.||Action: ADD(EfDirectors)",
                  error);
    case Failed::None: break;
  }
  // Atomic, because the list window on another thread polls it to know when to reload.
  COPYCOUNTER.fetch_add(1);
  rt::message("A new company named \"" + copy.COMPANYNAME.clip() +
                  "\" has been created.||You may now edit the details of the new company as required, and then "
                  "submit instructions.",
              kTitle, rt::Icon::Information, rt::BUTTON_OK);
}

}  // namespace tq::ecorp
