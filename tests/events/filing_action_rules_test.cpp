// The reminder rules without a window: descriptions, form screens, the
// company-type check, the password rule and the delete rules.
#include <gtest/gtest.h>

#include "main/events/filing_action_rules.h"

namespace {

using namespace tq::events;

// Every case passes the notes "notes" and no expected text contains them, so a non-blank form,
// even an unknown one like "999", never falls back to the notes. The officer kind and the
// corporate flag fill in the wording: CH04 with "Company Secretary" and corporate gives "Change of
// Corporate Company Secretarys Details". "287   " still matches, so trailing blanks are ignored,
// while "ap01" does not match.
TEST(ReminderDescription, FollowsTheFormNumberAndTheOfficer) {
  struct Case {
    const char* form;
    const char* kind;
    bool corporate;
    const char* expected;
  } cases[] = {
      {"CH04", "Company Secretary", true, "Change of Corporate Company Secretarys Details"},
      {"CH01", "Director", false, "Change of Directors Details"},
      {"AP02", "Director", true, "Appointment of Corporate Director"},
      {"AP01", "", false, "Appointment of "},  // the appointment is gone
      {"288c", "Director", false, "Change in Particulars of Director"},
      {"TM02", "Company Secretary", false, "Termination of Appointment of Company Secretary"},
      {"LL CH02", "", false, "Change of Details of a Corporate Member of an LLP"},
      {"287   ", "", false, "Change of Registered Office Address"},
      {"AD02", "", false, "Notification of single alternative inspection location (SAIL)"},
      {"999", "", false, ""},
      {"ap01", "Director", false, ""},  // whole values, letter case counts
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilingActionDescription(c.form, "notes", c.kind, c.corporate), c.expected) << c.form;
}

TEST(ReminderDescription, BlankFormShowsTheNotesOnOneLine) {
  // The leading CRLF is dropped and the inner one becomes two spaces, keeping the note on one
  // line.
  EXPECT_EQ(FilingActionDescription("", "\r\nCall the client\r\nabout fees"), "Call the client  about fees");
  std::string longNote(150, 'x');
  // A 150-character note is cut to 100 characters.
  EXPECT_EQ(FilingActionDescription("", longNote).size(), 100u);
  // reminderFormDescription also trims a leading tab from the notes.
  EXPECT_EQ(reminderFormDescription("", "\tA note"), "A note");
}

TEST(ReminderDescription, TheFormHasItsOwnWording) {
  EXPECT_EQ(reminderFormDescription("LLP287", ""),
            "Change of Registered Office Address of a Limited Liability Partnership");
  // This function has no wording for AP01 even when given an officer kind, though
  // FilingActionDescription does. "288b" with a Director does get wording here.
  EXPECT_EQ(reminderFormDescription("AP01", "", "Director"), "");
  EXPECT_EQ(reminderFormDescription("88(2)", ""), "");
  EXPECT_EQ(reminderFormDescription("288b", "", "Director"), "Termination of Appointment of Director");
}

TEST(ReminderScreens, EachFormNumberHasItsScreenAndPath) {
  struct Case {
    const char* form;
    LoadPath path;
    const char* screen;
    const char* linked;
  } cases[] = {
      {"288a", LoadPath::Officer, "Screen_288a", ""},
      {"288c", LoadPath::OfficerChange, "Screen_288c", "Screen_288c"},
      {"LLP288c", LoadPath::MemberChange, "Screen_LLP288c", "Screen_288c"},
      {"AP03", LoadPath::Officer, "Screen_DirAppoint", ""},
      {"TM02", LoadPath::Officer, "Screen_DirTerminate", ""},
      {"CH02", LoadPath::OfficerChange, "Screen_DirChange", "Screen_DirChange"},
      {"LL AP02", LoadPath::Member, "Screen_LLP_Appoint", ""},
      {"LL TM01", LoadPath::Member, "Screen_LLP_Resign", ""},
      {"LL CH01", LoadPath::MemberChange, "Screen_LLP_Chnge", "Screen_DirChange"},
      {"318", LoadPath::Company, "StatFormsSelect_Company", ""},
      {"", LoadPath::None, "", ""},
  };
  // An empty form number gives LoadPath::None and empty screen names. Only change forms carry a
  // linked screen, and "LL CH01" links to the company form's Screen_DirChange.
  for (const Case& c : cases) {
    ReminderScreen s = reminderScreen(c.form);
    EXPECT_EQ(s.path, c.path) << c.form;
    EXPECT_EQ(s.screen, c.screen) << c.form;
    EXPECT_EQ(s.linkedScreen, c.linked) << c.form;
  }
  // The all-or-just-one question is set for CH01 but not for LLP288c, although LLP288c also has a
  // linked screen.
  EXPECT_TRUE(reminderScreen("CH01").asksAllOrJustOne);
  EXPECT_FALSE(reminderScreen("LLP288c").asksAllOrJustOne);
}

TEST(ReminderCompanyType, FormFamilyMustFitTheCompanyType) {
  struct Case {
    const char* form;
    const char* type;
    bool fits;
  } cases[] = {
      {"LL AP01", "LLP", true},  {"AP01", "Private Limited", true}, {"AP01", "LLP", false},
      {"LLP288a", "Private Limited", false}, {"318", "LLP   ", false}, {"LL AR01", "LLP", true},
  };
  // An empty mismatch text means the form fits the type. "LLP   " with trailing blanks still
  // counts as an LLP, so 318 is refused for it.
  for (const Case& c : cases) EXPECT_EQ(companyTypeMismatch(c.form, c.type).empty(), c.fits) << c.form << c.type;
  // The message says which side is the LLP. An LLP given a company form is told it is an LLP. A
  // blank type given an LL form is told it is not an LLP.
  EXPECT_EQ(companyTypeMismatch("AP01", "LLP").substr(0, 30), "This company is an LLP, howeve");
  EXPECT_EQ(companyTypeMismatch("LL AP01", "").substr(0, 34), "This company is not an LLP, howeve");
}

TEST(ReminderPasswords, TheRuleFollowsFormLinkAndOwner) {
  struct Case {
    const char* form;
    const char* link;
    Owner owner;
    bool protectedCompany;
    PasswordCheck expected;
  } cases[] = {
      // A linked "288c" asks the group's passwords even in the company's own list.
      {"288c", "000123202001011200", Owner::Company, false, PasswordCheck::LinkGroup},
      {"LLP288c", "000123202001011200", Owner::Member, true, PasswordCheck::LinkGroup},
      // A linked "CH01" is not a "288c": the company's own password from a person's list.
      {"CH01", "000123202001011200", Owner::Person, true, PasswordCheck::Company},
      {"AP01", "", Owner::All, true, PasswordCheck::Company},
      {"AP01", "", Owner::All, false, PasswordCheck::None},
      {"AP01", "", Owner::Company, true, PasswordCheck::None},
      {"AP01", "", Owner::Officer, true, PasswordCheck::None},
      {"288c", "", Owner::All, true, PasswordCheck::Company},  // no link: rules 2 and 3
  };
  // The cases show the order of the rules. First, a linked 288c-family form asks the link group.
  // Otherwise, a protected company asks its own password only from the all-companies list or from
  // a person's list. An unprotected company, or the company's or an officer's own list, asks
  // nothing.
  for (const Case& c : cases)
    EXPECT_EQ(actionPasswordCheck(c.form, c.link, c.owner, c.protectedCompany), c.expected) << c.form;
  // Opening from an officer's list asks for a protected company's password, although producing
  // AP01 from that list does not.
  EXPECT_EQ(openPasswordCheck(Owner::Officer, true), PasswordCheck::Company);
  EXPECT_EQ(openPasswordCheck(Owner::Company, true), PasswordCheck::None);
}

TEST(ReminderPasswords, CompanyOrMasterPasswordOpensNeverABlankOne) {
  EXPECT_TRUE(companyPasswordAccepted("secret", "secret", ""));
  // The comparison is case-sensitive.
  EXPECT_FALSE(companyPasswordAccepted("Secret", "secret", ""));
  EXPECT_TRUE(companyPasswordAccepted("master", "secret", "master"));
  // A blank entry is refused even when the master password is blank or only spaces, so a blank
  // master can never open a company.
  EXPECT_FALSE(companyPasswordAccepted("", "secret", ""));
  EXPECT_FALSE(companyPasswordAccepted("", "secret", "  "));
  // Trailing blanks of the name are clipped before the full stop. A non-blank master password adds
  // the master-password sentence.
  EXPECT_EQ(
      companyPasswordNotes("Acme Ltd  ", ""),
      "A password has previously been created for Acme Ltd. Please enter this password below in order to proceed.");
  EXPECT_NE(companyPasswordNotes("Acme", "m").find("You may also enter the system \"Master Password\"."),
            std::string::npos);
}

TEST(ReminderDeletes, AnnualReturnsAreRefusedAndLinkedOnesAskForTheGroup) {
  // Every annual-return form is refused whatever the link. A non-blank link makes CH01 Linked, and
  // no link leaves AP01 Plain.
  for (const char* f : {"363a", "LLP363", "AR01", "LL AR01"}) EXPECT_EQ(deleteRule(f, "x"), DeleteRule::Refused);
  EXPECT_EQ(deleteRule("CH01", "000001202001011200"), DeleteRule::Linked);
  EXPECT_EQ(deleteRule("AP01", ""), DeleteRule::Plain);
  // The form number is clipped of trailing blanks before it goes into the question.
  EXPECT_EQ(deleteQuestion(DeleteRule::Linked, "CH01  "),
            "The highlighted Filing Action Reminder is for Form CH01, which may|have other associated reminders for "
            "the same person.||Are you sure you wish to delete this Filing Action Reminder|together with any "
            "associated reminders?");
  // Field 0 means AP01 asks for no date filed. 288b for a secretary asks for one, in field 2.
  EXPECT_EQ(dateFiledQuestion("AP01", "Director").field, 0);
  DateFiledQuestion q = dateFiledQuestion("288b", "Company Secretary");
  EXPECT_EQ(q.field, 2);
  EXPECT_EQ(q.question.substr(0, 62), "Enter the Date Filed for the resignation of this Company Secre");
}

TEST(ReminderOwners, OwnerTypeGivesOrderAndTitle) {
  // Owner codes map to report orders, and the empty code sorts last at 5.
  EXPECT_EQ(reportOrder(ownerOf("COM")), 1);
  EXPECT_EQ(reportOrder(ownerOf("MEM")), 4);
  EXPECT_EQ(reportOrder(ownerOf("")), 5);
  EXPECT_EQ(reminderListTitle(false, Owner::All, ""), "Filing Action Reminders (All Companies)");
  // The filtered flag decides the title even when the owner is All.
  EXPECT_EQ(reminderListTitle(true, Owner::All, ""), "Filing Action Reminders (Filtered)");
  EXPECT_EQ(reminderListTitle(false, Owner::Company, "Acme Ltd"), "Filing Actions Reminders for Company: Acme Ltd");
}

}  // namespace
