#include "main/filing/work_file.h"

#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::filing {

namespace {

std::mutex& workFileMutex() {
  static std::mutex m;
  return m;
}
thread_local std::unique_lock<std::mutex> tHeld;

}  // namespace

int32_t takeInstructionNumber() {
  rt::TableUse use(EFILE_INSTRUCTIONID);
  if (!EFILE_INSTRUCTIONID.isOpen()) return 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    rt::Transaction tx({&EFILE_INSTRUCTIONID}, 10);
    if (!tx.active()) continue;
    EFILE_INSTRUCTIONID.clear();
    int32_t number = 0;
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
  return rt::clip(account) + "/" + std::to_string(number);
}

EFILE_COMPANY_CSV_RECORD companyWorkRow(int32_t number, std::string_view formRef) {
  EFILE_COMPANY_CSV_RECORD row{};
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
    ok = EFILE_COMPANY_CSV.isOpen() && EFILE_COMPANY_CSV.set() == 0 && EFILE_COMPANY_CSV.next() == 0;
    if (!ok) EFILE_COMPANY_CSV.clear();
  }
  releaseWorkFile();
  return ok;
}

}  // namespace tq::filing
