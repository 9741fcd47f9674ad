// Submitting a company-search order: its number from the firm's counter, the
// stored row, the two order files by column, the summary and the e-mail.
#include <atomic>

#include "dictionary/queues/attachment_queue.h"
#include "dictionary/tables/company_search/quarlow_company_csv.h"
#include "dictionary/tables/company_search/quarlow_instruction_csv.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_setup.h"
#include "formations/search_package.h"
#include "formations_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace {

using namespace tq::ecorp;
using rt::Decimal;

// The firm's last instruction id is 40, so the first order stored in a test is numbered 41.
class Package : public FormationsTest {
 protected:
  void SetUp() override {
    FormationsTest::SetUp();
    addFirm("Smith & Co", "AB123", 40);
    FIRMVALUES.name = "Smith & Co";
    FIRMVALUES.account = "AB123";
    ES_CURRENCY = defaultCurrency();
  }
};

// A fixed submission day that the files and summaries show as 05/03/2010.
const int32_t kToday = rt::makeDate(5, 3, 2010);

// One slot of each input type (text, date and tick) with required-field ids 501 to 503, all
// answered.
SearchOrder landSearch() {
  SearchOrder o;
  o.typeId = 1;
  o.categoryId = 2;
  o.optionId = 3;
  o.typeTitle = "Property";
  o.categoryTitle = "Land";
  o.optionTitle = "Full search";
  o.prices = {Decimal::fromText("15.00"), Decimal::fromText("3.00")};
  o.description = "Land search";
  o.ourRef = "Smith";
  o.replyEmail = "office@smith.example";
  auto slot = [&](int i, const char* prompt, int16_t type, int32_t id) {
    o.slots[size_t(i)].prompt = prompt;
    o.slots[size_t(i)].typeInput = type;
    o.slots[size_t(i)].requiredFieldId = id;
  };
  slot(0, "Title number", INPUT_TEXT, 501);
  slot(1, "As at", INPUT_DATE, 502);
  slot(2, "Include plan", INPUT_TICK, 503);
  o.slots[0].entry = "NGL123";
  // The date answer is stored as its day number in text; the order files turn it back into
  // 05/03/2010.
  o.slots[1].entry = std::to_string(kToday);
  o.slots[2].tickBox = 1;
  return o;
}

// Each row reads as required-field id, option id, prompt and answer, in file order.
std::vector<std::vector<std::string>> instructionRows() {
  rt::TableUse use(QUARLOW_INSTRUCTION_CSV);
  std::vector<std::vector<std::string>> rows;
  QUARLOW_INSTRUCTION_CSV.set();
  while (QUARLOW_INSTRUCTION_CSV.next() == 0)
    rows.push_back({std::to_string(ESI.REQUIREDFIELDID), std::to_string(ESI.OPTIONID), ESI.DESCRIPTION.clip(),
                    ESI.ANSWER.clip()});
  return rows;
}

TEST_F(Package, AnOrderIsNumberedStoredWrittenAndMailed) {
  SearchOrder o = landSearch();
  // 450 characters: the record and the mail keep all of them, while the company order file holds
  // only 400.
  o.specialInstructions = std::string(450, 'x');
  ASSERT_TRUE(submitOrder(o, kToday));

  rt::TableUse orders(ECORPATION);
  ECORPATION.clear();
  // 41 is the firm's stored last id 40 plus one.
  EFO.ID = 41;
  ASSERT_EQ(ECORPATION.get(ECORPATION_RECORD::IDKEY), 0);
  EXPECT_EQ(EFO.COMPANYNAME.clip(), "Land search (E-S Ref. AB123/41)");
  EXPECT_EQ(EFO.TYPEINSTRUCTION, 1);
  EXPECT_EQ(EFO.SUBMITTED, kToday);
  EXPECT_EQ(EFO.T1.clip(), "Smith");
  EXPECT_EQ(EFO.INSTRUCTIONS.str(), o.specialInstructions);  // whole in the record
  // 29 is the length of the special-instructions header, including its "\r\n".
  EXPECT_EQ(EFO.SEARCHDESCRIPTION.str().substr(0, 29), "*** Special Instructions **\r\n");
  EXPECT_NE(EFO.SEARCHDESCRIPTION.str().find("\r\n\r\nE-S Ref. AB123/41\r\nOur Ref: Smith\r\nSubmitted on: 05/03/2010"),
            std::string::npos);
  {
    rt::TableUse firm(BWA);
    BWA.clear();
    BWA.set();
    ASSERT_EQ(BWA.next(), 0);
    // The firm counter is advanced to the number just used.
    EXPECT_EQ(BWA.LASTINSTRUCTIONID, 41);
  }
  {
    rt::TableUse company(QUARLOW_COMPANY_CSV);
    QUARLOW_COMPANY_CSV.set();
    ASSERT_EQ(QUARLOW_COMPANY_CSV.next(), 0);
    EXPECT_EQ(ESC.FIRMACCOUNTNUMBER.clip(), "AB123");
    EXPECT_EQ(ESC.FIRMNAME.clip(), "Smith & Co");
    EXPECT_EQ(ESC.EFILE_REF.clip(), "AB123/41");
    EXPECT_EQ(ESC.OPTION_ID, 3);
    EXPECT_EQ(ESC.PRICE_NET.toString(), "15.00");
    EXPECT_EQ(ESC.DESCRIPTION.clip(), "Land search (E-S Ref. AB123/41)");
    EXPECT_EQ(ESC.SPECIALINSTR.clip(), std::string(400, 'x'));  // cut in the file only
    EXPECT_EQ(ESC.CURRENCY_SYMBOL.clip(), "GBP");
    EXPECT_NE(QUARLOW_COMPANY_CSV.next(), 0);  // exactly one row
  }
  // Fields in the company file are wrapped in "|" and separated by commas.
  EXPECT_EQ(read(temp() + "ecorp/es_comp.exp").substr(0, 28), "|AB123|,|Smith & Co|,|AB123/");
  // The tick answer is written as "1" and the date as text, one row per answered slot in slot
  // order.
  EXPECT_EQ(instructionRows(), (std::vector<std::vector<std::string>>{{"501", "3", "Title number", "NGL123"},
                                                                       {"502", "3", "As at", "05/03/2010"},
                                                                       {"503", "3", "Include plan", "1"}}));
  EXPECT_EQ(rt::getIni("Email", "Reply to", "", kEcorpIni), "office@smith.example");

  // Blocks until the mail log holds its closing "end" line, up to a time limit.
  std::string log = mailoutLog();
  EXPECT_NE(log.find("searches@brackwater.example\nSearch Instruction from Smith & Co (EF Ref. AB123/41, Our ref. "
                     "Smith)\n"),
            std::string::npos)
      << log;
  // Both order files are attached, company file first, and the record closes with "end".
  EXPECT_NE(log.find("attachment es_comp.exp | " + temp() + "ecorp/es_comp.exp\nattachment es_instr.exp | " + temp() +
                     "ecorp/es_instr.exp\nend"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(":*** Special Instructions **\r\n" + std::string(450, 'x')), std::string::npos);
}

TEST_F(Package, TheSummaryShowsPricesAnswersAndAMissingPrice) {
  SearchOrder o = landSearch();
  o.slots[2].tickBox = 0;
  // An unticked box is "0" in the order file and "Un-Ticked" in the summary.
  EXPECT_EQ(fileAnswer(o.slots[2]), "0");
  EXPECT_EQ(orderSummary(o, "Smith & Co", "AB123", ES_CURRENCY),
            "Firm: Smith & Co\r\nA/c No. AB123\r\n\r\nProperty\r\n  -> Land\r\n    -> Full search\r\n\r\nCharge: "
            "15.00\r\nVAT:     3.00\r\nTotal:    18.00\r\n\r\n\r\nCurrency = GBP\r\n\r\nTitle number:    NGL123\r\nAs at:  "
            "  05/03/2010\r\nInclude plan:    Un-Ticked\r\n");
  // A zero net price leaves the Charge line blank and adds the contact notice, while the VAT and
  // total still show 1.00.
  o.prices = {Decimal(0), Decimal::fromText("1.00")};
  std::string text = orderSummary(o, "Smith & Co", "AB123", ES_CURRENCY);
  EXPECT_NE(text.find("Charge:\r\nVAT:     1.00\r\nTotal:    1.00\r\n\r\n\r\n*** Price not specified - contact "
                      "Brackwater ***\r\nCurrency = GBP"),
            std::string::npos)
      << text;
  EXPECT_EQ(storedOrderText(landSearch(), "AB123/41", "S", kToday).substr(0, 9), "E-S Ref. ");
}

TEST_F(Package, AnOptionWithoutRequirementsSendsAnEmptyInstructionFile) {
  SearchOrder o = landSearch();
  // With no slots in use, no instruction rows are written, but the instruction file is still
  // attached.
  o.slots = {};
  ASSERT_TRUE(submitOrder(o, kToday));
  EXPECT_TRUE(instructionRows().empty());
  EXPECT_NE(mailoutLog().find("attachment es_instr.exp"), std::string::npos);
}

TEST_F(Package, TwoStationsSubmittingAtOnceGetDistinctNumbers) {
  // The instruction file exists before both threads start, so neither thread has to create it.
  addInstruction("Existing");  // the file exists, as at every station
  // Static storage lets the lambdas write the results without capturing the array.
  static std::atomic<int32_t> numbers[2];
  int threads[2];
  for (int i = 0; i < 2; ++i)
    threads[i] = rt::start([i](const rt::ThreadParameters&) {
      SearchOrder o = landSearch();
      o.description = "Search " + std::to_string(i);
      // storeOrder takes its number from the firm counter; the two threads must get 41 and 42 in
      // either order, hence the sort.
      numbers[i] = storeOrder(o, "summary", kToday).number;
    });
  for (int t : threads) ASSERT_TRUE(rt::waitThread(t));
  std::vector<int32_t> got{numbers[0].load(), numbers[1].load()};
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int32_t>{41, 42}));
  rt::TableUse firm(BWA);
  BWA.clear();
  BWA.set();
  ASSERT_EQ(BWA.next(), 0);
  // The counter ends at the higher of the two numbers.
  EXPECT_EQ(BWA.LASTINSTRUCTIONID, 42);
}

TEST_F(Package, AnOrderFileThatCannotBeWrittenStopsTheEmail) {
  struct Case {
    const char* name;
    rt::Table* file;
    int allowed;  // rows added before the refusal
    std::string shownName;
  } cases[] = {{"the company row", &QUARLOW_COMPANY_CSV, 0, "es_comp.exp"},
               {"the second requirement row", &QUARLOW_INSTRUCTION_CSV, 1, "es_instr.exp"}};
  // Each case stores an order, so the expected number goes up by one per case.
  int32_t number = 41;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RefuseAfter refuse(rt::TableOp::Add, c.allowed);
    c.file->setCallback(&refuse);
    // A failed order file does not undo the stored order: submitOrder returns true, no mail drop
    // is made and the last message names the file.
    EXPECT_TRUE(submitOrder(landSearch(), kToday));  // the order itself is stored
    c.file->setCallback(nullptr);
    EXPECT_EQ(mailDrops(), 0u);
    ASSERT_FALSE(shown().empty());
    const std::string told = shown().back();
    // rfind at position 0 checks that the message begins with this text; the reason that follows
    // is not compared.
    EXPECT_EQ(told.rfind(std::string(kOrderNotSentTitle) + ": The search order AB123/" + std::to_string(number) +
                             " has been saved, but it has not been sent: the order file \"" + c.shownName + "\"",
                         0),
              0u)
        << told;
    rt::TableUse orders(ECORPATION);
    ECORPATION.clear();
    EFO.ID = number++;
    EXPECT_EQ(ECORPATION.get(ECORPATION_RECORD::IDKEY), 0);
  }
}

// Asks, from another thread, for the attachment queue whenever a mail drop's
// attachment is written, and counts the times it was held by the sender.
struct QueueProbe : rt::FileCallback {
  int writes = 0, heldBySender = 0;
  bool functionCalled(rt::Table&, rt::TableOp op, bool) override {
    // Only Add operations are probed; the write itself is always let through.
    if (op != rt::TableOp::Add) return true;
    // Static so the lambda, which captures nothing, can report whether it got the lock; a lock it
    // does get is released at once.
    static std::atomic<bool> took;
    int other = rt::start([](const rt::ThreadParameters&) {
      took = tq::ATTACHMENTQUEUE.lock().tryWait();
      if (took) tq::ATTACHMENTQUEUE.lock().release();
    });
    EXPECT_TRUE(rt::waitThread(other));
    ++writes;
    // Counts the attachment writes during which the other thread could not take the queue lock.
    heldBySender += !took;
    return true;
  }
  bool functionDone(rt::Table&, rt::TableOp, int, bool) override { return true; }
};

TEST_F(Package, NoOtherThreadReachesTheAttachmentQueueWhileAMailIsHandedOff) {
  QueueProbe probe;
  MAPI_ATTACHMENT.setCallback(&probe);
  sendTestEmail(kToday);
  EXPECT_TRUE(submitOrder(landSearch(), kToday));
  MAPI_ATTACHMENT.setCallback(nullptr);
  // Three attachment writes are expected: one from the test e-mail and two from the order, and the
  // lock must be held for each.
  EXPECT_EQ(probe.writes, 3);  // ef_firm.exp, then es_comp.exp and es_instr.exp
  EXPECT_EQ(probe.heldBySender, 3);
}

}  // namespace
