/*
 * Sets up the e-filing tests on top of the office fixture and adds builders for log instructions
 * and transactions plus a page counter. SetUp adds one CERT row with its fields cleared once the
 * office setup is done. Each builder clears the thread's record, sets the key fields, lets the
 * caller's edit override any of them, then adds the row, failing the calling helper with the
 * table's error text if the add fails.
 */
#include "efiling_fixture.h"

#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/work_files/cert.h"
#include "runtime/storage/open_protocol.h"
#include "tests/pdf/run_program.h"

void EfilingTest::SetUp() {
  OfficeTest::SetUp();
  rt::TableUse c(CERT);
  CERT.clear();
  ASSERT_EQ(CERT.add(), 0);
}

void addInstruction(int32_t id, int32_t companyId, int32_t envelope, const std::string& status, int32_t created,
                    const std::function<void()>& edit) {
  rt::TableUse use(EF_LOG_HEADER);
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  EFL.COMPANYID = companyId;
  EFL.ENVELOPENUMBER = envelope;
  EFL.FILINGSTATUS = status;
  EFL.DATECREATED = created;
  EFL.COMPANYNAME = "Company " + std::to_string(companyId);
  EFL.FORMNUMBER = "363a";
  // The edit runs after the defaults so it can replace them, such as a form number other than
  // 363a.
  if (edit) edit();
  ASSERT_EQ(EF_LOG_HEADER.add(), 0) << EF_LOG_HEADER.errorText();
}

void addTransaction(int32_t id, int32_t headerId, int32_t date, int32_t time, const std::string& typeEntry,
                    const std::function<void()>& edit) {
  rt::TableUse use(EF_LOG_TRANS);
  EF_LOG_TRANS.clear();
  EFLTRAN.EF_LOG_TRANSID = id;
  EFLTRAN.EF_LOG_HEADERID = headerId;
  EFLTRAN.DATE = date;
  EFLTRAN.TIME = time;
  EFLTRAN.TYPEENTRY = typeEntry;
  if (edit) edit();
  ASSERT_EQ(EF_LOG_TRANS.add(), 0) << EF_LOG_TRANS.errorText();
}

// Any non-zero exit from qpdf gives -1; output that atoi cannot parse gives 0.
int pageCount(const std::string& pdf) {
  auto r = tqtest::runProgram({"qpdf", "--show-npages", pdf});
  return r.status == 0 ? std::atoi(r.output.c_str()) : -1;
}
