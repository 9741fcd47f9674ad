#pragma once
// Failure codes of the storage layer and their texts. Every table operation
// reports 0 or one of these codes; the text of a failure is the layer's
// message followed by the code in parentheses, e.g. "File Not Found (2)".
#include <string>
#include <string_view>

namespace rt {

enum StorageErrorCode : int {
  kNoError = 0,
  kFileNotFound = 2,          // the file does not exist
  kPathNotFound = 3,          // the folder of the file does not exist
  kAccessDenied = 5,          // no permission, wrong owner password
  kFileLocked = 32,           // another open holds the file in a mode that excludes this one
  kRecordNotAvailable = 33,   // next/previous ran off the end of the file or key
  kRecordNotFound = 35,       // get found no record with these values
  kInvalidDataFile = 36,      // the file is not a data file of this system
  kFileNotOpen = 37,          // the operation needs an open table
  kDuplicateKey = 40,         // add or put would make two records equal on a unique key
  kInvalidKeyFile = 46,       // the stored keys do not match the declaration: rebuild them
  kLayoutMismatch = 47,       // the stored record layout does not match the declaration
  kFileAlreadyOpen = 52,      // create or remove of a table that is open
  kTransactionActive = 56,    // a transaction is already running on this thread
  kNotSupported = 80,         // the storage kind has no such operation
  kRecordChanged = 89,        // conditional put: another station changed the record since it was read
  kDriverError = 90,          // the storage driver failed; the text is the driver's own message and code
};

// The layer's own message for a code, without the code ("File Not Found").
std::string_view storageErrorMessage(int code);

// Outcome of one operation: code 0 and an empty text on success.
struct StorageStatus {
  int code = 0;
  std::string text;  // "File Not Found (2)"; the driver's own message for kDriverError

  bool ok() const { return code == 0; }
  explicit operator bool() const { return code == 0; }
};

// A failure with the layer's own message.
StorageStatus storageFailure(int code);
// A failure reported by the driver: its own message and code.
StorageStatus driverFailure(std::string_view driverMessage, int driverCode);
// A failure of a file operation by its system error number: a full disk (or
// quota) is "Disk Full (28)", a missing file or refused access the layer's own
// codes, anything else the system's text and number.
StorageStatus systemFailure(int error);

}  // namespace rt
