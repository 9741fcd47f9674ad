#pragma once
// The formation instruction tests: a scratch data folder with the firm's
// account, a price matrix, VAT rates and sensitive words; the package files in
// the temporary folder's "ecorp" folder; a stand-in mailout in the program
// folder that only notes its arguments, so the hand-off files stay to be read.
#include <string>
#include <vector>

#include "../mail/mail_fixture.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efprice.h"

namespace eft {

// A matrix with distinct prices (every VAT factor 1 unless set).
EFPRICE_RECORD matrix(int32_t number = 0);
void addMatrix(const EFPRICE_RECORD& m);
void addVatRate(int32_t from, const std::string& rate);
void addWords(const std::vector<std::string>& words);
void addFirm(int32_t lastInstruction, const std::string& account = "ACC9");
int32_t lastInstruction();
// A standard instruction, not yet submitted.
ECORPATION_RECORD instruction(const std::string& name = "Acme Widgets");
void addInstruction(const ECORPATION_RECORD& o);
void addOfficer(const std::string& company, int32_t id, const std::string& surname, const std::string& forenames,
                int32_t shares = 0, uint8_t option = 0);
std::string readFile(const std::string& path);

}  // namespace eft

class InstructionTest : public MailoutTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string data() const { return scratch().folder() + "/data"; }
  std::string temp() const { return scratch().folder() + "/temp/"; }
  // The argument lists mailout was started with, one line each; waits a
  // while for `expected` runs (mailout is started without waiting for it).
  std::vector<std::string> mailoutRuns(size_t expected = 0) const;

 private:
  std::string previous_;
};
