/*
 * Deletes the FILINGACTION reminder rows of one form for a list of companies inside one
 * transaction. deleteOf walks the BYCOMPANYFORMNO key for each registration number, and the first
 * storage error stops the loop, rolls the transaction back and is shown to the user.
 * splitAtFirstComma is a separate text helper.
 */
#include "reports/forms2009/filing_reminders.h"

#include "dictionary/tables/events/filingaction.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/transaction.h"

namespace tq::forms2009 {

namespace {

constexpr int kLockWaitSeconds = 10;

// Deletes the reminders of one company; 0 or the storage error.
int deleteOf(const std::string& regNo, const std::string& formNo) {
  // Each pass sets the key from the company and form and reads the first row at or after it, so
  // after a delete the next pass finds the next remaining row. The loop ends at the end of the
  // table or at a row of another company or form, compared clipped and upper-cased.
  for (;;) {
    FILINGACTION.clear();
    FIA.COMPANYREGNO = regNo;
    FIA.FORMNO = formNo;
    int rc = FILINGACTION.setAt(FILINGACTION_RECORD::BYCOMPANYFORMNO);
    if (rc != 0) return rc;
    rc = FILINGACTION.next();
    if (rc == rt::kRecordNotAvailable) return 0;
    if (rc != 0) return rc;
    if (rt::upper(FIA.COMPANYREGNO.clip()) != rt::upper(rt::clip(regNo)) ||
        rt::upper(FIA.FORMNO.clip()) != rt::upper(rt::clip(formNo)))
      return 0;
    rc = FILINGACTION.deleteRecord();
    if (rc != 0) return rc;
  }
}

}  // namespace

bool removeFormReminders(const std::vector<std::string>& regNos, const std::string& formNo) {
  if (regNos.empty()) return true;
  rt::TableUse use(FILINGACTION);
  rt::Transaction txn({&FILINGACTION}, kLockWaitSeconds);
  // A transaction that did not start supplies its status code and text, so the loop is skipped and
  // the rollback and message below report that text.
  int rc = txn.active() ? 0 : txn.status().code;
  std::string error = rc ? txn.status().text : std::string();
  for (size_t i = 0; rc == 0 && i < regNos.size(); ++i) {
    rc = deleteOf(regNos[i], formNo);
    if (rc != 0) error = FILINGACTION.errorText();
  }
  if (rc == 0) rc = txn.commit();
  if (rc == 0) return true;
  txn.rollback();
  rt::message("The Filing Action reminders for Form " + formNo +
                  " could not be removed; they have all been kept.|" + error,
              "Filing Action", rt::Icon::Exclamation);
  return false;
}

// For example, "12 High St,  Town" gives "12 High St" and "Town". With no comma the result is the
// whole line and an empty rest, and a trailing comma also gives an empty rest. Only spaces are
// stripped.
std::pair<std::string, std::string> splitAtFirstComma(const std::string& line) {
  size_t comma = line.find(',');
  if (comma == std::string::npos) return {line, {}};
  std::string rest = line.substr(comma + 1);
  size_t lead = rest.find_first_not_of(' ');
  return {line.substr(0, comma), lead == std::string::npos ? std::string() : rest.substr(lead)};
}

}  // namespace tq::forms2009
