// Two workstations: a save over another station's change, and a delete
// killed inside its cascade.
#include <signal.h>
#include <sys/wait.h>

#include "dictionary/tables/company.h"
#include "integrity_fixture.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;

using Stations = DataFolderTest;

TEST_F(Stations, ASaveOverAnotherStationsChangeIsRefusedAndLosesNothing) {
  seedCompanyRecord(1);
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  RISnap_Company();
  ASSERT_EQ(runChild("rename 1 \"Theirs Ltd\""), 0);

  COM.CONTACT = "Mine";
  EXPECT_EQ(RIUpdate_Company(1), 2);
  EXPECT_EQ(shownMessages(), std::vector<std::string>{
                                 "Record Was Not Updated: This record was changed by another station. Those changes "
                                 "will now be displayed. Use the Ditto Button or Ctrl+' to recall your changes."});
  // The buffer shows the other station's version, which is stored unchanged.
  EXPECT_EQ(COM.NAME, "Theirs Ltd");
  EXPECT_EQ(COM.CONTACT, "");
  // Saving again, from the version now shown, succeeds and keeps both changes.
  COM.CONTACT = "Mine";
  EXPECT_EQ(RIUpdate_Company(1), 0);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  EXPECT_EQ(COM.NAME, "Theirs Ltd");
  EXPECT_EQ(COM.CONTACT, "Mine");
}

TEST_F(Stations, AProcessKilledInsideACascadeLeavesTheRegistersAsBefore) {
  holdTablesOpen();
  seedCompany(1);
  seedCompany(2);
  auto before = tableCounts();
  int rc = std::system((childProgram() + " killdelete 1").c_str());
  // Killed by its signal (the shell may pass that on as exit code 128 + 9).
  bool killed = (WIFSIGNALED(rc) && WTERMSIG(rc) == SIGKILL) || (WIFEXITED(rc) && WEXITSTATUS(rc) == 128 + SIGKILL);
  ASSERT_TRUE(killed) << "the child was not killed inside the cascade: " << rc;
  EXPECT_EQ(tableCounts(), before);
  // The interrupted delete left nothing locked: it can be done in full now.
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  EXPECT_EQ(RIDelete_Company(), 0);
}

}  // namespace
