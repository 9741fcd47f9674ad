/*
 * Gives each printed-form test its own temporary root holding data, settings, temp and kept
 * folders, and points the settings variable, the current folder and the shared folder globals
 * there. SetUp also resets the shared flags and margins. It swaps the presenter prompt and
 * print-options hooks for lambdas that count calls and record what they were handed, then loads
 * the fixture records. TearDown restores the previous current folder and the insert and cancel
 * flags, and deletes the root unless TQ_KEEP_FORMS is set. The free helpers read the recorded
 * messages and the event count. They also run pdftotext and pdfinfo, returning an empty text or -1
 * when those tools fail.
 */
#include "forms_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <regex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "tests/pdf/run_program.h"

namespace fs = std::filesystem;

// Argument order is day, month, year, matching how the tests write their dates.
int32_t date(int day, int month, int year) { return rt::makeDate(day, month, year); }

void FormsTest::SetUp() {
  previous_ = rt::currentFolder();
  // mkdtemp rewrites the XXXXXX in place, which is why the string's own buffer is passed. A null
  // result stops SetUp through the ASSERT.
  std::string tmpl = (fs::temp_directory_path() / "tq-forms-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  root_ = tmpl;
  for (const char* d : {"/data", "/settings", "/temp", "/kept"}) fs::create_directories(root_ + d);
  setenv("TESSALON_SETTINGS", (root_ + "/settings").c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(root_ + "/data"));
  rt::setHaltThrows(true);
  // Clearing here means messages() reports only what the current test showed.
  rt::headless::clearMessages();
  GLO::TEMPFOLDER = root_ + "/temp";
  tq::DATAFOLDER = root_ + "/data";
  tq::CANCELFLAG = "";
  tq::INSERTMODE = 0;
  tq::CREATE_EVENT = 1;
  tq::PRESENTER_FLAG = 1;
  // Both margins start at zero; a test that wants another margin sets it before running a form.
  tq::LEFT_MARGIN = rt::Decimal(0);
  tq::TOP_MARGIN = rt::Decimal(0);
  tq::USERLOGNAME2 = "User: Ann (ann)";
  auto& h = tq::forms2009::hooks();
  h.progressWindows = false;
  // Each call bumps prompts and zeroes both margins. It copies promptPresenterFlag into
  // PRESENTER_FLAG and sets CANCELFLAG to "Y" when promptCancels is true, else "N". Tests set
  // those fields before calling a form.
  h.presenterPrompt = [this] {
    ++prompts;
    tq::LEFT_MARGIN = rt::Decimal(0);
    tq::TOP_MARGIN = rt::Decimal(0);
    tq::PRESENTER_FLAG = promptPresenterFlag;
    tq::CANCELFLAG = promptCancels ? "Y" : "N";
  };
  // The PDF is copied to kept/<n>.pdf, where n is the number of PDFs handed so far, so the first
  // becomes 0.pdf. A copy error goes into ec and does not throw.
  h.printOptions = [this](const std::string& pdf, const tq::forms2009::PrintOptionsIds& ids) {
    std::string kept = root_ + "/kept/" + std::to_string(handed.size()) + ".pdf";
    std::error_code ec;
    fs::copy_file(pdf, kept, fs::copy_options::overwrite_existing, ec);
    handed.push_back({kept, ids});
  };
  // An ASSERT failing inside addFixture returns only from addFixture, but gtest still marks the
  // test as failed.
  addFixture();
}

void FormsTest::TearDown() {
  // Reset so a test that fails between setting insert mode and clearing it does not pass the flag
  // on.
  tq::INSERTMODE = 0;
  tq::CANCELFLAG = "";
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // Setting TQ_KEEP_FORMS leaves the folder, PDFs included, for inspection after the run.
  if (!getenv("TQ_KEEP_FORMS")) fs::remove_all(root_, ec);
}

std::vector<std::string> FormsTest::messages() const {
  std::vector<std::string> out;
  // The "title: text" shape is what the tests compare messages against.
  for (const auto& m : rt::headless::shownMessages()) out.push_back(m.title + ": " + m.text);
  return out;
}

int FormsTest::events() const {
  rt::TableUse use(EVENTS);
  return EVENTS.records();
}

void addFixture() {
  // All six tables stay in use for the whole fill, because the later records refer to IDs added
  // earlier.
  rt::TableUse c(COMPANY), p(PERSON), d(DIRECTORS), m(MEMBERS), pr(PRESENTERS), e(EVENTS);
  PRESENTERS.clear();
  PRE.ID = 7;
  PRE.NAME = "Pat Presenter & Co";
  PRE.ADD1 = "1 Filing Street";
  PRE.ADD2 = "Cardiff";
  PRE.ADD3 = "Glamorgan";
  PRE.POSTCODE = "CF14 3UZ";
  PRE.TELEPHONE = "029 2000 0000";
  PRE.DX_NUMBER = "DX 1234";
  // add returns 0 on success; any other value stops the fill.
  ASSERT_EQ(PRESENTERS.add(), 0);
  COMPANY.clear();
  COM.COMPANYID = 1;
  COM.NAME = "ACME WIDGETS LIMITED";
  COM.REGNO = "01234567";
  COM.PRESENTER_ID = 7;
  COM.TQ_GUID = "G1";
  COM.GUID_3RDPARTY = "X1";
  ASSERT_EQ(COMPANY.add(), 0);
  // Clearing the buffer keeps company 1's presenter 7 from carrying into the LLP, so company 2 has
  // no presenter of its own.
  COMPANY.clear();
  COM.COMPANYID = 2;
  COM.NAME = "ACME LLP";
  COM.REGNO = "OC123456";
  COM.TYPECOMPANY = "LLP";
  COM.TQ_GUID = "G2";
  COM.GUID_3RDPARTY = "X2";
  ASSERT_EQ(COMPANY.add(), 0);
  PERSON.clear();
  PER.PERSONID = 20;
  PER.TITLE = "Mr";
  PER.FORENAMES = "John";
  PER.SURNAME = "Smith";
  PER.PREVIOUS_NAME = "Smyth";
  PER.NATIONAILTY = "British";
  PER.BUSINESS_OCCUPATION = "Engineer";
  PER.DATE_BIRTH = date(21, 3, 1970);
  PER.ADDRESS1 = "2 Home Road";
  PER.ADDRESSTOWN = "Bristol";
  PER.ADDRESSPOSTCODE = "BS1 4DJ";
  PER.ADDRESSCOUNTRY = "England";
  ASSERT_EQ(PERSON.add(), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = 10;
  DIR.COMPANYID = 1;
  DIR.PERSONID = 20;
  DIR.DIRECTORFLAG = "Director";
  DIR.DATE_APPOINTED = date(4, 10, 2009);
  DIR.SERVICEADDRESSOPTION = 2;
  ASSERT_EQ(DIRECTORS.add(), 0);
  // Only the ID and flag change, so appointment 11 shares company 1, person 20, the appointment
  // date and service option 2 with appointment 10.
  DIR.DIRECTORID = 11;
  DIR.DIRECTORFLAG = "Company Secretary";
  ASSERT_EQ(DIRECTORS.add(), 0);
  PERSON.clear();
  PER.PERSONID = 30;
  PER.SURNAME = "Widget Holdings GmbH";
  PER.CORPORATE_INDICATOR = 1;
  PER.CORPORATEEEA = 1;
  PER.CORPORATEPLACEOFREGISTRATION = "Handelsregister Berlin";
  PER.CORPORATEREGNO = "HRB 12345";
  PER.CORPORATELEGALFORM = "GmbH";
  PER.CORPORATELAWGOVERNED = "German law";
  PER.ADDRESS1 = "Unter den Linden 1";
  PER.ADDRESSTOWN = "Berlin";
  PER.ADDRESSPOSTCODE = "10117";
  PER.ADDRESSCOUNTRY = "Germany";
  ASSERT_EQ(PERSON.add(), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = 12;
  DIR.COMPANYID = 1;
  DIR.PERSONID = 30;
  DIR.DIRECTORFLAG = "Director";
  DIR.DATE_APPOINTED = date(5, 11, 2010);
  ASSERT_EQ(DIRECTORS.add(), 0);
  MEMBERS.clear();
  MEM.COMPANYID = 2;
  MEM.PERSONID = 30;
  MEM.MEMBER_COMPANYID = "C1";
  MEM.MEMBERID = "2";
  MEM.DATE_ENTERED = date(6, 12, 2010);
  ASSERT_EQ(MEMBERS.add(), 0);
  // This row repeats the one above with the member ID in lower case, a new member number and the
  // designation set. Its entry date carries over from the buffer.
  MEM.MEMBER_COMPANYID = "c1";
  MEM.MEMBERID = "3";
  MEM.LLP_DESIGNATEDMEMBER = 1;
  ASSERT_EQ(MEMBERS.add(), 0);
  // Cleared first, so member M1 takes none of the corporate member's fields apart from those set
  // below.
  MEMBERS.clear();
  MEM.COMPANYID = 2;
  MEM.PERSONID = 20;
  MEM.MEMBER_COMPANYID = "M1";
  MEM.MEMBERID = "1";
  MEM.DATE_ENTERED = date(1, 2, 2010);
  MEM.LLP_DESIGNATEDMEMBER = 1;
  MEM.SERVICEADDRESSOPTION = 1;
  ASSERT_EQ(MEMBERS.add(), 0);
}

std::string pdfText(const std::string& pdf) {
  // -layout keeps the page's columns, so boxed characters come out separated by blanks, and "-"
  // sends the text to standard output. A failed run gives an empty string, so every later search
  // fails.
  auto r = tqtest::runProgram({"pdftotext", "-layout", pdf, "-"});
  return r.status == 0 ? r.output : std::string();
}

int pdfPages(const std::string& pdf) {
  auto r = tqtest::runProgram({"pdfinfo", pdf});
  std::smatch m;
  // -1 marks either a failed pdfinfo run or output with no "Pages:" line.
  if (r.status != 0 || !std::regex_search(r.output, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
  return std::stoi(m[1]);
}
