#pragma once
// Recording printed certificates once their PDF exists: the certificate log
// rows and, for a manually edited certificate, its own events-log entry,
// written together in one transaction with their identifiers taken inside it.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::sharedocs::cert {

struct LogEntry {
  int32_t company = 0;
  std::string memberCoid, description, numberText, prefix;
  int32_t suffix = 0;
  rt::Decimal shares;
  int32_t person = 0;
  std::string companyName;
};

struct OwnEvent {
  int32_t company = 0, date = 0;
  std::string user, description, note;
};

// The identifier of the newest EVENTS row when it is newer than `before` and
// of `company` (the row the print options added), else 0. EVENTS open.
int32_t eventAddedSince(int32_t before, int32_t company);

// Adds `own` (when given) and, when `writeLog`, one CERTLOG row per entry
// dated `date`, in print order, each pointing at `printOptionsEvent`, or at
// the own event when the print options added none. False, with a message,
// when nothing could be written. EVENTS and CERTLOG open.
bool recordCertificates(const std::vector<LogEntry>& entries, bool writeLog, int32_t date, int32_t printOptionsEvent,
                        const OwnEvent* own);

}  // namespace tq::sharedocs::cert
