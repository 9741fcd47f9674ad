#include "main/synchronisation/SyncNow.h"

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "main/common/frame_notices.h"
#include "main/synchronisation/SyncOutFlagged.h"
#include "runtime/core/event.h"

namespace tq {

namespace {

void tellFrame(int code) {
  rt::Event e;
  e.code = code;
  rt::post(1, e);
}

// Lowers the running flag and tells the frame, however the run ends.
struct RunGuard {
  ~RunGuard() {
    GLO::SYNCRUNNING.store(0);
    tellFrame(kSyncEndedEvent);
  }
};

}  // namespace

void SyncNow() {
  if (GLO::SYNCRUNNING.exchange(1) != 0) return;
  tellFrame(kSyncStartedEvent);
  RunGuard guard;
  if (GLO::ENABLESYNCIN) callProcedure(proc::SyncIn, "held");  // the run holds the flag for it
  if (GLO::ENABLESYNCOUT) SyncOutFlagged();
}

static ProcedureRegistration registerSyncNow(proc::SyncNow, [](const rt::ThreadParameters&) { SyncNow(); });

}  // namespace tq
