// The e-mail to the agent: the whole text of one instruction as golden text,
// the pieces that depend on the instruction, and the attachments' names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "formations/instructions/instruction_email.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"

namespace {

// Checks the agent's instruction e-mail built by composeInstructionEmail. It compares one full
// text as golden text, then looks for pieces that appear or must not appear for single changes,
// and finally checks the names and paths of the attachments. facts gives shared firm and contact
// details: the account has a trailing space that the reference drops, and the extras count 2
// appears as "2 x Share certificates".
tq::ef::EmailFacts facts() {
  tq::ef::EmailFacts f;
  f.firmName = "Smith, Jones & Co";
  f.account = "ACC9 ";
  f.version = "Ver.4.1";
  f.number = 42;
  f.today = rt::makeDate(5, 3, 2026);
  f.totShares = 100;
  f.totSharesB = 40;
  f.extras[1] = 2;
  f.contactName = "Ann Clerk";
  f.contactTel = "0113 000 0000";
  f.contactEmail = "ann@practice.test";
  return f;
}

TEST(InstructionEmail, TheWholeTextOfAnInstruction) {
  ECORPATION_RECORD o = eft::instruction();
  o.COMPANYNAME2 = "Royal Widgets";
  o.DECLARANTNAME = "Ann Smith";
  o.DECLARANTPOSITION = "Director";
  o.OWNMEMARTS = 1;
  o.SEAL = 1;
  o.PRINTEDMA = 1;
  auto f = facts();
  f.second.found = true;
  f.second.words = "ROYAL";
  const auto e = tq::ef::composeInstructionEmail(o, eft::matrix(), tq::ef::Charges{}, f);
  // The subject and the "From" line use the account without its trailing space, joined to the
  // number as ACC9/42.
  EXPECT_EQ(e.subject, "Formation Instruction from Smith, Jones & Co (EF Ref. ACC9/42, Our ref. Job 2026/118 for Mr)");
  // The date is written day/month/year without leading zeros.
  EXPECT_EQ(e.date, "5/3/2026");
  EXPECT_EQ(e.text,
            "\r\nTo: The Brackwater Agency Ltd.\r\n\r\n"
            "From: Smith, Jones & Co (E-Corpation Ref. ACC9/42, Our Ref. Job 2026/118 for Mr)\r\n\r\n"
            "We hereby instruct you to form the company, as per details attached.\r\n\r\n"
            "Proposed name - 1st choice:   Acme Widgets Limited\r\n"
            "Proposed name - 2nd choice:  Royal Widgets Limited\r\n\r\n"
            "** Second choice: \"Royal Widgets\" contains sensitive words: ROYAL **\r\n\r\n"
            "Subscriber Shares:\r\n"
            "   Total No. Shares: 100\r\n\r\n"
            "Declarant: Ann Smith (Director)\r\n\r\n"
            "Subscriber/First Director/Secretary: Your Firm\r\n\r\n"
            "*** OWN MEM & ARTS PER ATTACHED WORD DOCUMENT ***\r\n\r\n"
            "OPTIONS:\r\n"
            "Plier Seal\r\n\r\n"
            "EXTRAS:\r\n"
            "1 x printed Memorandum & Articles of Association\r\n\r\n"
            "2 x Share certificates\r\n\r\n\r\n"
            "CONTACT DETAILS:\r\n"
            "Contact Name: Ann Clerk\r\n"
            "Contact Tel: 0113 000 0000\r\n"
            "Contact email: ann@practice.test\r\n\r\n"
            "No Special Instructions\r\n\r\n"
            "(E Corpation Software Ver.4.1)\r\n\r\n"
            "Agreement to Terms & Conditions (including money laundering regulations) - Box Ticked");
}

// Each case changes the instruction, the facts or the charges through set. It then requires every
// present string to occur in the text and every absent string not to occur. On failure the full
// text is printed with a present-string miss.
TEST(InstructionEmail, PiecesThatDependOnTheInstruction) {
  struct Case {
    const char* what;
    std::function<void(ECORPATION_RECORD&, tq::ef::EmailFacts&, tq::ef::Charges&)> set;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"no second name", [](auto&, auto&, auto&) {}, {"Proposed name - 2nd choice: -\r\n"}, {"Declarant:"}},
      {"guarantee", [](auto& o, auto&, auto&) { o.GUARANTEE = 1; },
       {"\r\n\r\n** COMPANY LIMITED BY GUARANTEE **\r\n"}, {"Subscriber Shares:"}},
      {"A and B shares", [](auto&, auto& f, auto&) { f.abShares = true; },
       {"Subscriber Shares:\r\n   Total No. \"A\" Shares: 100\r\n   Total No. \"B\" Shares: 40\r\n"}, {"Total No. Shares"}},
      {"quick entry with a declarant",
       [](auto& o, auto&, auto&) { o.QUICKFLAG = 1, o.DECLARANTNAME = "Ann Smith"; },
       {"This is a \"Quick Entry\" instruction, without all information - further details yet to be provided."},
       {"Declarant:"}},
      {"express, secretary, RTM, first name sensitive",
       [](auto& o, auto& f, auto&) {
         o.SAMEDAYFLAG = 1, o.BWA_AS_SECRETARY = 1, o.RTM_ADD1 = "Flats 1-9", o.RTM_ADD3 = "Hull";
         f.rtm = true, f.first.found = true, f.first.words = "BANK, ROYAL";
       },
       {"** RTM Company **\r\nProperty Address:\r\nFlats 1-9\r\n\r\nHull\r\n\r\n\r\n\r\n** SAME DAY FORMATION REQUEST **",
        "** BRACKWATER AS SECRETARY/COMPANY SECRETARIAL **",
        "** First choice: \"Acme Widgets\" contains sensitive words: BANK, ROYAL **"},
       {}},
      {"no authentication data, client, objects, support",
       [](auto& o, auto&, auto&) {
         // A subscriber flag of 3 names the client as subscriber, where the golden text with the
         // default flag names "Your Firm".
         o.PAD_SUPPLY = 0, o.TYPE_SUBSCRIBERFLAG = 3, o.CUSTOMOBJECTSFILE = "o.doc", o.SUPPORTDOC = 1;
       },
       {"*** NO PERSONAL AUTHENTICATION DATA SUPPLIED ***", "Subscriber/First Director/Secretary: Your Client",
        "** STANDARD MEM & ARTS, WITH OWN OBJECTS PER ATTACHED WORD DOCUMENT **",
        "*** SUPPORTING DOCUMENTATION AS PER ATTACHED WORD DOCUMENT ***"},
       {}},
      {"download, printed registers and certificate",
       [](auto& o, auto&, auto& c) { c.disk = 9, c.certificate = 4, o.PRINTEDREGISTERS = 1; },
       {"OPTIONS:\r\nCompleted registers and written resolutions - download\r\n"
        "Completed registers and written resolutions - printed copy\r\n\r\n"
        "Printed Certificate of Incorporation\r\n\r\n\r\nEXTRAS:"},
       {}},
      {"special instructions", [](auto& o, auto&, auto&) { o.INSTRUCTIONS = "Ring me.\r\nThanks"; },
       {"\r\n\r\nSpecial Instructions:\r\nRing me.\r\nThanks\r\n\r\n(E Corpation"}, {"No Special Instructions"}},
  };
  // Fresh copies per case keep one case's changes out of the next.
  for (const auto& c : cases) {
    ECORPATION_RECORD o = eft::instruction();
    auto f = facts();
    tq::ef::Charges charges;
    c.set(o, f, charges);
    const auto text = tq::ef::composeInstructionEmail(o, eft::matrix(), charges, f).text;
    for (const auto& p : c.present) EXPECT_NE(text.find(p), std::string::npos) << c.what << ": " << p << "\n" << text;
    for (const auto& p : c.absent) EXPECT_EQ(text.find(p), std::string::npos) << c.what << ": " << p;
  }
}

class Attachments : public InstructionTest {};

// The supporting document is found by its file name in the data folder's support directory, even
// though the stored name is a Windows path elsewhere. The own-objects file is used at its stored
// path. Both are renamed as account_number_(kind).doc after the three named files.
TEST_F(Attachments, DocumentsGoUnderTheReferenceAndAreFoundInTheirFolders) {
  std::filesystem::create_directories(data() + "/support");
  std::ofstream(data() + "/support/proof.doc") << "x";
  std::ofstream(data() + "/own objects.doc") << "x";
  ECORPATION_RECORD o = eft::instruction();
  o.SUPPORTDOC = 1;
  o.SUPPORTDOCFILENAME = "Z:\\shared\\proof.doc";
  o.CUSTOMOBJECTSFILE = data() + "/own objects.doc";
  std::vector<tq::ef::Attachment> out;
  std::string missing;
  ASSERT_TRUE(tq::ef::instructionAttachments(o, "ACC9", 42, {"c", "p", "k"}, out, missing));
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[3].name, "ACC9_42_(Support).doc");
  EXPECT_EQ(out[3].path, data() + "/support/proof.doc");
  EXPECT_EQ(out[4].name, "ACC9_42_(Objects).doc");
  EXPECT_EQ(out[4].path, data() + "/own objects.doc");

  // A plain instruction has neither document, so only the three attachments passed in remain. out
  // is refilled rather than appended to.
  o = eft::instruction();
  ASSERT_TRUE(tq::ef::instructionAttachments(o, "ACC9", 42, {"c", "p", "k"}, out, missing));
  EXPECT_EQ(out.size(), 3u);
}

}  // namespace
