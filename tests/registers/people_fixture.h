#pragma once
// The fixture of the single registers, person reports, lists, labels and
// sheets: the print options recorded with what each copy is filed against,
// officers, outside directorships and persons with addresses, and the words
// of a PDF page with their places.
#include <string>
#include <vector>

#include <functional>

#include "registers_fixture.h"
#include "reports/registers/report_output.h"

struct Filed {
  std::string pdf;
  tq::registers::FiledAgainst against;
};

// A word of a PDF with its box in thousandths of an inch from the page's top left corner.
struct PdfWord {
  int page = 0;
  double x = 0, y = 0, right = 0, bottom = 0;
  std::string text;
};
std::vector<PdfWord> pdfWords(const std::string& pdf);
int pdfPages(const std::string& pdf);

class PeopleReportsTest : public RegistersTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::vector<Filed> filed;
  // pdftotext -layout of the last PDF filed ("" when none).
  std::string filedText() const;
};

void addAppointment(int32_t id, int32_t person, const std::string& role, int32_t appointed = 0, int32_t left = 0,
                    int32_t company = kCompany);
void addOutsideDirectorship(int32_t person, const std::string& name, int32_t from, int32_t to,
                            const std::string& comments = "");
// A person with a full address and whatever `edit` changes.
void addPersonWith(int32_t id, const std::string& title, const std::string& forenames, const std::string& surname,
                   const std::function<void()>& edit = {});
