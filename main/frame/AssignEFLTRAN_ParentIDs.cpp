#include "main/frame/AssignEFLTRAN_ParentIDs.h"

#include <cstdio>
#include <string>

#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "main/integrity/standard_warning.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/window.h"

namespace tq {

void AssignEFLTRAN_ParentIDs() {
  using namespace rt::ui;
  constexpr int kPerTick = 25;
  enum { kText = 1, kProgress = 2, kPercent = 3, kCancel = 4 };
  rt::TableUse header(EF_LOG_HEADER), trans(EF_LOG_TRANS);
  long long total = EF_LOG_TRANS.records(), done = 0;
  int shownPercent = 0;
  std::string percentText = "0% Completed";
  Window w("Processing Records", "AssignEFLTRAN_ParentIDs");
  w.at({0, 0, 160, 64}).flags(WF_SYSTEM_MENU | WF_CENTRED).timer(1);
  w.add(Kind::Prompt, kText, "Checking eFiling Log...", {8, 6, 144, 10});
  w.add(Kind::Progress, kProgress, "", {8, 20, 144, 10}).range(0, 100);
  w.add(Kind::Prompt, kPercent, "", {8, 34, 144, 10}).use(percentText);
  w.add(Kind::Button, kCancel, "Cancel", {56, 46, 48, 14}).flags(CF_HIDDEN);
  EF_LOG_TRANS.stream();
  EF_LOG_HEADER.stream();
  bool finished = EF_LOG_TRANS.set(EF_LOG_TRANS_RECORD::ENVDATETIMEKEY) != 0;
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW && !finished) w.keepOpen();  // Esc is caught and ignored
    // The first records go at once, the rest on the timer.
    if ((e.code != rt::EVENT_TIMER && e.code != rt::EVENT_OPENWINDOW) || finished) continue;
    for (int i = 0; i < kPerTick && !finished; ++i) {
      int rc = EF_LOG_TRANS.next();
      if (rc == rt::kRecordNotAvailable) {
        finished = true;
        break;
      }
      if (rc != 0) {
        STANDARDWARNING(WARN_RETRIEVAL_ERROR, "EF_Log_Header");
        finished = true;
        break;
      }
      ++done;
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = EFLTRAN.EF_LOG_HEADERID;
      if (EF_LOG_HEADER.get(EF_LOG_HEADER_RECORD::BYEF_LOG_HEADERID) != 0) EF_LOG_HEADER.clear();
      if (EFLTRAN.ENVELOPENUMBER != 0 && EFL.EF_LOG_HEADERID != EFLTRAN.EF_LOG_HEADERID) {
        EFLTRAN.EF_LOG_HEADERID = EFL.EF_LOG_HEADERID;
        EF_LOG_TRANS.put();
      }
      int percent = total > 0 ? int(std::min<long long>(100, done * 100 / total)) : 100;
      if (percent != shownPercent) {
        shownPercent = percent;
        char text[32];
        std::snprintf(text, sizeof text, "%3d%% Completed", percent);
        percentText = text;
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
  EF_LOG_TRANS.flush();
  EF_LOG_HEADER.flush();
}

}  // namespace tq
