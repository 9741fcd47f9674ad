#pragma once
// What the parts of the return of allotment SH01 share: the run over the
// one-record CERT file into a fixed part file in the temporary folder (any old
// one deleted first; none when nothing printed), which the annual return's
// last parts use too, and the head of their pages.
#include <functional>
#include <string>

#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_run.h"
#include "runtime/storage/table.h"

namespace tq::forms2009 {

// `quiet`: without the writer's status window.
FormOutcome runCertPart(const std::string& partFile, const std::string& progressText,
                        std::function<void(rr::Report&)> print, bool quiet = false);
// The same run driven by the first record of `table` (open already), read
// from its start in `key`: the pages print once when it holds a record.
FormOutcome runFirstRecordPart(rt::Table& table, int key, const std::string& partFile,
                               const std::string& progressText, std::function<void(rr::Report&)> print,
                               bool quiet);

// "SH01" (or "SH01 - continuation page"), "Return of allotment of shares" and
// the legal basis.
void allotmentHead(rr::Band& band, bool continuation);

}  // namespace tq::forms2009
