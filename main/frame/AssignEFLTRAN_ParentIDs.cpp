/*
 * Walks every e-filing log transaction in envelope date-time order under a progress window,
 * looking up the header each one names. Both tables are streamed for the pass and flushed after
 * it.
 */
#include "main/frame/AssignEFLTRAN_ParentIDs.h"

#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "main/process/records_process.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

void AssignEFLTRAN_ParentIDs() {
  rt::TableUse header(EF_LOG_HEADER), trans(EF_LOG_TRANS);
  RecordsProcess p;
  p.procedure = "AssignEFLTRAN_ParentIDs";
  p.text = "Checking eFiling Log...";
  p.tableName = "EF_Log_Header";
  p.total = EF_LOG_TRANS.records();
  p.threeDigitPercent = true;
  EF_LOG_TRANS.stream();
  EF_LOG_HEADER.stream();
  bool started = EF_LOG_TRANS.set(EF_LOG_TRANS_RECORD::ENVDATETIMEKEY) == 0;
  runRecordsProcess(p, EF_LOG_TRANS, started, [] {
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = EFLTRAN.EF_LOG_HEADERID;
    // When the header is not found, the buffer is cleared again. Its id then differs from the
    // transaction's, and a transaction with an envelope number is rewritten carrying the cleared
    // id.
    if (EF_LOG_HEADER.get(EF_LOG_HEADER_RECORD::BYEF_LOG_HEADERID) != 0) EF_LOG_HEADER.clear();
    if (EFLTRAN.ENVELOPENUMBER != 0 && EFL.EF_LOG_HEADERID != EFLTRAN.EF_LOG_HEADERID) {
      EFLTRAN.EF_LOG_HEADERID = EFL.EF_LOG_HEADERID;
      EF_LOG_TRANS.put();
    }
  });
  EF_LOG_TRANS.flush();
  EF_LOG_HEADER.flush();
}

}  // namespace tq
