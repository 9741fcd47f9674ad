#pragma once
// The storage error kept for the next standard warning (RISAVEERROR) and the
// transaction that a failure rolls back. Both belong to the calling thread.
#include <cstdint>
#include <string>

namespace rt {
class Table;
class Transaction;
struct StorageStatus;
}  // namespace rt

namespace tq {

// The four values of a kept error: number and text, and the file driver's own
// number and text (set for the driver-error numbers 90 and 100).
struct SavedError {
  int32_t number = 0;
  std::string text;
  int32_t driverNumber = 0;
  std::string driverText;
};

// Keeps the failure of the last operation on `failed` (or the given failure)
// as the saved error, then rolls back the thread's open transaction, if any.
void RISAVEERROR(const rt::Table& failed);
void RISAVEERROR(const rt::StorageStatus& failure);

// The saved error of this thread (number 0 when none).
const SavedError& savedError();

// The error text a warning shows: "<text> (<number>)" of the saved error (the
// driver's text and number for 90 and 100), at most 150 characters; the
// saved error is cleared afterwards.
std::string takeSavedErrorText();
void clearSavedError();

// The transaction RISAVEERROR rolls back: set by the referential-integrity
// routines while theirs is open; nullptr otherwise.
void setOpenTransaction(rt::Transaction* transaction);

}  // namespace tq
