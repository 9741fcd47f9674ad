#include "main/share_transfers_check/CheckNetTransfers.h"

#include <algorithm>
#include <cstdio>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "functions/allotments/VALIDATETRANSFERS.h"
#include "main/integrity/standard_warning.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

constexpr size_t kLogSize = 1000000, kCompanySize = 10000;
const std::string nl = "\r\n";

void appendCut(std::string& buffer, std::string_view text) {
  if (buffer.size() < kLogSize) buffer += std::string(text.substr(0, kLogSize - buffer.size()));
}

}  // namespace

std::string shareTransfersLog(bool errorsFound, std::string_view errorBlocks, std::string_view cleanList) {
  std::string log = errorsFound ? "** Errors Detected - see below **" : "No Errors Detected";
  log += nl + nl + nl + rt::clip(errorBlocks);
  if (!rt::clip(cleanList).empty())
    log += nl + nl + "The following Companies had no errors:" + nl + std::string(50, '=') + nl + nl + rt::clip(cleanList);
  log = "CHECK SHARE TRANSFERS FOR EACH SHARE CLASS NET OFF TO ZERO BALANCE - FOR ALL COMPANIES" + nl +
        std::string(91, '=') + nl + nl + log + nl + "----- END OF LOG -----" + nl;
  return rt::cut(log, kLogSize);
}

void CheckNetTransfers() {
  using namespace rt::ui;
  constexpr int kPerTick = 25;
  enum { kText = 1, kProgress, kPercent, kCancel };
  rt::TableUse companies(COMPANY), movements(MOVEMENTS), shareTypes(SHARETYPES);
  std::string errorLog, cleanList;
  bool errorsFound = false;
  const long long total = COMPANY.records();
  long long done = 0;
  int shownPercent = 0;
  std::string percentText = "0% Completed", userText;
  const int32_t allTransfers = rt::makeDate(31, 12, 2099);

  Window w("Processing Records", "CheckNetTransfers");
  w.at({0, 0, 160, 64}).flags(WF_SYSTEM_MENU | WF_CENTRED).timer(1);
  w.add(Kind::Prompt, kText, "", {8, 6, 144, 10}).use(userText);
  w.add(Kind::Progress, kProgress, "", {8, 20, 144, 10}).range(0, 100);
  w.add(Kind::Prompt, kPercent, "", {8, 34, 144, 10}).use(percentText);
  w.add(Kind::Button, kCancel, "Cancel", {56, 46, 48, 14}).flags(CF_HIDDEN);
  COMPANY.stream();
  COMPANY.clear();
  bool finished = COMPANY.set(COMPANY_RECORD::NAMEKEY) != 0;
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW && !finished) w.keepOpen();  // Esc does nothing
    if ((e.code != rt::EVENT_TIMER && e.code != rt::EVENT_OPENWINDOW) || finished) continue;
    for (int i = 0; i < kPerTick && !finished; ++i) {
      int rc = COMPANY.next();
      if (rc == rt::kRecordNotAvailable) {
        finished = true;
        break;
      }
      if (rc != 0) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Company");
        finished = true;
        break;
      }
      ++done;
      std::string text = rt::cut(VALIDATETRANSFERS(COM.COMPANYID, allTransfers), kCompanySize);
      const std::string heading = COM.NAME.clip() + " (" + COM.REGNO.clip() + ")";
      if (!rt::clip(text).empty()) {
        text = rt::cut(heading + nl + std::string(160, '-') + nl + rt::clip(text), kCompanySize);
        appendCut(errorLog, rt::clip(text) + nl + nl);
        errorsFound = true;
      } else {
        appendCut(cleanList, heading + nl);
      }
      int percent = total > 0 ? int(std::min<long long>(100, done * 100 / total)) : 100;
      if (percent != shownPercent) {
        shownPercent = percent;
        percentText = std::to_string(percent) + "% Completed";
        w.setProgress(kProgress, percent);
      }
    }
    if (finished) {
      w.setTimer(0);
      percentText = "Process Completed";
      w.display();
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  COMPANY.flush();
  callProcedure("VIEWLOG", "Share Transfers Check", shareTransfersLog(errorsFound, errorLog, cleanList), "1");
}

namespace {
ProcedureRegistration reg("CheckNetTransfers", [](const rt::ThreadParameters&) { CheckNetTransfers(); });
}  // namespace

}  // namespace tq
