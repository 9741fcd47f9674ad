// Which steps of the instruction form may be entered, the status lines, the
// officer counts and the authentication data of one officer.
#include <gtest/gtest.h>

#include <functional>

#include "formations/instructions/authentication_rules.h"
#include "formations/instructions/updatecompany_rules.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"

using tq::ef::StepInput;

namespace {

// One director, one member and no secretary are required, so the single officer of each kind set
// in the cases meets the minimums.
ARTICLES_RECORD modelArticles() {
  ARTICLES_RECORD a{};
  a.MINIMUM_DIRECTORS = 1;
  a.MINIMUM_MEMBERS = 1;
  a.MINIMUM_SECRETARIES = 0;
  return a;
}

// An instruction ready for step 3.
ECORPATION_RECORD ready() {
  // The client name, address, country and declarant are filled in because their absence closes
  // step 3, as the cases show. PAD_SUPPLY is 0, since setting it to 1 with nothing authenticated
  // closes step 3.
  ECORPATION_RECORD o = eft::instruction();
  o.MRBIGNAME = "Joe Bloggs";
  o.MRBIGADD1 = "3 Side Street";
  o.MRBIGADDCOUNTRY = "United Kingdom";
  o.DECLARANTNAME = "Ann Smith";
  o.PAD_SUPPLY = 0;
  return o;
}

// Each case starts from the ready instruction, with one of every officer and 100 shares on 17
// December 2026, and changes one thing. A missing name or postcode, or an own-articles or support
// document with no file, closes both steps. Officer, share, client, declarant, hold, RTM and
// contact problems close only step 3. Quick entry opens step 3 with step 2 closed, even with no
// client name or address, but still needs a currency. Before April 2008 a secretary is required,
// and once one is present the declarant may be blank.
TEST(StepRules, WhatOpensEachStep) {
  struct Case {
    const char* what;
    std::function<void(ECORPATION_RECORD&, StepInput&)> set;
    bool tab2, tab3;
    const char* prompt;
  } cases[] = {
      {"ready", [](auto&, auto&) {}, true, true, ""},
      {"no name", [](auto& o, auto&) { o.COMPANYNAME = ""; }, false, false, ""},
      {"no postcode", [](auto& o, auto&) { o.ADD5 = ""; }, false, false, ""},
      {"no director", [](auto&, auto& in) { in.counts.directors = 0; }, true, false, ""},
      {"two secretaries counting the agent", [](auto& o, auto& in) { o.BWA_AS_SECRETARY = 1, in.counts.secretaries = 1; },
       true, false, ""},
      {"two chairmen", [](auto&, auto& in) { in.counts.chairmen = 2; }, true, false, ""},
      {"no shares", [](auto&, auto& in) { in.counts.shares = 0; }, true, false, ""},
      {"no shares but guarantee", [](auto&, auto& in) { in.counts.shares = 0, in.guarantee = true; }, true, true, ""},
      {"no client name", [](auto& o, auto&) { o.MRBIGNAME = ""; }, true, false, ""},
      {"no declarant", [](auto& o, auto&) { o.DECLARANTNAME = ""; }, true, false, ""},
      {"no declarant before April 2008, when a secretary was required",
       [](auto& o, auto& in) { o.DECLARANTNAME = "", in.today = rt::makeDate(5, 4, 2008), in.counts.secretaries = 1; },
       true, true, ""},
      {"no secretary before April 2008", [](auto&, auto& in) { in.today = rt::makeDate(5, 4, 2008); }, true, false, ""},
      {"RTM without a property", [](auto&, auto& in) { in.rtm = true; }, true, false, ""},
      {"on hold", [](auto& o, auto&) { o.HOLDFLAG = 1; }, true, false, ""},
      {"own articles without a file", [](auto& o, auto&) { o.OWNMEMARTS = 1; }, false, false, ""},
      {"support supplied without a file", [](auto& o, auto&) { o.SUPPORTDOC = 1; }, false, false, ""},
      {"quick entry", [](auto& o, auto&) { o.QUICKFLAG = 1, o.MRBIGNAME = "", o.ADD1 = ""; }, false, true, ""},
      {"quick entry without a currency", [](auto& o, auto&) { o.QUICKFLAG = 1, o.SHARECAP_CURRENCY = ""; }, false,
       false, ""},
      {"authentication data missing", [](auto& o, auto&) { o.PAD_SUPPLY = 1; }, true, false, ""},
      {"contact details missing", [](auto&, auto& in) { in.contactNeeded = true, in.contactName = "Ann"; }, true,
       false, ""},
      {"contact details given", [](auto&, auto& in) { in.contactNeeded = true, in.contactName = "Ann", in.contactEmail = "a@b"; },
       true, true, ""},
      {"name changed", [](auto&, auto& in) { in.nameChangedUnsaved = true; }, false, false,
       "Company Name changed - you must save information before continuing"},
      {"name taken", [](auto&, auto& in) { in.nameTaken = true; }, false, false,
       "1st choice Company name already used in previous instruction"},
  };
  const ARTICLES_RECORD articles = modelArticles();
  for (const auto& c : cases) {
    ECORPATION_RECORD o = ready();
    StepInput in;
    in.o = &o;
    in.articles = &articles;
    in.today = rt::makeDate(17, 12, 2026);
    // This chained assignment sets all four counts to 1.
    in.counts.directors = in.counts.members = in.counts.officers = in.counts.rows = 1;
    in.counts.shares = 100;
    c.set(o, in);
    const auto s = tq::ef::stepState(in);
    EXPECT_EQ(s.tab2, c.tab2) << c.what;
    EXPECT_EQ(s.tab3, c.tab3) << c.what;
    // In every case the extras follow step 3 exactly.
    EXPECT_EQ(s.extras, s.tab3) << c.what;
    EXPECT_EQ(s.promptName, c.prompt) << c.what;
  }
}

// The value per share of 1.01 gives the nominal warning, and one authenticated row out of two
// gives the incomplete message. Submit needs a reply address that is not all spaces and
// MONEYLAUNDERAGREE set. The incomplete authentication does not itself hold submit back, since the
// counts are unchanged when submit turns true.
TEST(StepRules, StatusLinesAndTheSubmitButton) {
  const ARTICLES_RECORD articles = modelArticles();
  ECORPATION_RECORD o = ready();
  StepInput in;
  in.o = &o;
  in.articles = &articles;
  in.today = rt::makeDate(17, 12, 2026);
  o.SHARECAP_VALUEPERSHARE = rt::Decimal::fromText("1.01");
  o.PAD_SUPPLY = 1;
  o.TYPE_SUBSCRIBERFLAG = 3;
  in.counts.rows = 2;
  in.counts.authenticated = 1;
  in.replyEmail = "   ";
  o.MONEYLAUNDERAGREE = 0;
  auto s = tq::ef::stepState(in);
  EXPECT_EQ(s.nominal, "** value PER SHARE more than 1.00 **");
  EXPECT_EQ(s.padMessage, "Directors/Secretary/Members Personal Authentication Data not complete");
  EXPECT_FALSE(s.submit);
  // At exactly 1.00 the nominal line is empty, as checked at the end.
  o.SHARECAP_VALUEPERSHARE = rt::Decimal(1);
  in.replyEmail = "me@practice.test";
  EXPECT_FALSE(tq::ef::stepState(in).submit) << "terms not accepted";
  o.MONEYLAUNDERAGREE = 1;
  s = tq::ef::stepState(in);
  EXPECT_TRUE(s.submit);
  EXPECT_EQ(s.nominal, "");
}

// A director's data is complete with exactly three of the nine items filled, each of three
// characters. When the code is used instead, it must have six characters. Each other case yields
// complete 0 and its own message.
TEST(Authentication, ThreeItemsOrACodeMakeItComplete) {
  struct Case {
    const char* what;
    std::vector<std::string> items;  // PAD_1 to PAD_9
    std::string pac;
    bool usePac;
    int16_t complete;
    const char* message;
  } cases[] = {
      {"three items", {"LEE", "", "123", "", "", "", "SMI"}, "", false, 1, ""},
      {"two items", {"LEE", "", "123"}, "", false, 0, "* Insufficient Personal Authentication Data items - 3 required *"},
      {"four items", {"LEE", "", "123", "", "AB1", "", "SMI"}, "", false, 0,
       "* Too many Personal Authentication Data items - only 3 required *"},
      {"a short item", {"LE", "", "123", "", "", "", "SMI"}, "", false, 0,
       "* All completed Personal Authentication Data fields must have 3 characters *"},
      {"a code", {}, "ABC123", true, 1, ""},
      {"a short code", {}, "ABC12", true, 0, "* Personal Authentication Code (PAC) of 6 characters required *"},
  };
  for (const auto& c : cases) {
    EFDIRECTORS_RECORD d{};
    d.DIRECTORFLAG = 1;
    rt::Text<3>* fields[9] = {&d.PAD_1, &d.PAD_2, &d.PAD_3, &d.PAD_4, &d.PAD_5, &d.PAD_6, &d.PAD_7, &d.PAD_8, &d.PAD_9};
    // Items fill PAD_1 onwards in order. An empty string leaves its field blank, and fields beyond
    // the vector stay default.
    for (size_t i = 0; i < c.items.size(); ++i) *fields[i] = c.items[i];
    d.PAC = c.pac;
    const auto s = tq::ef::authenticationOf(d, true, false, c.usePac);
    EXPECT_EQ(s.complete, c.complete) << c.what;
    EXPECT_EQ(s.message, c.message) << c.what;
  }
  EFDIRECTORS_RECORD d{};
  d.DIRECTORFLAG = 1;
  d.PAD_1 = "LEE", d.PAD_3 = "123", d.PAD_7 = "SMI";
  // applyAuthentication stores PAD_ERROR 1. The used item numbers go into PAI as two-digit strings
  // (01, 03, 07), and their values go into PAD in the same order, so PAD[2] holds the seventh
  // item, SMI.
  tq::ef::applyAuthentication(tq::ef::authenticationOf(d, true, false, false), d);
  EXPECT_EQ(d.PAD_ERROR, 1);
  EXPECT_EQ(d.PAI[0].str() + d.PAI[1].str() + d.PAI[2].str(), "010307");
  EXPECT_EQ(d.PAD[2].str(), "SMI");
  d.DIRECTORFLAG = 0;  // a member only: not asked for the data
  // With DIRECTORFLAG 0, the third argument decides the result: false gives 0 and true gives 1.
  EXPECT_EQ(tq::ef::authenticationOf(d, true, false, false).complete, 0);
  EXPECT_EQ(tq::ef::authenticationOf(d, true, true, false).complete, 1) << "the client's members count";
}

// Positions are 1-based. The search starts after the current position for the next surname
// beginning with the typed text, with case ignored, and wraps past the end. From 4 (Stone), "s"
// wraps to 2 (Smith). A letter that no surname begins with gives 0.
TEST(OfficerList, TypingMovesThroughTheSurnames) {
  const std::vector<std::string> names = {"Adams", "Smith", "smythe", "Stone", "Taylor"};
  EXPECT_EQ(tq::ef::locateSurname(names, 1, "s"), 2);
  EXPECT_EQ(tq::ef::locateSurname(names, 2, "S"), 3);
  EXPECT_EQ(tq::ef::locateSurname(names, 3, "s"), 4);
  EXPECT_EQ(tq::ef::locateSurname(names, 4, "s"), 2) << "after the last one, back to the first";
  EXPECT_EQ(tq::ef::locateSurname(names, 2, "x"), 0);
}

class OfficerCountsTest : public InstructionTest {};

// The company name is matched case-insensitively, so both Acme rows count and their shares add to
// 100 + 50 = 150. A name with no rows counts 0.
TEST_F(OfficerCountsTest, RowsOfTheNameInAnyCaseAreCounted) {
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  eft::addOfficer("ACME WIDGETS", 2, "Jones", "Bob", 50);
  eft::addOfficer("Other Co", 3, "Brown", "Cy", 7);
  const auto c = tq::ef::countOfficers("acme widgets");
  EXPECT_EQ(c.rows, 2);
  EXPECT_EQ(c.directors, 2);
  EXPECT_EQ(c.shares, 150);
  EXPECT_FALSE(c.readFailed);
  EXPECT_EQ(tq::ef::countOfficers("Nobody Ltd").rows, 0);

  eft::addInstruction(eft::instruction());
  // The second argument is the form's own name, and a stored instruction with that same name is
  // not treated as taken.
  EXPECT_TRUE(tq::ef::nameTaken("Acme Widgets", ""));
  EXPECT_FALSE(tq::ef::nameTaken("Acme Widgets", "Acme Widgets")) << "its own name";
  EXPECT_FALSE(tq::ef::nameTaken("Acme Gadgets", ""));
}

}  // namespace
