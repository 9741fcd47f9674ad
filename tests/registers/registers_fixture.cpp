/*
 * Sets up the shared surroundings for the register tests and the records they need. SetUp fixes
 * the report clock, points the sort and work files at the test root, fills the company globals,
 * turns every print switch on and sets the period; TearDown checks that every thread has ended and
 * puts the clock and switches back. Each add helper opens its table through TableUse, clears the
 * record, fills the fields and asserts that the add returned 0. Members, movements and
 * certificates are linked by "M" followed by the member number, not by the folio.
 */
#include "registers_fixture.h"

#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/cert.h"
#include "reports/engine/report_frame.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/storage/open_protocol.h"
#include "tests/support/thread_end.h"

void RegistersTest::SetUp() {
  OfficeTest::SetUp();
  // A fixed clock keeps dated text, such as the cover's printed-on line, the same on every run.
  tq::setReportClock([] { return rt::makeDate(17, 12, 2026); });
  FIL::SORT = root() + "/temp/sort.tps";
  FIL::DIRINTTP = root() + "/temp/dirinttp.tps";
  tq::COID = std::to_string(kCompany);
  tq::ARLONGCONAME = "FIXTURE HOLDINGS LIMITED";
  tq::COMP_NUMBER = "Company Reg. No. 01234567";
  tq::COMP_REG_NO = "01234567";
  // All switches start on, so each test turns off what it examines.
  allSwitches(1);
  tq::FLAG = 1;
  // M_FLAG 0 limits the members register to members in the period.
  tq::M_FLAG = 0;
  tq::FROM_DATE = day(1, 1, 2020);
  tq::TO_DATE = day(31, 12, 2020);
  // Cleared so that a flag set by one test's section 12 divider does not carry into the next test.
  tq::NO_MINUTES_FLAG = 0;
  tq::SNO = "";
}

void RegistersTest::TearDown() {
  expectEveryThreadEnds();
  tq::setReportClock({});
  // The globals live for the whole process, so the switches and flags are reset to fixed values
  // for the next test.
  allSwitches(0);
  tq::FLAG = 1;
  tq::M_FLAG = 0;
  OfficeTest::TearDown();
}

void RegistersTest::allSwitches(uint8_t on) {
  // Covers the twelve section switches plus the cover, contents, dividers, page numbers and
  // suffix.
  for (uint8_t* s : {&tq::REGISTER_PRINT_1, &tq::REGISTER_PRINT_2, &tq::REGISTER_PRINT_3, &tq::REGISTER_PRINT_4,
                     &tq::REGISTER_PRINT_5, &tq::REGISTER_PRINT_6, &tq::REGISTER_PRINT_7, &tq::REGISTER_PRINT_8,
                     &tq::REGISTER_PRINT_9, &tq::REGISTER_PRINT_10, &tq::REGISTER_PRINT_11, &tq::REGISTER_PRINT_12,
                     &tq::PRINT_COVERPAGE, &tq::PRINT_CONTENTS, &tq::PRINT_DIVIDERS, &tq::PRINT_PAGENUMBERS,
                     &tq::PRINT_SUFFIX})
    *s = on;
}

int32_t RegistersTest::day(int d, int m, int y) { return rt::makeDate(d, m, y); }

// Part files live in temp/Reports under the test root; an empty name gives the folder itself.
std::string RegistersTest::partFile(const std::string& file) const { return root() + "/temp/Reports/" + file; }

bool RegistersTest::partExists(const std::string& file) const { return std::filesystem::exists(partFile(file)); }

void addPerson(int32_t id, const std::string& title, const std::string& forenames, const std::string& surname) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = id;
  PER.TITLE = title;
  PER.FORENAMES = forenames;
  PER.SURNAME = surname;
  // FILEDAS puts the surname before the forenames.
  PER.FILEDAS = surname + " " + forenames;
  PER.ADDRESS1 = "1 High Street";
  PER.ADDRESSTOWN = "Leeds";
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
}

void addMember(int32_t id, const std::string& folio, int32_t personId, int32_t entered, int32_t ceased,
               int32_t company) {
  rt::TableUse use(MEMBERS);
  MEMBERS.clear();
  MEM.COMPANYID = company;
  MEM.PERSONID = personId;
  MEM.MEMBERID = folio;
  // This "M" plus id value is what addMovement and addCertificate store to tie their records to
  // the member.
  MEM.MEMBER_COMPANYID = "M" + std::to_string(id);
  MEM.DATE_ENTERED = entered;
  MEM.DATE_CEASED = ceased;
  ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
}

void addShareType(int32_t id, const std::string& description, int32_t company) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.COMPANYID = company;
  SHA.DESCRIPTION = description;
  ASSERT_EQ(SHARETYPES.add(), 0) << SHARETYPES.errorText();
}

void addMovement(int32_t member, int32_t shareType, int32_t date, long long shares, const std::string& number,
                 bool unregistered, int32_t company, const std::string& type, const std::string& payable) {
  // Static, so movement ids keep rising across every test in the process and are not reused.
  static int32_t next = 0;
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.MOVEMENTID = ++next;
  MOV.COMPANYID = company;
  MOV.MEMBE_COMPANYRID = "M" + std::to_string(member);
  MOV.SHARETYPEID = shareType;
  MOV.DATE = date;
  MOV.TYPE = type;
  MOV.ALLOT_TRANSFER_NUMBER = number;
  MOV.NOSHARES = rt::Decimal(shares);
  MOV.PAYABLE_PER_SHARE = rt::Decimal::fromText(payable);
  MOV.UNREGISTERED = unregistered ? 1 : 0;
  ASSERT_EQ(MOVEMENTS.add(), 0) << MOVEMENTS.errorText();
}

void addMinute(int32_t id, int32_t date, const std::string& subject, int32_t company, const std::string& narrative) {
  rt::TableUse use(MINUTES);
  MINUTES.clear();
  MIN.ID = id;
  MIN.COMPANYID = company;
  MIN.DATE = date;
  MIN.SUBJECT = subject;
  // An empty narrative falls back to the subject.
  MIN.NARRATIVE = narrative.empty() ? subject : narrative;
  ASSERT_EQ(MINUTES.add(), 0) << MINUTES.errorText();
}

void addCertificate(int32_t id, int32_t date, const std::string& type, const std::string& prefix, int32_t suffix,
                    int32_t member, long long shares, bool cancelled, const std::string& notes) {
  rt::TableUse use(CERTLOG);
  CERTLOG.clear();
  CERTLOG.ID = id;
  CERTLOG.COID = kCompany;
  CERTLOG.DATE = date;
  CERTLOG.SHARETYPEDESCRIPTION = type;
  CERTLOG.CERPREFIX = prefix;
  CERTLOG.CERTSUFFIX = suffix;
  // The certificate number joins the prefix and the suffix, so prefix "C" with suffix 12 gives
  // "C12".
  CERTLOG.CERTIFICATENUMBER = prefix + std::to_string(suffix);
  CERTLOG.MEMCOID = "M" + std::to_string(member);
  CERTLOG.NUMBERSHARES = rt::Decimal(shares);
  CERTLOG.CANCELLEDFLAG = cancelled ? 1 : 0;
  CERTLOG.NOTES = notes;
  ASSERT_EQ(CERTLOG.add(), 0) << CERTLOG.errorText();
}

// Adds one blank CERT record, which RegisterRunTest adds before its register runs.
void addCertRecord() {
  rt::TableUse use(CERT);
  CERT.clear();
  ASSERT_EQ(CERT.add(), 0);
}
