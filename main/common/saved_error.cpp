// The thread's saved storage error and its text.
#include "main/common/saved_error.h"

#include "runtime/core/text.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

thread_local SavedError saved;
thread_local rt::Transaction* openTransaction = nullptr;

constexpr size_t kTextLimit = 255;
constexpr size_t kWarningTextLimit = 150;

// Splits "message (code)" into its two parts; a text without the trailing
// code is all message.
void splitCodedText(const std::string& text, std::string& message, int32_t& code) {
  message = text;
  code = 0;
  // Example: "Disk full (23)" gives message "Disk full" and code 23; "Disk full (x)" or "Disk
  // full" stay whole with code 0.
  if (text.empty() || text.back() != ')') return;
  auto open = text.rfind(" (");
  if (open == std::string::npos) return;
  // Takes the characters between " (" and the final ")".
  std::string digits = text.substr(open + 2, text.size() - open - 3);
  if (digits.empty() || !rt::isNumeric(digits)) return;
  message = text.substr(0, open);
  code = int32_t(std::stol(digits));
}

// The two numbers whose failure text is the file driver's own text and number.
bool isDriverNumber(int32_t n) { return n == rt::kDriverError || n == 100; }

}  // namespace

void RISAVEERROR(const rt::StorageStatus& failure) {
  SavedError e;
  e.number = failure.code;
  // For driver errors, the failure text holds the driver's message and number, and the kept text
  // comes from the standard message for the code. For other errors, any coded suffix is dropped.
  if (isDriverNumber(failure.code)) {
    splitCodedText(failure.text, e.driverText, e.driverNumber);
    e.text = std::string(rt::storageErrorMessage(failure.code));
  } else {
    int32_t ignored = 0;
    splitCodedText(failure.text, e.text, ignored);
  }
  e.text = rt::cut(e.text, kTextLimit);
  e.driverText = rt::cut(e.driverText, kTextLimit);
  // The new error replaces the old one whole, so no driver field of an earlier error lingers.
  saved = std::move(e);
  // The error is saved before the rollback; openTransaction itself stays set until
  // setOpenTransaction changes it.
  if (openTransaction) openTransaction->rollback();
}

void RISAVEERROR(const rt::Table& failed) { RISAVEERROR(failed.lastError()); }

const SavedError& savedError() { return saved; }

std::string takeSavedErrorText() {
  std::string text;
  // Example: number 5 with text "Locked" gives "Locked (5)"; number 0 uses the standard message
  // for 0.
  if (isDriverNumber(saved.number))
    text = rt::clip(saved.driverText) + " (" + std::to_string(saved.driverNumber) + ")";
  else
    text = rt::clip(saved.number ? saved.text : std::string(rt::storageErrorMessage(0))) + " (" +
           std::to_string(saved.number) + ")";
  // Cleared before returning, so a second call reports number 0.
  clearSavedError();
  return rt::cut(text, kWarningTextLimit);
}

void clearSavedError() { saved = SavedError{}; }

void setOpenTransaction(rt::Transaction* transaction) { openTransaction = transaction; }

}  // namespace tq
