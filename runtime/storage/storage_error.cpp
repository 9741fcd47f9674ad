// Texts of the storage failure codes.
#include "runtime/storage/storage_error.h"

#include <cerrno>
#include <cstring>

namespace rt {

// Codes outside the enum have no case of their own and fall through to "Unknown Error", so any int
// can be passed.
std::string_view storageErrorMessage(int code) {
  switch (code) {
    case kNoError: return "No Error";
    case kFileNotFound: return "File Not Found";
    case kPathNotFound: return "Path Not Found";
    case kAccessDenied: return "Access Denied";
    case kFileLocked: return "File Is Already Locked";
    case kRecordNotAvailable: return "Record Not Available";
    case kRecordNotFound: return "Record Not Found";
    case kInvalidDataFile: return "Invalid Data File";
    case kFileNotOpen: return "File Not Open";
    case kDuplicateKey: return "Creates Duplicate Key";
    case kInvalidKeyFile: return "Key File Must Be Rebuilt";
    case kLayoutMismatch: return "Invalid Record Declaration";
    case kFileAlreadyOpen: return "File Already Open";
    case kTransactionActive: return "Transaction Already Active";
    case kNotSupported: return "Operation Not Supported";
    case kRecordChanged: return "Record Changed By Another Station";
    case kDriverError: return "File System Error";
  }
  return "Unknown Error";
}

// The text is the message with the code appended: kFileNotFound gives "File Not Found (2)", and an
// unknown code 7 gives "Unknown Error (7)".
StorageStatus storageFailure(int code) {
  StorageStatus s;
  s.code = code;
  s.text = std::string(storageErrorMessage(code)) + " (" + std::to_string(code) + ")";
  return s;
}

// The status code is always kDriverError (90), whatever the driver reported; `driverCode` only
// appears in the text, e.g. "disk I/O error (10)".
StorageStatus driverFailure(std::string_view driverMessage, int driverCode) {
  StorageStatus s;
  s.code = kDriverError;
  s.text = std::string(driverMessage) + " (" + std::to_string(driverCode) + ")";
  return s;
}

// A full disk or quota becomes a driver failure "Disk Full (n)" with the system number n. ENOENT
// maps to code 2 and the permission errors map to code 5. Anything else keeps strerror's text with
// code 90.
StorageStatus systemFailure(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return driverFailure("Disk Full", error);
    case ENOENT: return storageFailure(kFileNotFound);
    case EACCES:
    case EPERM:
    case EROFS: return storageFailure(kAccessDenied);
    default: return driverFailure(std::strerror(error), error);
  }
}

}  // namespace rt
