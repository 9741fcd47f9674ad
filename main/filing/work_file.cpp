/*
 * Fills and reads the work file (the company table and its companion tables that hold one filing's
 * particulars), and numbers instructions. A process-wide mutex guards the work file, and a
 * thread-local lock records whether this thread holds it. WorkFileHold and the writers take it
 * when it is not held, readWorkRow always gives it up, and a successful writeWorkRow keeps it held
 * so a matching read can follow before another thread writes. workRecord and companyWorkRow build
 * the company row from a request or from the handover globals; workRecordHead and
 * workRecordRequest read the row back.
 */
#include "main/filing/work_file.h"

#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_123_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "main/filing/filing_request.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::filing {

namespace {

std::mutex& workFileMutex() {
  static std::mutex m;
  return m;
}
// Kept per thread, so a nested WorkFileHold, or a write followed by a read on the same thread,
// does not lock the mutex twice.
thread_local std::unique_lock<std::mutex> tHeld;

// A date of 0 gives an empty field instead of a formatted zero date.
std::string dayText(int32_t date) { return date == 0 ? std::string() : rt::format(date, "@d06"); }

void officerFields(EFILE_COMPANY_CSV_RECORD& row, const OfficerParticulars& o) {
// Each particular named by TQ_OFFICER_PARTICULARS is copied to the row field it is paired with.
#define TQ_KEEP_PARTICULAR(name, field) row.field = o.name;
  TQ_OFFICER_PARTICULARS(TQ_KEEP_PARTICULAR)
#undef TQ_KEEP_PARTICULAR
}

void companyFormFields(EFILE_COMPANY_CSV_RECORD& row, const CompanyParticulars& c) {
  row.ADD1 = c.address[0];
  row.ADD2 = c.address[1];
  row.ADD3 = c.address[2];
  row.ADD4 = c.address[3];
  row.ADD5 = c.address[4];
  row.ADDCOUNTRY = c.country;
  row.ADDCOUNTRYISO = c.countryIso;
  // OTHER_CHANGE carries the extension reason and the records joined with nothing between them.
  row.OTHER_CHANGE = c.extensionReason + c.records;
  row.OTHER_CHANGE_TEXT = c.extensionCode;
  row.DATEFROM = dayText(c.accountingDate);
  row.DATETO = dayText(c.amendedDate);
}

void returnFields(EFILE_COMPANY_CSV_RECORD& row, const ReturnParticulars& p) {
  row.ADDCOUNTRYISO = p.officeCountryIso;
  row.SERVICEADDRESS1 = p.inspection.line1;
  row.SERVICEADDRESS2 = p.inspection.line2;
  row.SERVICEADDRESSTOWN = p.inspection.town;
  row.SERVICEADDRESSCOUNTY = p.inspection.county;
  row.SERVICEADDRESSPOSTCODE = p.inspection.postcode;
  row.SERVICEADDRESSCOUNTRYISO = p.inspection.countryIso;
  row.OTHER_CHANGE = p.inspection.registers;
  row.DATEFROM = dayText(p.periodFrom);
  row.DATETO = dayText(p.periodTo);
}

// Empties `table` and adds the thread's buffer of it as filled by `fill` for each of `rows`.
template <class Rows, class Fill>
bool rewrite(rt::Table& table, const Rows& rows, Fill fill) {
  // The table is held exclusively for the whole rewrite. A table that is not open or cannot be
  // emptied refuses before any row is added.
  rt::TableUse use(table, rt::AccessMode::ReadWriteExclusive);
  if (!table.isOpen() || table.empty() != 0) return false;
  for (const auto& r : rows) {
    fill(r);
    // Stops at the first failed add, leaving the rows added so far in the table.
    if (table.add() != 0) return false;
  }
  return true;
}

}  // namespace

// Takes the lock only when this thread does not already hold it, and remembers whether it did, so
// the destructor releases only what it took.
WorkFileHold::WorkFileHold() : taken_(!tHeld.owns_lock()) {
  if (taken_) tHeld = std::unique_lock<std::mutex>(workFileMutex());
}

WorkFileHold::~WorkFileHold() {
  if (taken_) releaseWorkFile();
}

EFILE_COMPANY_CSV_RECORD workRecord(const FilingRequest& r) {
  EFILE_COMPANY_CSV_RECORD row{};
  row.FIRMACCOUNTNO = r.presenter.account;
  row.FIRMNAME = r.presenter.firmName;
  row.EFILEREF = r.presenter.reference();
  row.CACNO = r.company.authenticationCode;
  // The form's work code, when it has one, names the form in the row; otherwise its filing code
  // does.
  row.FORMREF = r.form.workCode.empty() ? r.form.code : r.form.workCode;
  row.EMAIL = r.presenter.email;
  row.SOFTWAREPACKAGE = "TSLPP " + GLO::VERSION.clip();
  row.COMPANYNAME = r.company.name;
  row.COMPANYNUMBER = r.company.number;
  row.ADD1 = r.company.office[0];
  row.ADD2 = r.company.office[1];
  row.ADD3 = r.company.office[2];
  row.ADD4 = r.company.office[3];
  row.ADD5 = r.company.office[4];
  row.ADDCOUNTRY = r.company.officeCountry;
  // Charges are written only when a filing charge is given; the other three are converted along
  // with it.
  if (!r.charges.filing.empty()) {
    row.CHARGE_FILING = rt::Decimal::fromText(r.charges.filing);
    row.CHARGE_FEES = rt::Decimal::fromText(r.charges.fees);
    row.CHARGE_VAT = rt::Decimal::fromText(r.charges.vat);
    row.CHARGE_TOTAL = rt::Decimal::fromText(r.charges.total);
  }
  row.REFERENCE = r.contactRef;
  row.AUTHORISERDESIGNATION = r.designation;
  // The request holds one kind of particulars, so at most one of these runs. It may overwrite
  // office columns set above, such as ADD1 to ADD5 for company forms.
  if (const auto* o = std::get_if<OfficerParticulars>(&r.particulars)) officerFields(row, *o);
  if (const auto* c = std::get_if<CompanyParticulars>(&r.particulars)) companyFormFields(row, *c);
  if (const auto* p = std::get_if<ReturnParticulars>(&r.particulars)) returnFields(row, *p);
  return row;
}

FormHead workRecordHead(EFILE_COMPANY_CSV_RECORD& row, Series series, std::string_view identifier,
                        std::string_view contactName, std::string_view contactNumber,
                        std::string_view packageReference, int32_t submissionNumber, int32_t dateSigned) {
  // The company number is normalised in the caller's row itself, so the head takes the normalised
  // value.
  row.COMPANYNUMBER = normalisedCompanyNumber(row.COMPANYNUMBER.view());
  FormHead h;
  h.series = series;
  h.identifier = identifier;
  h.companyNumber = row.COMPANYNUMBER.view();
  h.companyName = row.COMPANYNAME.view();
  h.authenticationCode = row.CACNO.view();
  h.packageReference = packageReference;
  h.contactName = contactName;
  h.contactNumber = contactNumber;
  h.submissionNumber = submissionNumber;
  h.dateSigned = dateSigned;
  h.designation = row.AUTHORISERDESIGNATION.view();
  return h;
}

FilingRequest workRecordRequest(const EFILE_COMPANY_CSV_RECORD& row, FilingForm form, std::string_view contactName,
                                std::string_view contactNumber, std::string_view packageReference) {
  FilingRequest r;
  r.form = std::move(form);
  r.company.number = row.COMPANYNUMBER.view();
  r.company.name = row.COMPANYNAME.view();
  r.company.authenticationCode = row.CACNO.view();
  r.presenter.name = contactName;
  r.presenter.telephone = contactNumber;
  r.packageReference = packageReference;
  r.designation = row.AUTHORISERDESIGNATION.view();
  r.contactRef = row.REFERENCE.view();
  return r;
}

bool keepWorkRecord(const FilingRequest& r) {
  WorkFileHold hold;
  // Each companion table is rewritten only when the form's keeps flags ask for it, in this fixed
  // order, with the company row last. The first failure returns false and leaves the later tables
  // unwritten.
  if ((r.form.keeps & kKeepsOtherDirectorships) &&
      !rewrite(EFILE_OTHERDIR_CSV, r.officer().otherDirectorships,
               [](const EFILE_OTHERDIR_CSV_RECORD& o) { EFOD = o; }))
    return false;
  if ((r.form.keeps & kKeepsIncrease) &&
      !rewrite(EFILE_123_CSV, std::vector<int>{0}, [&r](int) { EF123 = r.companyForm().increase; }))
    return false;
  if ((r.form.keeps & kKeepsReturn) &&
      !rewrite(EFILE_363A_CSV, std::vector<int>{0}, [&r](int) { EF363 = r.filedReturn().annualReturn; }))
    return false;
  return rewrite(EFILE_COMPANY_CSV, std::vector<int>{0}, [&r](int) { EFILE = workRecord(r); });
}

int32_t takeInstructionNumber() {
  rt::TableUse use(EFILE_INSTRUCTIONID);
  if (!EFILE_INSTRUCTIONID.isOpen()) return 0;
  // Up to fifty attempts: a transaction that cannot start, or a put or add that fails, tries
  // again. A result of 0 means no number could be taken.
  for (int attempt = 0; attempt < 50; ++attempt) {
    rt::Transaction tx({&EFILE_INSTRUCTIONID}, 10);
    if (!tx.active()) continue;
    EFILE_INSTRUCTIONID.clear();
    int32_t number = 0;
    // The first row holds the last number used. For example, 41 there gives 42, which is written
    // back and returned once the commit succeeds; with no row yet, numbering starts at 1 and the
    // row is added.
    if (EFILE_INSTRUCTIONID.set() == 0 && EFILE_INSTRUCTIONID.next() == 0) {
      number = EFI.LASTINSTRUCTIONID + 1;
      EFI.LASTINSTRUCTIONID = number;
      if (EFILE_INSTRUCTIONID.put() != 0) continue;
    } else {
      EFILE_INSTRUCTIONID.clear();
      number = 1;
      EFI.LASTINSTRUCTIONID = number;
      if (EFILE_INSTRUCTIONID.add() != 0) continue;
    }
    if (tx.commit() == 0) return number;
  }
  return 0;
}

std::string instructionReference(std::string_view account, int32_t number) {
  // For account A and instruction 42 this gives "A/42".
  return rt::clip(account) + "/" + std::to_string(number);
}

EFILE_COMPANY_CSV_RECORD companyWorkRow(int32_t number, std::string_view formRef) {
  EFILE_COMPANY_CSV_RECORD row{};
  // As a side effect, the global EFILE_REFERENCE is set to the new reference before the row copies
  // it.
  EFILE_REFERENCE = instructionReference(EFILE_REF.view(), number);
  row.FIRMACCOUNTNO = EFILE_REF.view();
  row.FIRMNAME = EFILE_FIRMNAME.view();
  row.EFILEREF = EFILE_REFERENCE.view();
  row.CACNO = EFILE_CAC.view();
  row.FORMREF = formRef;
  row.EMAIL = EFILE_EMAIL.view();
  row.SOFTWAREPACKAGE = "TSLPP " + GLO::VERSION.clip();
  row.COMPANYNAME = EFILE_CONAME.view();
  row.COMPANYNUMBER = EFILE_CONUMBER.view();
  row.ADD1 = EFILE_ADD1.view();
  row.ADD2 = EFILE_ADD2.view();
  row.ADD3 = EFILE_ADD3.view();
  row.ADD4 = EFILE_ADD4.view();
  row.ADD5 = EFILE_ADD5.view();
  row.ADDCOUNTRY = EFILE_ADDCOUNTRY.view();
  row.REFERENCE = EFILE_CONTACT_REF.view();
  return row;
}

bool holdsWorkFile() { return tHeld.owns_lock(); }

void releaseWorkFile() {
  if (tHeld.owns_lock()) tHeld.unlock();
  tHeld = std::unique_lock<std::mutex>();
}

bool writeWorkRow(const EFILE_COMPANY_CSV_RECORD& row) {
  // On success the lock stays held by the thread until readWorkRow or releaseWorkFile; on failure
  // it is released here.
  if (!tHeld.owns_lock()) tHeld = std::unique_lock<std::mutex>(workFileMutex());
  rt::TableUse use(EFILE_COMPANY_CSV, rt::AccessMode::ReadWriteExclusive);
  bool ok = EFILE_COMPANY_CSV.isOpen() && EFILE_COMPANY_CSV.empty() == 0;
  if (ok) {
    EFILE = row;
    ok = EFILE_COMPANY_CSV.add() == 0;
  }
  if (!ok) releaseWorkFile();
  return ok;
}

bool writeWorkRow(const EFILE_COMPANY_CSV_RECORD& row, const std::vector<EFILE_OTHERDIR_CSV_RECORD>& others) {
  if (!tHeld.owns_lock()) tHeld = std::unique_lock<std::mutex>(workFileMutex());
  bool ok = false;
  {
    // Other directorships are written first, in their own scope, so that table's use ends before
    // the company row is written.
    rt::TableUse use(EFILE_OTHERDIR_CSV, rt::AccessMode::ReadWriteExclusive);
    ok = EFILE_OTHERDIR_CSV.isOpen() && EFILE_OTHERDIR_CSV.empty() == 0;
    for (size_t i = 0; ok && i < others.size(); ++i) {
      EFOD = others[i];
      ok = EFILE_OTHERDIR_CSV.add() == 0;
    }
  }
  if (!ok) {
    releaseWorkFile();
    return false;
  }
  return writeWorkRow(row);
}

bool readWorkRow(std::vector<EFILE_OTHERDIR_CSV_RECORD>& others) {
  if (!tHeld.owns_lock()) tHeld = std::unique_lock<std::mutex>(workFileMutex());
  others.clear();
  {
    rt::TableUse use(EFILE_OTHERDIR_CSV, rt::AccessMode::ReadWriteDenyWrite);
    EFILE_OTHERDIR_CSV.clear();
    // A table that is not open or has no first row leaves others empty; the company row is read
    // regardless.
    if (EFILE_OTHERDIR_CSV.isOpen() && EFILE_OTHERDIR_CSV.set() == 0)
      while (EFILE_OTHERDIR_CSV.next() == 0) others.push_back(EFOD);
  }
  return readWorkRow();
}

bool readWorkRow() {
  if (!tHeld.owns_lock()) tHeld = std::unique_lock<std::mutex>(workFileMutex());
  bool ok = false;
  {
    rt::TableUse use(EFILE_COMPANY_CSV, rt::AccessMode::ReadWriteDenyWrite);
    EFILE_COMPANY_CSV.clear();
    // Only the first row is read. On failure the buffer is cleared so no stale values remain.
    ok = EFILE_COMPANY_CSV.isOpen() && EFILE_COMPANY_CSV.set() == 0 && EFILE_COMPANY_CSV.next() == 0;
    if (!ok) EFILE_COMPANY_CSV.clear();
  }
  // The lock is given up whether or not the read succeeded, even when an earlier write took it.
  releaseWorkFile();
  return ok;
}

}  // namespace tq::filing
