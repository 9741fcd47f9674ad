// The firm set-up that the list of instructions runs as it opens, and the
// test e-mail.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ef_firm_csv.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "formations/agent_settings.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_setup.h"
#include "formations_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace {

using namespace tq::ecorp;

// Runs the firm set-up in its two stages, firmSetupBeforeWindow and then firmSetupAfterWindow,
// against seeded BWA, OBJECTS_TPS and ARTICLES tables. The tests check what each stage leaves in
// FIRMVALUES, COHOUSEURL, the tables and the ini files. Other tests drive sendTestEmail, which
// writes a firm file and appends to the mail-out log that the fixture reads back. SetUp resets the
// articles file name, the search address and FIRMVALUES, because all three are globals that an
// earlier test may have changed.
class FirmSetup : public FormationsTest {
 protected:
  void SetUp() override {
    FormationsTest::SetUp();
    tq::ARTICLES_FILENAME = "articles.tps";
    COHOUSEURL = defaultCompanySearchAddress();
    FIRMVALUES = FirmValues{};
  }
};

// An ASSERT inside a void helper returns only from the helper, so a failed add does not stop the
// calling test.
void addObjects(const char* ref, const char* name) {
  rt::TableUse use(OBJECTS_TPS);
  OBJECTS_TPS.clear();
  OBJECTSTPS.REF = ref;
  OBJECTSTPS.NAME = name;
  ASSERT_EQ(OBJECTS_TPS.add(), 0);
}

void addArticles(const char* newRef, const char* name) {
  rt::TableUse use(ARTICLES);
  ARTICLES.clear();
  // REF and NEWREF both get newRef, so one value serves as both references.
  ARTICLES.REF = newRef;
  ARTICLES.NEWREF = newRef;
  ARTICLES.NAME = name;
  ASSERT_EQ(ARTICLES.add(), 0);
}

// Returns the first BWA record; when there is none, the EXPECT reports it but the buffer is still
// returned.
BWA_RECORD storedFirm() {
  rt::TableUse use(BWA);
  BWA.clear();
  BWA.set();
  EXPECT_EQ(BWA.next(), 0);
  return BWA.record;
}

TEST_F(FirmSetup, ACompleteAccountLoadsTheFirmValuesAndGetsTheSearchAddress) {
  addFirm("Smith & Co", "AB123");
  addObjects("500", "*UNRESTRICTED*");
  addObjects("501", "-CUSTOM-");
  addObjects("502", "*UNRESTRICTED*");  // the last match wins
  addArticles("A1", "Full with CCV (Chairman's Casting Vote) in Board Meetings");
  firmSetupBeforeWindow();
  // custom starts non-empty to show that the after stage clears it when the standard articles file
  // is in use.
  std::string custom = "stale";
  EXPECT_TRUE(firmSetupAfterWindow(custom));
  EXPECT_EQ(custom, "");
  EXPECT_EQ(FIRMVALUES.name.clip(), "Smith & Co");
  EXPECT_EQ(FIRMVALUES.parameters.clip(), "31");
  EXPECT_EQ(FIRMVALUES.defaultObjects.clip(), "*UNRESTRICTED*");
  EXPECT_EQ(FIRMVALUES.defaultObjectsRef.clip(), "502");
  EXPECT_EQ(FIRMVALUES.defaultArticlesRef.clip(), "A1");
  EXPECT_EQ(storedFirm().COHOUSEURL.clip(), defaultCompanySearchAddress());
  EXPECT_TRUE(storedFirm().DEFAULT_OBJECTS.blank());  // the record keeps its blanks
  rt::TableUse use(OBJECTS_TPS);
  EXPECT_EQ(OBJECTS_TPS.records(), 2);  // "-CUSTOM-" went
  // The data path is stored in lower case.
  EXPECT_EQ(rt::getIni("EFinstall", "datapath", "", "tessalon.ini"), rt::lower(folder()));
  EXPECT_EQ(rt::getIni("ecorpations", "user", "", "version.ini"), "Smith & Co");
  EXPECT_EQ(rt::getIni("ecorpations", "a/c", "", "version.ini"), "AB123");
  EXPECT_EQ(rt::getIni("ecorpations", "companies", "", "version.ini"), "0");
}

TEST_F(FirmSetup, WithoutAnUnrestrictedClauseTheDefaultObjectsStayBlank) {
  addFirm("Smith & Co", "AB123");
  addObjects("500", "Trading");
  firmSetupBeforeWindow();
  std::string custom;
  // The name is changed between the two stages, and the message from the after stage quotes it.
  tq::ARTICLES_FILENAME = "myarticles.tps";
  EXPECT_TRUE(firmSetupAfterWindow(custom));
  EXPECT_EQ(custom, "Using Custom Articles: \"myarticles.tps\"");
  // No objects row is named *UNRESTRICTED*, so no default is found.
  EXPECT_TRUE(FIRMVALUES.defaultObjects.blank());
}

TEST_F(FirmSetup, AStoredSearchAddressIsTheOneInForce) {
  addFirm("Smith & Co", "AB123");
  {
    rt::TableUse use(BWA);
    BWA.clear();
    BWA.set();
    BWA.next();
    // A stored search address takes the place of the default set in SetUp.
    BWA.COHOUSEURL = "https://search.example/";
    BWA.put();
  }
  firmSetupBeforeWindow();
  std::string custom;
  EXPECT_TRUE(firmSetupAfterWindow(custom));
  EXPECT_EQ(COHOUSEURL.clip(), "https://search.example/");
}

TEST_F(FirmSetup, TheTestEmailCarriesAFreshFirmFile) {
  addFirm("Smith & Co", "AB123");
  firmSetupBeforeWindow();
  EXPECT_EQ(FIRMVALUES.parameters.clip(), "31");
  {
    rt::TableUse firm(EF_FIRM_CSV);  // a stale row from an earlier package
    EF_FIRM_CSV.clear();
    FIRM.NAME = "Old";
    EF_FIRM_CSV.add();
  }
  sendTestEmail(rt::makeDate(1, 1, 2011));
  EXPECT_TRUE(FIRMVALUES.parameters.blank());  // unchanged, as stored
  EXPECT_EQ(MM::DATE.str(), "1/1/2011");
  // The exported file holds only the firm's own row, so the stale row was removed before writing.
  EXPECT_EQ(read(temp() + "ecorp/ef_firm.exp"), "\"Smith & Co\",\"AB123\"\r\n");
  std::string log = mailoutLog();
  EXPECT_NE(log.find(agentTestMailbox() + "\nTEST Email from Smith & Co (A/c No. AB123)\n1/1/2011\n0\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("attachment ef_firm.exp | " + temp() + "ecorp/ef_firm.exp\nend"), std::string::npos) << log;
  EXPECT_NE(log.find("This message should have one attached file named \"ef_firm.exp\""), std::string::npos);
}

TEST_F(FirmSetup, AFirmFileThatCannotBeWrittenStopsTheTestEmail) {
  addFirm("Smith & Co", "AB123");
  firmSetupBeforeWindow();
  RefuseAfter refuse(rt::TableOp::Add, 0);
  // The callback is set on EF_FIRM_CSV only for the duration of the send.
  EF_FIRM_CSV.setCallback(&refuse);
  sendTestEmail(rt::makeDate(1, 1, 2011));
  EF_FIRM_CSV.setCallback(nullptr);
  ASSERT_FALSE(shown().empty());
  EXPECT_EQ(shown().back().rfind(std::string(kTestEmailNotSentTitle) +
                                     ": The test e-mail has not been sent: the file \"ef_firm.exp\" could not be written",
                                 0),
            0u)
      << shown().back();
  // No mail is dropped when the firm file cannot be written.
  EXPECT_EQ(mailDrops(), 0u);
}

}  // namespace
