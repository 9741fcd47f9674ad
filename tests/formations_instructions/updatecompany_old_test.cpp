// The earlier instruction form (instructions made before October 2009): its
// charges priced item by item with the matrix's VAT amounts, the choice of
// memorandum and articles, the share warning and the steps with the
// authorised share capital and the sole-director rule; and the form driven
// headless, which shows an instruction in its own layout and stores nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/instructions/updatecompany_old_controls.h"
#include "formations/instructions/updatecompany_old_rules.h"
#include "formations/instructions/updatecompany_old_window.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

using namespace tq::ef;
using rt::ui::TestDriver;

namespace {

// Turns a written amount such as "0.7049" into an rt::Decimal through fromText; every money figure
// and VAT amount this file sets goes through it.
rt::Decimal oldRate(const char* s) { return rt::Decimal::fromText(s); }

// Matrix VAT amounts per item, as the earlier price lists held them.
EFPRICE_RECORD earlierMatrix() {
  // Starts from the fixture's default matrix and overrides only the per-item VAT amounts, so the
  // net prices still come from eft::matrix() while each VAT line is fixed here and can be added up
  // by hand.
  EFPRICE_RECORD m = eft::matrix();
  m.VAT_COMPANY = oldRate("17.5");
  m.VAT_SEAL_PLIER = oldRate("3.85");
  m.VAT_MEM3 = oldRate("2.62");
  m.VAT_REGISTERS = oldRate("1.925");
  m.VAT_TQDISK = oldRate("1.575");
  m.VAT_PRINTCERT = oldRate("0.7049");
  m.VAT_DISCOUNT = oldRate("-1.75");
  m.VAT_VARDO = oldRate("14");
  m.VAT_EXTRA2 = oldRate("0.5828");
  // These bespoke, guarantee and section 30 amounts are left out of the first test's VAT sum;
  // earlierInstruction sets no OWNMEMARTS, GUARANTEE or S30.
  m.VAT_BESPOKE = oldRate("35");
  m.VAT_BESPOKE_GUARANTEE = oldRate("5.25");
  m.VAT_BESPOKE_S30 = oldRate("3.5");
  m.VAT_BWASAMEDAY_BESPOKE = oldRate("12.25");
  // A zero amount, so this line adds nothing to any VAT total in these tests even when express
  // formation is asked for.
  m.VAT_CHSAMEDAY = oldRate("0");
  return m;
}

// POSTOCT09 = 0 is what marks the earlier form; the other fields order the items whose VAT amounts
// the first test sums, and the 100 authorised shares are what the step tests compare subscribed
// shares against.
ECORPATION_RECORD earlierInstruction() {
  ECORPATION_RECORD o = eft::instruction();
  o.POSTOCT09 = 0;
  o.SHARECAP_NUMBER = 100;
  o.SEAL = 1;
  o.PRINTEDMA = 3;
  o.PRINTEDREGISTERS = 1;
  o.WANT_DISK = 1;
  o.WANT_CERTIFICATE = 1;
  o.BWA_AS_SECRETARY = 1;
  return o;
}

// An articles multiplier of 1.5 scales the agency charge and its VAT: the 100.00 that standard
// articles give with multiplier 1 in the next test becomes 150.00 here, and the company VAT of
// 17.5 becomes 26.25 in the sum below.
TEST(EarlierCharges, TheVatIsTheSumOfTheMatrixAmountsForWhatIsOrdered) {
  EarlierChargeInputs in;
  in.articlesMultiplier = oldRate("1.5");
  // Three of the item priced with VAT_EXTRA2 (index 1 is extra 2): 3 × 0.5828 = 1.7484, expected
  // below as 1.75.
  in.extras[1] = 3;
  in.today = rt::makeDate(1, 6, 2009);
  const EarlierCharges c = earlierCharges(earlierMatrix(), earlierInstruction(), in);
  EXPECT_EQ(c.company.toString(2), "150.00");
  EXPECT_EQ(c.coHouse.toString(2), "13.00");
  EXPECT_EQ(c.stampDuty.toString(2), "5.00");
  EXPECT_EQ(c.vardo.toString(2), "80.00");
  EXPECT_EQ(c.extras.toString(2), "9.99");
  EXPECT_EQ(c.extrasVat.toString(2), "1.75");  // 3 x 0.5828, kept with two places
  // The VAT sum below adds the extras VAT already rounded, 1.75 rather than 1.7484; the exact sum
  // is 50.9249, which shows as 50.92.
  EXPECT_EQ(c.net.toString(2), "308.99");
  // 26.25 + 3.85 + 2.62 + 1.925 + 1.575 + 0.7049 - 1.75 + 14 + 1.75, rounded.
  EXPECT_EQ(c.vat.toString(2), "50.92");
  // The gross is net plus VAT: 308.99 + 50.92 = 359.91.
  EXPECT_EQ(c.total.toString(2), "359.91");
  EXPECT_EQ(c.currency, "GBP");
  // showDiscount() is expected true for this instruction, whose VAT includes the negative
  // VAT_DISCOUNT of -1.75.
  EXPECT_TRUE(c.showDiscount());
}

// Each case starts from earlierInstruction with multiplier 1 and today on 31 May 2009, the day
// before both fee start dates set on the matrix, then applies its own changes; only the last case
// moves today onto the start date.
TEST(EarlierCharges, AgencyAndFeesByWhatTheInstructionAsksFor) {
  struct Case {
    const char* what;
    std::function<void(ECORPATION_RECORD&, EarlierChargeInputs&)> set;
    const char *company, *coHouse, *stampDuty;
  } cases[] = {
      {"standard articles", [](auto&, auto&) {}, "100.00", "13.00", "5.00"},
      {"a type of articles that was not found", [](auto&, auto& in) { in.articlesMultiplier = oldRate("0"); }, "0.00",
       "13.00", "5.00"},
      {"own mem & arts of a guarantee company with section 30, express",
       [](auto& o, auto& in) { o.OWNMEMARTS = 1, o.GUARANTEE = 1, o.S30 = 1, o.SAMEDAYFLAG = 1, in.guarantee = true; },
       "320.00", "43.00", "0.00"},
      {"an own objects clause and a sensitive name",
       [](auto& o, auto& in) { o.CUSTOMOBJECTSFILE = "objects.doc", in.sensitiveName = true; }, "140.00", "13.00",
       "5.00"},
      {"the client as subscriber", [](auto& o, auto&) { o.TYPE_SUBSCRIBERFLAG = 3; }, "100.00", "13.00", "0.00"},
      {"fees from their later start date",
       [](auto& o, auto& in) { o.SAMEDAYFLAG = 1, in.today = rt::makeDate(1, 6, 2009); }, "150.00", "90.00", "5.00"},
  };
  EFPRICE_RECORD m = earlierMatrix();
  // Reaching these dates gives the last case 150.00 and a Companies House fee of 90.00 for express
  // formation, against the 43.00 the express guarantee case gets on 31 May.
  m.CHFEES2_STARTDATE = rt::makeDate(1, 6, 2009);
  m.SAMEDAY2_STARTDATE = rt::makeDate(1, 6, 2009);
  for (const auto& c : cases) {
    ECORPATION_RECORD o = earlierInstruction();
    EarlierChargeInputs in;
    in.articlesMultiplier = oldRate("1");
    in.today = rt::makeDate(31, 5, 2009);
    // The case's changes run after the defaults, so a case can replace the multiplier or the date
    // as well as record fields.
    c.set(o, in);
    const EarlierCharges e = earlierCharges(m, o, in);
    EXPECT_EQ(e.company.toString(2), c.company) << c.what;
    EXPECT_EQ(e.coHouse.toString(2), c.coHouse) << c.what;
    EXPECT_EQ(e.stampDuty.toString(2), c.stampDuty) << c.what;
  }
}

// Once SUBMITTED is set, the charges are the amounts stored on the record and are not priced again
// from the matrix.
TEST(EarlierCharges, ASubmittedInstructionShowsWhatWasStored) {
  ECORPATION_RECORD o = earlierInstruction();
  o.SUBMITTED = rt::makeDate(3, 3, 2009);
  o.COMPANYCHARGE = oldRate("95.00");
  o.TOTALNET = oldRate("300.00");
  o.TOTALVAT = oldRate("52.50");
  o.TOTALGROSS = oldRate("352.50");
  EarlierChargeInputs in;
  in.articlesMultiplier = oldRate("1");
  const EarlierCharges c = earlierCharges(earlierMatrix(), o, in);
  // stored tells the caller that the figures came from the record, as the form's submitted view in
  // the last test shows them.
  EXPECT_TRUE(c.stored);
  EXPECT_EQ(c.company.toString(2), "95.00");
  EXPECT_EQ(c.total.toString(2), "352.50");
}

// Each row gives the option asked for, the subscriber type and whether objects are allowed, then
// the option the layout settles on and the panels it shows.
TEST(EarlierArticles, TheChoiceAndWhatItShows) {
  struct Case {
    std::string option;
    int16_t type;
    bool objectsAllowed;
    std::string shown;
    bool ownArticles, standardObjects, ownObjects, objectsList, guarantee;
  } cases[] = {
      {"3", 3, true, "3", true, false, false, false, true},
      {"3", 1, true, "1", false, true, false, true, false},  // own mem & arts only with the client as subscriber
      {"2", 1, true, "2", false, false, true, true, false},
      {"2", 1, false, "1", false, true, false, false, false},  // articles without an objects clause
      {"1", 2, true, "1", false, true, false, true, false},
  };
  // Own memorandum and articles ("3") is offered only for type 3 in these rows; asked for with
  // type 1 it falls back to "1", and "2" falls back to "1" when objects are not allowed.
  for (const auto& c : cases) {
    const EarlierArticlesLayout l = earlierArticlesLayout(c.option, c.type, c.objectsAllowed);
    const std::string what = c.option + "/" + std::to_string(c.type);
    EXPECT_EQ(l.option, c.shown) << what;
    EXPECT_EQ(l.ownArticles, c.ownArticles) << what;
    // Standard articles are expected exactly when own articles are not.
    EXPECT_EQ(l.standardArticles, !c.ownArticles) << what;
    EXPECT_EQ(l.standardObjects, c.standardObjects) << what;
    EXPECT_EQ(l.ownObjects, c.ownObjects) << what;
    EXPECT_EQ(l.objectsList, c.objectsList) << what;
    EXPECT_EQ(l.guarantee, c.guarantee) << what;
    EXPECT_EQ(l.ownMemArtsOffered, c.type == 3) << what;
  }
  // What each choice leaves in the record in memory.
  ECORPATION_RECORD o = earlierInstruction();
  o.OWNMEMARTS = 1;
  o.MEMARTSFILENAME = "bespoke.doc";
  o.CUSTOMOBJECTSFILE = "objects.doc";
  o.GUARANTEE = 1;
  // Choosing "2" drops own memorandum and articles, their document and the guarantee flag, but
  // keeps the objects file that option 2 relies on.
  applyEarlierArticlesOption(o, "2");
  EXPECT_EQ(o.OWNMEMARTS, 0);
  EXPECT_EQ(o.MEMARTSFILENAME.clip(), "");
  EXPECT_EQ(o.CUSTOMOBJECTSFILE.clip(), "objects.doc");
  EXPECT_EQ(o.GUARANTEE, 0);
  // Choosing "1" also clears the objects file, leaving neither document.
  applyEarlierArticlesOption(o, "1");
  EXPECT_EQ(o.CUSTOMOBJECTSFILE.clip(), "");
  // earlierArticlesOption reads the choice back from the record: OWNMEMARTS outranks an objects
  // file, which outranks neither, so the three checks below give "1", "2" and "3".
  EXPECT_EQ(earlierArticlesOption(o), "1");
  o.CUSTOMOBJECTSFILE = "objects.doc";
  EXPECT_EQ(earlierArticlesOption(o), "2");
  o.OWNMEMARTS = 1;
  EXPECT_EQ(earlierArticlesOption(o), "3");
}

// The loop's baseline is complete: 100 shares authorised and 100 subscribed, one director who is
// the sole director, and one member; each case changes only what its name says.
TEST(EarlierSteps, TheAuthorisedCapitalAndTheSoleDirectorHoldBackTheSteps) {
  ARTICLES_RECORD articles{};
  // One director and one member at minimum, which the baseline counts just meet.
  articles.MINIMUM_DIRECTORS = 1;
  articles.MINIMUM_MEMBERS = 1;
  struct Case {
    const char* what;
    std::function<void(ECORPATION_RECORD&, StepInput&)> set;
    bool tab2, tab3, next1, warning, sole;
  } cases[] = {
      {"complete", [](auto&, auto&) {}, true, true, true, false, false},
      {"no authorised shares", [](auto& o, auto&) { o.SHARECAP_NUMBER = 0; }, false, false, false, true, false},
      {"a guarantee company needs none",
       [](auto& o, auto& in) { o.SHARECAP_NUMBER = 0, in.counts.shares = 0, in.guarantee = true; }, true, true, true,
       false, false},
      {"more shares subscribed than authorised", [](auto&, auto& in) { in.counts.shares = 120; }, true, false, true,
       true, false},
      {"the sole director is the secretary",
       [](auto&, auto& in) { in.counts.soleDirectors = 0, in.counts.secretaries = 1; }, true, false, true, false,
       true},
      {"\"A\" and \"B\" articles without \"B\" shares authorised", [](auto&, auto& in) { in.abShares = true; }, false,
       false, false, false, false},
      {"\"B\" shares subscribed beyond those authorised",
       [](auto& o, auto& in) { in.abShares = true, o.SHARECAP_NUMBER_B = 10, in.counts.sharesB = 20; }, true, true,
       true, true, false},
      {"quick entry without authorised shares", [](auto& o, auto&) { o.QUICKFLAG = 1, o.SHARECAP_NUMBER = 0; },
       false, false, false, true, false},
      {"quick entry", [](auto& o, auto&) { o.QUICKFLAG = 1; }, false, true, true, false, false},
  };
  for (const auto& c : cases) {
    ECORPATION_RECORD o = earlierInstruction();
    // Clears BWA_AS_SECRETARY from earlierInstruction and fills the contact and declarant fields,
    // so that the "complete" case opens every step.
    o.BWA_AS_SECRETARY = 0;
    o.MRBIGNAME = "Joe Bloggs";
    o.MRBIGADD1 = "3 Side Street";
    o.MRBIGADDCOUNTRY = "United Kingdom";
    o.DECLARANTNAME = "Ann Smith";
    o.PAD_SUPPLY = 0;
    StepInput in;
    in.o = &o;
    in.articles = &articles;
    in.today = rt::makeDate(1, 6, 2009);
    in.earlier = true;
    // The sole-director case sets soleDirectors to 0 and adds one secretary.
    in.counts.directors = in.counts.soleDirectors = in.counts.members = 1;
    in.counts.shares = 100;
    c.set(o, in);
    // From the table: 120 subscribed against 100 authorised keeps tab 2 and Next but closes tab 3;
    // no authorised shares closes everything unless the company is by guarantee; in both
    // quick-entry cases tab 2 stays closed.
    const StepState s = stepState(in);
    EXPECT_EQ(s.tab2, c.tab2) << c.what;
    EXPECT_EQ(s.tab3, c.tab3) << c.what;
    EXPECT_EQ(s.next1, c.next1) << c.what;
    // The warning is checked apart from the steps: "A" and "B" articles without "B" shares
    // authorised close every step yet give no warning, while 20 "B" shares against 10 authorised
    // warn but leave the steps open.
    EXPECT_EQ(!shareWarning(o, in.counts, in.guarantee, in.abShares).empty(), c.warning) << c.what;
    // The secretary total comes from the step state (totSec2), not from the raw counts.
    EXPECT_EQ(soleDirectorMissing(in.counts, s.totSec2), c.sole) << c.what;
  }
}

// Fixture for updatecompany_old, adding the earlier matrix, a firm and two articles types, one
// with OBJECTSALLOWED "x" and one with it empty.
class EarlierForm : public InstructionTest {
 protected:
  void SetUp() override {
    InstructionTest::SetUp();
    eft::addMatrix(earlierMatrix());
    eft::addFirm(41);
    addArticles("5", "Model articles", "x");
    addArticles("BESPOKE", "Own memorandum and articles", "");
  }

  // Adds one ARTICLES row whose NEWREF is "N" plus the reference and whose DISPLAYORDER is the
  // reference itself.
  static void addArticles(const std::string& ref, const std::string& name, const std::string& objectsAllowed) {
    rt::TableUse use(ARTICLES);
    ARTICLES.clear();
    ARTICLES.REF = ref;
    ARTICLES.NEWREF = "N" + ref;
    ARTICLES.NAME = name;
    ARTICLES.DISPLAYORDER = ref;
    ARTICLES.OBJECTSALLOWED = objectsAllowed;
    ARTICLES.ORDINARYSHARES = "x";
    ARTICLES.MULTIPLIER = rt::Decimal(1);
    ARTICLES.MINIMUM_DIRECTORS = 1;
    ARTICLES.MINIMUM_MEMBERS = 1;
    ARTICLES.LIMITED_STYLE1 = "Limited";
    // ASSERT_EQ in a void helper returns only from the helper, so SetUp carries on after a failed
    // add, with the table's error text in the failure.
    ASSERT_EQ(ARTICLES.add(), 0) << ARTICLES.errorText();
  }

  // Shows the stored instruction `o` on the earlier form, runs `script` on
  // its window and closes it; the form's response.
  int view(const ECORPATION_RECORD& o, const std::function<void(TestDriver&, int)>& script) {
    TestDriver driver;
    int response = 0;
    // The form runs on its own thread while this thread drives it; that thread is waited on only
    // after the window has been closed.
    const int thread = rt::start([&](const rt::ThreadParameters&) {
      rt::TableUse use(ECORPATION);
      EFO = o;
      // Re-reads the instruction by name, so the form shows what is stored rather than the fields
      // of o; the share-warning test relies on this when it changes the table but passes the same
      // o.
      ECORPATION.get(EFO.NAMEKEY);
      tq::GLOBALREQUEST = 2;
      updatecompany_old();
      response = tq::GLOBALRESPONSE;
    });
    driver.settle();
    bool told = false;
    // The earlier form first shows a notice that it cannot be edited or submitted; it is answered
    // before the "View Record" window is looked up, and told records whether it came with that
    // wording.
    for (const auto& m : driver.pendingMessages())
      if (m.title == "Pre-October 2009 Instruction") {
        told = m.text.find("cannot be edited or submitted") != std::string::npos;
        driver.answer(m.text, rt::BUTTON_OK);
      }
    EXPECT_TRUE(told) << "the form says it only shows the instruction";
    const int w = driver.window("View Record");
    script(driver, w);
    // Whatever the script leaves pending is answered OK before closing, so that closing itself can
    // be checked to ask nothing.
    for (const auto& m : driver.pendingMessages()) driver.answer(m.text, rt::BUTTON_OK);
    driver.closeWindow(w);
    driver.settle();
    EXPECT_TRUE(driver.pendingMessages().empty()) << "closing asks nothing";
    // The thread must end once the window has closed; response is read only after that.
    EXPECT_TRUE(rt::waitThread(thread));
    return response;
  }

  // Reads the instruction back from the table by company name into EFO and returns a copy, so a
  // test sees what the form left stored.
  static ECORPATION_RECORD stored(const std::string& name = "Acme Widgets") {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = name;
    EXPECT_EQ(ECORPATION.get(EFO.NAMEKEY), 0);
    return EFO;
  }
};

// Everything is checked on screen, then the stored record and the files once the form has closed:
// ticking express changes the screen, yet SAMEDAYFLAG is still 0 in the table.
TEST_F(EarlierForm, ShowsTheInstructionInItsOwnLayoutAndStoresNothing) {
  ECORPATION_RECORD o = earlierInstruction();
  // Stored as 1, yet expected to read "0" on the form; the table still holds 1 after viewing.
  o.MONEYLAUNDERAGREE = 1;
  eft::addInstruction(o);
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  // Each of the four files is seeded with a line before viewing and must read back empty
  // afterwards.
  for (const std::string& file : {FIL::EF_COMP.str(), FIL::EF_PERS.str(), FIL::EF_COSTS.str(), FIL::EF_OD.str()})
    std::ofstream(file) << "\"left from an earlier package\"\n";
  const int response = view(o, [&](TestDriver& oldRate, int w) {
    EXPECT_EQ(oldRate.read(w, FIRM_NAME), "Smith, Jones & Co");
    EXPECT_EQ(oldRate.read(w, COMPANYNAME), "Acme Widgets");
    EXPECT_EQ(oldRate.read(w, SHARECAP_NUMBER), "100");
    EXPECT_EQ(oldRate.read(w, ASHARES_DESCR), "No. Shares:");
    EXPECT_FALSE(oldRate.visible(w, SHARECAP_NUMBER_B));
    EXPECT_EQ(oldRate.read(w, COMPANYOPTION), "1");
    EXPECT_EQ(oldRate.read(w, MONEYLAUNDERAGREE), "0");
    // TestDriver is expected to throw std::runtime_error for a control the window lacks, so these
    // checks say this layout has neither a registered-office country nor a submit button.
    EXPECT_THROW(oldRate.visible(w, ADDCOUNTRYCODE), std::runtime_error) << "no registered-office country";
    EXPECT_THROW(oldRate.visible(w, SUBMITBUTTON), std::runtime_error) << "nothing to submit";
    // The record buttons are hidden and these lookups disabled, which keeps the form view-only.
    for (int id : {int(OK), int(INSERT), int(CHANGE), int(DELETE)}) EXPECT_FALSE(oldRate.visible(w, id)) << id;
    for (int id : {int(LOCATION), int(BUTTON14), int(BUTTON36), int(DECLARANTNAME)}) EXPECT_FALSE(oldRate.enabled(w, id)) << id;
    // Extra 2's VAT shows VAT_EXTRA2 from earlierMatrix unrounded.
    EXPECT_EQ(oldRate.read(w, extraControl(2, EXTRA_VAT)), "0.5828");
    // Ticking express formation: its message, and the agency charge and fees rise on screen.
    EXPECT_EQ(oldRate.read(w, CHARGE_COMPANY), "100.00");
    // Once the Express Request message is answered, the agency charge rises from 100.00 to 150.00
    // and the Companies House fee to 43.00.
    oldRate.check(w, SAMEDAYFLAG, true);
    ASSERT_EQ(oldRate.pendingMessages().size(), 1u);
    EXPECT_EQ(oldRate.pendingMessages()[0].title, "Express Request");
    oldRate.answer(oldRate.pendingMessages()[0].text, rt::BUTTON_OK);
    EXPECT_EQ(oldRate.read(w, CHARGE_COMPANY), "150.00");
    EXPECT_EQ(oldRate.read(w, COST_COHOUSE), "43.00");
  });
  // Response 2 comes back, and the stored record keeps SAMEDAYFLAG 0 and MONEYLAUNDERAGREE 1, so
  // nothing on the screen was written.
  EXPECT_EQ(response, 2);
  const ECORPATION_RECORD after = stored();
  EXPECT_EQ(after.SAMEDAYFLAG, 0);
  EXPECT_EQ(after.MONEYLAUNDERAGREE, 1);
  for (const std::string& file : {FIL::EF_COMP.str(), FIL::EF_PERS.str(), FIL::EF_COSTS.str(), FIL::EF_OD.str()})
    EXPECT_EQ(eft::readFile(file), "") << file;
}

// Own memorandum and articles shows as option "3" only with subscriber type 3; with type 2 the
// form shows "1" and hides the document, much as earlierArticlesLayout does for type 1.
TEST_F(EarlierForm, OpensWithTheChoiceOfMemorandumAndArticlesTheRecordHolds) {
  struct Case {
    const char* what;
    int16_t own, type;
    std::string objects, option;
    bool documentShown, guaranteeShown;
  } cases[] = {
      {"own mem & arts, the client as subscriber", 1, 3, "", "3", true, true},
      {"own mem & arts, another subscriber", 1, 2, "", "1", false, false},
      {"standard with an own objects clause", 0, 2, "objects.doc", "2", false, false},
  };
  for (const auto& c : cases) {
    // The case text is used as the company name, so each case stores and views an instruction of
    // its own.
    ECORPATION_RECORD o = earlierInstruction();
    o.COMPANYNAME = c.what;
    o.OWNMEMARTS = c.own;
    o.MEMARTSFILENAME = c.own ? "bespoke.doc" : "";
    o.CUSTOMOBJECTSFILE = c.objects;
    o.TYPE_SUBSCRIBERFLAG = c.type;
    eft::addInstruction(o);
    view(o, [&](TestDriver& oldRate, int w) {
      EXPECT_EQ(oldRate.read(w, COMPANYOPTION), c.option) << c.what;
      EXPECT_EQ(oldRate.visible(w, MEMARTSFILENAME), c.documentShown) << c.what;
      EXPECT_EQ(oldRate.read(w, MEMARTSFILENAME), c.documentShown ? "bespoke.doc" : "") << c.what;
      EXPECT_EQ(oldRate.enabled(w, BUTTON19), c.documentShown) << c.what;
      EXPECT_EQ(oldRate.visible(w, GUARANTEE), c.guaranteeShown) << c.what;
      EXPECT_EQ(oldRate.visible(w, BESPOKEAB), c.guaranteeShown) << c.what;
      EXPECT_EQ(oldRate.visible(w, ARTICLES_DESCRIPTION), !c.documentShown) << c.what;
      EXPECT_EQ(oldRate.visible(w, OBJECTSFILE), !c.objects.empty()) << c.what;
      EXPECT_EQ(oldRate.enabled(w, VIEWCUSTOMOBJECTS), !c.objects.empty()) << c.what;
    });
    // The second case shows option "1", yet the stored record still has bespoke.doc; the fallback
    // exists only on screen.
    const ECORPATION_RECORD after = stored(c.what);
    EXPECT_EQ(after.MEMARTSFILENAME.clip(), o.MEMARTSFILENAME.clip()) << "the stored record keeps its documents";
  }
}

// Three viewings of one instruction: 120 shares against 100 authorised warn and close tab 3;
// raising the stored authorised shares to 120 clears both; making the one director secretary as
// well brings the sole-director message and closes tab 3 again.
TEST_F(EarlierForm, TheShareWarningAndTheSoleDirectorHoldBackStepThree) {
  ECORPATION_RECORD o = earlierInstruction();
  o.MRBIGNAME = "Joe Bloggs";
  o.MRBIGADD1 = "3 Side Street";
  o.MRBIGADDCOUNTRY = "United Kingdom";
  o.DECLARANTNAME = "Ann Smith";
  o.PAD_SUPPLY = 0;
  o.BWA_AS_SECRETARY = 0;
  eft::addInstruction(o);
  // One officer with 120 shares, more than the 100 from earlierInstruction's SHARECAP_NUMBER.
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 120);
  view(o, [&](TestDriver& oldRate, int w) {
    EXPECT_TRUE(oldRate.visible(w, SHAREERROR));
    EXPECT_EQ(oldRate.read(w, SHAREERROR), "WARNING! Number of shares to be issued exceeds authorised share capital");
    EXPECT_FALSE(oldRate.visible(w, SOLE1));
    EXPECT_FALSE(oldRate.enabled(w, TAB3));
  });
  {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = "Acme Widgets";
    ASSERT_EQ(ECORPATION.get(EFO.NAMEKEY), 0);
    // Changed only in the table; o still holds 100, but view re-reads the record by name.
    EFO.SHARECAP_NUMBER = 120;
    ASSERT_EQ(ECORPATION.put(), 0);
  }
  view(o, [&](TestDriver& oldRate, int w) {
    EXPECT_FALSE(oldRate.visible(w, SHAREERROR));
    EXPECT_TRUE(oldRate.enabled(w, TAB3));
  });
  {
    // The one director is also the secretary.
    rt::TableUse use(EFDIRECTORS);
    EFDIRECTORS.clear();
    EFD.DIRECTORID = 1;
    ASSERT_EQ(EFDIRECTORS.get(EFD.IDKEY), 0);
    // Director 1, added above, also becomes the secretary.
    EFD.SECFLAG = 1;
    ASSERT_EQ(EFDIRECTORS.put(), 0);
  }
  view(o, [&](TestDriver& oldRate, int w) {
    EXPECT_TRUE(oldRate.visible(w, SOLE1));
    EXPECT_EQ(oldRate.read(w, SOLE1), "A Sole director cannot be the Secretary");
    EXPECT_FALSE(oldRate.enabled(w, TAB3));
  });
}

// Both instructions are submitted; one stores an agency charge and a gross total, the other stores
// no charges.
TEST_F(EarlierForm, ASubmittedInstructionShowsItsStoredChargesOnly) {
  ECORPATION_RECORD o = earlierInstruction();
  o.SUBMITTED = rt::makeDate(3, 3, 2009);
  o.COMPANYCHARGE = oldRate("95.00");
  o.TOTALGROSS = oldRate("352.50");
  eft::addInstruction(o);
  ECORPATION_RECORD free = earlierInstruction();
  free.COMPANYNAME = "Free Ltd";
  free.SUBMITTED = rt::makeDate(3, 3, 2009);
  eft::addInstruction(free);
  view(o, [&](TestDriver& dr, int w) {
    EXPECT_EQ(dr.read(w, CHARGE_COMPANY), "95.00");
    // The stored gross is shown with the currency code in front of it.
    EXPECT_EQ(dr.read(w, CHARGE_TOTAL), "GBP352.50");
    EXPECT_TRUE(dr.visible(w, GROUPCHARGES));
    EXPECT_FALSE(dr.enabled(w, GROUPCHARGES));
    EXPECT_FALSE(dr.visible(w, TAB_EXTRAS));
  });
  // With no stored charges, the charges group is hidden altogether.
  view(free, [&](TestDriver& dr, int w) { EXPECT_FALSE(dr.visible(w, GROUPCHARGES)); });
}

}  // namespace
