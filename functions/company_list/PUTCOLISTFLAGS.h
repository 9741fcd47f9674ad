#pragma once
// PUTCOLISTFLAGS: refreshes the COLISTFLAGS row of the company in the COMPANY
// buffer: authority awaited and reminders present. COMPANY, COLISTFLAGS,
// EF_LOG_HEADER and ALIAS_FILINGACTION are open on the calling thread.
// Returns the storage error code of the write (0 when written).
namespace tq {

int PUTCOLISTFLAGS();

}  // namespace tq
