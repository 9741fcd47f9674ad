/*
 * Reports call a print-options hook, and PeopleReportsTest points that hook at code which copies
 * each PDF into root()/kept and records the copy in filed with what it is filed against. Copies
 * are numbered by how many were filed before (filed0.pdf, filed1.pdf…), so a later report cannot
 * overwrite an earlier one. TearDown first expects every report thread to have ended, then clears
 * the hook before the base teardown. pdfWords and pdfPages run the pdftotext and qpdf programs on
 * a PDF. The add helpers each write one row to DIRECTORS, OTHERDIRECTORSHIPS or PERSON and fail
 * the test when add returns non-zero.
 */
#include "people_fixture.h"

#include <filesystem>
#include <regex>
#include <sstream>

#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "runtime/storage/open_protocol.h"
#include "tests/pdf/run_program.h"
#include "tests/support/thread_end.h"

namespace fs = std::filesystem;

void PeopleReportsTest::SetUp() {
  RegistersTest::SetUp();
  // The index is read before push_back, so the first copy is filed0.pdf and filed[n].pdf names
  // kept/filed<n>.pdf.
  tq::registers::printOptionsHook() = [this](const std::string& pdf, const tq::registers::FiledAgainst& a) {
    std::string kept = root() + "/kept/filed" + std::to_string(filed.size()) + ".pdf";
    std::error_code ec;
    fs::copy_file(pdf, kept, fs::copy_options::overwrite_existing, ec);
    filed.push_back({kept, a});
  };
}

void PeopleReportsTest::TearDown() {
  expectEveryThreadEnds();
  // The hook captures this, so it is cleared before the fixture goes away, and no later report can
  // write into a dead filed vector.
  tq::registers::printOptionsHook() = nullptr;
  RegistersTest::TearDown();
}

// Gives the text of the most recent copy only, or an empty string before anything is filed.
std::string PeopleReportsTest::filedText() const { return filed.empty() ? std::string() : pdfText(filed.back().pdf); }

std::vector<PdfWord> pdfWords(const std::string& pdf) {
  std::vector<PdfWord> out;
  // pdftotext -bbox prints one element per word with its box in points, and each "<page " element
  // raises the page count, so the first page is 1.
  auto r = tqtest::runProgram({"pdftotext", "-bbox", pdf, "-"});
  static const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  int page = 0;
  std::istringstream lines(r.output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("<page ") != std::string::npos) ++page;
    std::smatch m;
    if (std::regex_search(line, m, word)) {
      // Points become thousandths of an inch: 72 pt × 1000 / 72 = 1000, one inch.
      auto th = [&](int i) { return std::stod(m[i].str()) * 1000.0 / 72.0; };
      out.push_back({page, th(1), th(2), th(3), th(4), m[5].str()});
    }
  }
  return out;
}

int pdfPages(const std::string& pdf) {
  auto r = tqtest::runProgram({"qpdf", "--show-npages", pdf});
  // A non-zero exit from qpdf gives 0 pages rather than parsing its output.
  return r.status == 0 ? std::stoi(r.output) : 0;
}

void addAppointment(int32_t id, int32_t person, const std::string& role, int32_t appointed, int32_t left,
                    int32_t company) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = company;
  DIR.PERSONID = person;
  DIR.DIRECTORFLAG = role;
  // FILEDAS is built from the person id, so two appointments of the same person share one filed-as
  // name.
  DIR.FILEDAS = "Officer " + std::to_string(person);
  DIR.DATE_APPOINTED = appointed;
  DIR.DATE_LEFT = left;
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

void addOutsideDirectorship(int32_t person, const std::string& name, int32_t from, int32_t to,
                            const std::string& comments) {
  rt::TableUse use(OTHERDIRECTORSHIPS);
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = person;
  OTH.COMPANY_NAME = name;
  OTH.FROM_DATE = from;
  OTH.TO_DATE = to;
  OTH.COMMENTS = comments;
  ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
}

void addPersonWith(int32_t id, const std::string& title, const std::string& forenames, const std::string& surname,
                   const std::function<void()>& edit) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = id;
  PER.TITLE = title;
  PER.FORENAMES = forenames;
  PER.SURNAME = surname;
  // Persons are filed as "surname forenames", e.g. "Ash Adam".
  PER.FILEDAS = surname + " " + forenames;
  PER.ADDRESS1 = "1 High Street";
  PER.ADDRESSTOWN = "Leeds";
  PER.ADDRESSPOSTCODE = "LS1 1AA";
  // edit runs after every default is set, so it can override any field before the row is added.
  if (edit) edit();
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
}
