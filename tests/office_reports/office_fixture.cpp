/*
 * Each office report test gets its own temporary root holding data, settings, temp and kept
 * folders. The settings variable, current folder and temp folder global are pointed at it, and the
 * selection and action-filter globals go back to fixed values before and after every test. The
 * print-options hook is replaced so that each PDF a report hands over is copied into kept and
 * recorded in handed, where lastText turns the newest back into text through pdftotext. The
 * company and presenter builders write through tables opened after SetUp has moved into the
 * scratch data folder. TearDown waits for started threads, then restores the folder and removes
 * the root.
 */
#include "office_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/office/office_report.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "tests/pdf/run_program.h"
#include "tests/support/thread_end.h"

namespace fs = std::filesystem;

// SetUp and TearDown both call this, and SelectedListTest calls it between table cases. Any global
// a test sets and this leaves out carries over into the next test or case.
void OfficeTest::resetGlobals() {
  tq::ALLMANAGERS = 1;
  tq::ALL_PRESENTERS = 1;
  tq::MANAGERREF = "";
  tq::PRESENTER_SELECTED = "";
  tq::PRESENTER_SELECTED_ID = 0;
  tq::ARCH = 0;
  tq::YR_MONTH = "";
  tq::PRESENTER_MSG = "For ALL presenters";
  tq::MANAGER_MSG = "For ALL managers";
  tq::PRINT_FOOTER = 0;
  tq::VERSION_FOOTER = "tessalon 9.1";
  tq::NO_DATA = 0;
  GLO::ACTIONFILTER_ANDOR = "ALL";
  GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER = "ALL Presenters, ALL Managers ";
  GLO::ACTIONFILTERDESCRIPTION = "";
  // Clears every action-filter tick, user dates one to ten included.
  for (uint8_t* f : {&GLO::ACTIONFILTER_LASTACS, &GLO::ACTIONFILTER_NEXTACS, &GLO::ACTIONFILTER_LASTAR,
                     &GLO::ACTIONFILTER_NEXTAR, &GLO::ACTIONFILTER_TODO, &GLO::ACTIONFILTER_YEAREND,
                     &GLO::ACTIONFILTER_CHDATA, &GLO::ACTIONFILTER_CSQ, &GLO::ACTIONFILTER_FILINGACTION,
                     &GLO::ACTIONFILTER_USERDATE1, &GLO::ACTIONFILTER_USERDATE2, &GLO::ACTIONFILTER_USERDATE3,
                     &GLO::ACTIONFILTER_USERDATE4, &GLO::ACTIONFILTER_USERDATE5, &GLO::ACTIONFILTER_USERDATE6,
                     &GLO::ACTIONFILTER_USERDATE7, &GLO::ACTIONFILTER_USERDATE8, &GLO::ACTIONFILTER_USERDATE9,
                     &GLO::ACTIONFILTER_USERDATE10})
    *f = 0;
  // Chained assignment zeroes each selection tick in one statement.
  tq::SELECT_CLIENTREF = tq::SELECT_CONAME = tq::SELECT_ACFILEDATE = tq::SELECT_LASTARDATE = 0;
  tq::SELECT_LASTACDATE = tq::SELECT_MOVEMENT_DATE = 0;
  tq::CANCELFLAG = "";
  tq::FROM_DATE = tq::TO_DATE = 0;
}

void OfficeTest::SetUp() {
  // Remembered so TearDown can move back out of the scratch folder before deleting it.
  previous_ = rt::currentFolder();
  // mkdtemp replaces the trailing XXXXXX in place, which is why it is given the string's own
  // buffer. A null result means no folder was made, and the assertion ends SetUp.
  std::string tmpl = (fs::temp_directory_path() / "tq-office-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  root_ = tmpl;
  fs::create_directories(root_ + "/data");
  fs::create_directories(root_ + "/settings");
  fs::create_directories(root_ + "/temp");
  fs::create_directories(root_ + "/kept");
  // The last argument 1 overwrites a value left by an earlier test.
  setenv("TESSALON_SETTINGS", (root_ + "/settings").c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(root_ + "/data"));
  rt::setHaltThrows(true);
  // Clearing here means messages() reports only what this test showed.
  rt::headless::clearMessages();
  GLO::TEMPFOLDER = root_ + "/temp";
  resetGlobals();
  tq::office::hooks().progressWindows = false;
  // Each PDF is copied to kept/<n>.pdf, where n is its index in handed, so later reports do not
  // overwrite earlier copies. Copy errors go into ec and are not checked, so the entry is recorded
  // either way.
  tq::office::hooks().printOptions = [this](const std::string& pdf, int32_t companyId, uint8_t noSave) {
    std::string kept = root_ + "/kept/" + std::to_string(handed.size()) + ".pdf";
    std::error_code ec;
    fs::copy_file(pdf, kept, fs::copy_options::overwrite_existing, ec);
    handed.push_back({kept, companyId, noSave});
  };
  // Make sure every table the reports read exists.
  rt::TableUse c(COMPANY), p(PRESENTERS);
}

void OfficeTest::TearDown() {
  // Threads started by UI tests must have ended before the globals they may still read are reset.
  expectEveryThreadEnds();
  resetGlobals();
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  // Any value of TQ_KEEP_OFFICE keeps the scratch root for inspection. Removal errors are ignored.
  if (!getenv("TQ_KEEP_OFFICE")) fs::remove_all(root_, ec);
}

std::string OfficeTest::lastText() const { return handed.empty() ? std::string() : pdfText(handed.back().pdf); }

// Joined as title ": " text, e.g. "No Report Information: There is no information...".
std::vector<std::string> OfficeTest::messages() const {
  std::vector<std::string> out;
  for (const auto& m : rt::headless::shownMessages()) out.push_back(m.title + ": " + m.text);
  return out;
}

// Defaults come from the id: id 1 gets REGNO "10000001", TQ_GUID "G1" and GUID_3RDPARTY "X1". The
// edit callback runs after them, so it can override any default, as the tests do with REGNO.
void addCompany(int32_t id, const std::string& name, const std::function<void()>& edit) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = std::to_string(10000000 + id);
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  if (edit) edit();
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

void addPresenter(int32_t id, const std::string& name, const std::string& add1, const std::string& add2,
                  const std::string& add3, const std::string& postcode) {
  rt::TableUse use(PRESENTERS);
  PRESENTERS.clear();
  PRE.ID = id;
  PRE.NAME = name;
  PRE.ADD1 = add1;
  PRE.ADD2 = add2;
  PRE.ADD3 = add3;
  PRE.POSTCODE = postcode;
  ASSERT_EQ(PRESENTERS.add(), 0) << PRESENTERS.errorText();
}

std::string pdfText(const std::string& pdf) {
  // The "-" output argument makes pdftotext write to standard output. A non-zero exit status gives
  // "", the same as no PDF.
  auto r = tqtest::runProgram({"pdftotext", "-layout", pdf, "-"});
  return r.status == 0 ? r.output : std::string();
}
