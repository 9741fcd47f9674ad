/*
 * Fills the certificate work file SHCERTS from the member records. Each run type offers start,
 * pastEnd and each. start positions the table at the company's first key, pastEnd tells when the
 * key has left that range, and each reads one record through the shared table buffers (MOV, MEM,
 * PER, SHA) and collects its certificate. walk drives a run silently and runWithProgress drives it
 * on the "Processing Records" window. The entry points build the selection from the handover
 * globals, run it, then replace SHCERTS with the rows in one transaction and warn when that fails.
 */
#include "main/members/certificate_runs.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/shcerts.h"
#include "main/common/current_company.h"
#include "main/common/standard_warning.h"
#include "main/process/records_process.h"
#include "runtime/core/file_warning.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace members {

namespace {

AddressParts addressOfPerson() {
  return {PER.ADDRESS1.clip(),    PER.ADDRESS2.clip(),        PER.ADDRESS3.clip(),      PER.ADDRESSTOWN.clip(),
          PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(), PER.ADDRESSCOUNTRY.clip()};
}

std::string holderOfMember() {
  return certificateHolderName(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view(), MEM.USER_1.view(),
                               MEM.USER_2.view(), MEM.USER_3.view());
}

// The member of the movement in the buffer and its person; false when the
// member cannot be read (the movement then counts for no one).
bool readMemberOfMovement() {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != rt::kNoError) return false;
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  // A person id of 0 or an unreadable person leaves the PERSON buffer blank, so the certificate
  // keeps blank person fields instead of being dropped.
  if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
  return true;
}

// One share certificate run: the movements of one class of one company, in
// member order, collected by CertificateBatch.
struct ShareRun {
  ShareCertificateSelection s;
  CertificateBatch batch;
  explicit ShareRun(ShareCertificateSelection sel) : s(std::move(sel)), batch(s.firstNumber) {}

  bool start() {
    SHARETYPES.clear();
    SHA.SHARETYPEID = s.shareClass;
    // An unreadable class leaves SHARETYPES blank, which gives empty share type and paid-per-share
    // text on every row of the run.
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != rt::kNoError) SHARETYPES.clear();
    MOVEMENTS.clear();
    MOV.COMPANYID = s.company;
    MOV.SHARETYPEID = s.shareClass;
    // Movements are read in COMPANYMEMBERKEY order with company and class leading, so pastEnd
    // stops at the first record of another company or class. Each member's movements also arrive
    // together, as CertificateBatch needs.
    return MOVEMENTS.setAt(MOV.COMPANYMEMBERKEY) == rt::kNoError;
  }
  bool pastEnd() const { return MOV.COMPANYID != s.company || MOV.SHARETYPEID != s.shareClass; }
  void each() {
    // Both dates are inclusive, so a movement dated exactly from or to counts.
    if (MOV.DATE < s.from || MOV.DATE > s.to) return;
    if (MOV.UNREGISTERED != 0 && !s.includeUnregistered) return;
    if (!readMemberOfMovement()) return;
    // With onlyFolio set, the movements of other members are skipped, but the walk still reads the
    // whole class.
    if (!s.onlyFolio.empty() && MEM.MEMBERID.clip() != s.onlyFolio) return;
    CertificateRow v;
    v.memberName = holderOfMember();
    v.address = shareCertificateAddress(addressOfPerson(), s.useCommas);
    v.shareType = SHA.DESCRIPTION.clip();
    v.paidPerShare = SHA.DENOMINATION.clip();
    v.memberLink = MEM.MEMBER_COMPANYID.clip();
    v.personId = MEM.PERSONID;
    batch.add(MEM.MEMBERID.clip(), MOV.NOSHARES.value(), v);
  }
};

struct MembershipRun {
  int32_t company, from, certificateDate;
  bool useCommas;
  std::vector<CertificateRow> rows;

  bool start() {
    MEMBERS.clear();
    MEM.COMPANYID = company;
    return MEMBERS.setAt(MEM.COMPANYMEMBERID) == rt::kNoError;
  }
  bool pastEnd() const { return MEM.COMPANYID != company; }
  void each() {
    if (MEM.DATE_ENTERED < from || MEM.DATE_ENTERED > certificateDate) return;
    // A member counts only when they entered between from and the certificate date, both
    // inclusive, and had not ceased on or before that date; ceasing after it still gives a
    // certificate.
    if (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= certificateDate) return;
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
    CertificateRow r;
    r.memberName = holderOfMember();
    r.address = membershipCertificateAddress(addressOfPerson(), useCommas);
    // A certificate of membership has no number of its own: the member folio goes into both certNo
    // and paidPerShare, and certNumber stays 0.
    r.certNo = r.paidPerShare = MEM.MEMBERID.clip();
    r.memberLink = MEM.MEMBER_COMPANYID.clip();
    r.personId = MEM.PERSONID;
    rows.push_back(std::move(r));
  }
};

template <class Run>
void walk(Run& run, rt::Table& table) {
  // The walk stops at the first failing next() or at the first record outside the run; a failing
  // start gives no rows at all.
  if (!run.start()) return;
  while (table.next() == rt::kNoError && !run.pastEnd()) run.each();
}

// The run on the "Processing Records" window, then the rows into SHCERTS.
template <class Run>
void runWithProgress(Run& run, rt::Table& table, const char* procedure, const char* text, const char* tableName) {
  RecordsProcess p;
  p.procedure = procedure;
  p.text = text;
  p.tableName = tableName;
  p.total = table.records();
  // The progress loop gets pastEnd to know where to stop, and started tells it whether start found
  // a first record.
  p.pastEnd = [&run] { return run.pastEnd(); };
  const bool started = run.start();
  runRecordsProcess(p, table, started, [&run] { run.each(); });
}

}  // namespace

std::vector<CertificateRow> selectShareCertificates(const ShareCertificateSelection& s) {
  ShareRun run(s);
  walk(run, MOVEMENTS);
  return run.batch.finish();
}

std::vector<CertificateRow> selectMembershipCertificates(int32_t company, int32_t from, int32_t certificateDate,
                                                         bool useCommas) {
  MembershipRun run{company, from, certificateDate, useCommas, {}};
  walk(run, MEMBERS);
  return std::move(run.rows);
}

bool writeCertificateRows(const std::vector<CertificateRow>& rows) {
  rt::TableUse use(SHCERTS, rt::AccessMode::ReadWriteDenyWrite);
  // All deletes and adds happen inside one transaction; any failure returns before commit is
  // reached.
  rt::Transaction t({&SHCERTS}, 10);
  if (!t.active()) return false;
  SHCERTS.clear();
  // The position is reset before every read, so each pass deletes the first remaining record until
  // next() finds none.
  while (SHCERTS.set(-1) == rt::kNoError && SHCERTS.next() == rt::kNoError)
    if (SHCERTS.deleteRecord() != rt::kNoError) return false;
  for (const auto& r : rows) {
    SHCERTS.clear();
    SHC.MEMBERNAME = r.memberName;
    SHC.ADDRESS = r.address;
    SHC.SHARETYPE = r.shareType;
    SHC.NOSHARES = r.shares;
    SHC.CERTNO = r.certNo;
    SHC.CERTNO_NUMERIC = r.certNumber;
    SHC.PAIDPERSHARE = r.paidPerShare;
    SHC.MEMBERCOID = r.memberLink;
    SHC.PERSONID = r.personId;
    if (SHCERTS.add() != rt::kNoError) return false;
  }
  return t.commit() == rt::kNoError;
}

}  // namespace members

namespace {

using namespace members;

void store(const std::vector<CertificateRow>& rows) {
  // On failure the SHCERTS error code and text are shown as a file warning naming ShCerts.
  if (!writeCertificateRows(rows))
    rt::fileWarning(SHCERTS.errorCode(), SHCERTS.errorText(), "ShCerts");
}

void shareRun(ShareCertificateSelection s) {
  rt::TableUse members(MEMBERS), movements(MOVEMENTS), person(PERSON), classes(SHARETYPES);
  ShareRun run(std::move(s));
  runWithProgress(run, MOVEMENTS, "Auto_Print_Share_Certs", "", "Person");
  store(run.batch.finish());
}

ShareCertificateSelection fromGlobals() {
  ShareCertificateSelection s;
  s.company = currentCompanyId();
  s.includeUnregistered = GLO::INCLUDEUNREGISTEREDTX == 1;
  s.firstNumber = SHCERTNO;
  s.useCommas = USECOMMAS == 1;
  return s;
}

void oneMemberRun(int32_t from) {
  ShareCertificateSelection s = fromGlobals();
  // For the one-member runs, TEMPID holds the class and TEMP_MEMBERID the member folio.
  s.shareClass = TEMPID;
  s.from = from;
  s.to = TO_DATE;
  s.onlyFolio = TEMP_MEMBERID.clip();
  shareRun(std::move(s));
}

}  // namespace

void Auto_Print_Share_Certs() {
  ShareCertificateSelection s = fromGlobals();
  s.shareClass = SHID;
  s.from = FROM_DATE;
  s.to = TO_DATE;
  shareRun(std::move(s));
}

// Here from and to are both TO_DATE, so only movements dated TO_DATE count.
void Auto_Print_Share_Certs_transfers_incremental() { oneMemberRun(TO_DATE); }

// INT32_MIN as the start date takes every movement up to TO_DATE.
void Auto_Print_Share_Certs_transfers_replacement() { oneMemberRun(INT32_MIN); }

void Extract_Guarantee_certs() {
  rt::TableUse members(MEMBERS), person(PERSON);
  // The membership run takes its dates from FROM_DATE and CERT_DATE, and its comma choice from
  // USECOMMAS.
  MembershipRun run{currentCompanyId(), FROM_DATE, CERT_DATE, USECOMMAS == 1, {}};
  runWithProgress(run, MEMBERS, "Extract_Guarantee_certs", "Extracting Member Records", "Company");
  store(run.rows);
}

}  // namespace tq
