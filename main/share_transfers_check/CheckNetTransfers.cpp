/*
 * Walks every company in name order under the standard records process and runs VALIDATETRANSFERS
 * on each. A company that returns text is added as an error block, and every other company goes on
 * the clean list. The two parts then become one log through shareTransfersLog, which VIEWLOG
 * shows. The whole log is capped at kLogSize characters and each company's block at kCompanySize.
 */
#include "main/share_transfers_check/CheckNetTransfers.h"

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "functions/allotments/VALIDATETRANSFERS.h"
#include "main/process/records_process.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

constexpr size_t kLogSize = 1000000, kCompanySize = 10000;
const std::string nl = "\r\n";

// Appends only what fits under kLogSize. With 999,990 characters already held and 30 to add, 10
// are appended; once the cap is reached, nothing more is added.
void appendCut(std::string& buffer, std::string_view text) {
  if (buffer.size() < kLogSize) buffer += std::string(text.substr(0, kLogSize - buffer.size()));
}

}  // namespace

std::string shareTransfersLog(bool errorsFound, std::string_view errorBlocks, std::string_view cleanList) {
  std::string log = errorsFound ? "** Errors Detected - see below **" : "No Errors Detected";
  log += nl + nl + nl + rt::clip(errorBlocks);
  if (!rt::clip(cleanList).empty())
    log += nl + nl + "The following Companies had no errors:" + nl + std::string(50, '=') + nl + nl + rt::clip(cleanList);
  // The title and its 91-character rule wrap the whole log. The final cut keeps the complete log
  // within kLogSize even after this header is added.
  log = "CHECK SHARE TRANSFERS FOR EACH SHARE CLASS NET OFF TO ZERO BALANCE - FOR ALL COMPANIES" + nl +
        std::string(91, '=') + nl + nl + log + nl + "----- END OF LOG -----" + nl;
  return rt::cut(log, kLogSize);
}

void CheckNetTransfers() {
  rt::TableUse companies(COMPANY), movements(MOVEMENTS), shareTypes(SHARETYPES);
  std::string errorLog, cleanList;
  bool errorsFound = false;
  // A single date, passed with each company id to VALIDATETRANSFERS.
  const int32_t allTransfers = rt::makeDate(31, 12, 2099);
  RecordsProcess p;
  p.procedure = "CheckNetTransfers";
  p.tableName = "Company";
  p.total = COMPANY.records();
  COMPANY.stream();
  COMPANY.clear();
  // True only when the name key could be set; runRecordsProcess receives it as the start state.
  bool started = COMPANY.set(COMPANY_RECORD::NAMEKEY) == 0;
  runRecordsProcess(p, COMPANY, started, [&] {
    std::string text = rt::cut(VALIDATETRANSFERS(COM.COMPANYID, allTransfers), kCompanySize);
    const std::string heading = COM.NAME.clip() + " (" + COM.REGNO.clip() + ")";
    if (!rt::clip(text).empty()) {
      // The heading and a 160-dash rule are added, then the block is cut again so the heading
      // cannot push it past kCompanySize.
      text = rt::cut(heading + nl + std::string(160, '-') + nl + rt::clip(text), kCompanySize);
      appendCut(errorLog, rt::clip(text) + nl + nl);
      errorsFound = true;
    } else {
      appendCut(cleanList, heading + nl);
    }
  });
  COMPANY.flush();
  callProcedure(proc::VIEWLOG, "Share Transfers Check", shareTransfersLog(errorsFound, errorLog, cleanList), "1");
}

namespace {
ProcedureRegistration reg(proc::CheckNetTransfers, [](const rt::ThreadParameters&) { CheckNetTransfers(); });
}  // namespace

}  // namespace tq
