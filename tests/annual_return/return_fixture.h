#pragma once
// A scratch data folder for the annual return: company 7 with its presenter,
// the temporary folder with the work tables and files named, and small
// builders for people, officers, share classes, members and movements.
#include <string>
#include <vector>

#include "companyforms_fixture.h"

class ReturnTest : public CompanyFormsTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string temp;

  static int32_t day(int d, int m, int y);
  // A person with a full address (three lines) unless told otherwise.
  static void person(int id, const std::string& surname, const std::string& forenames, int32_t born = 0,
                     const std::string& add1 = "1 Mill Lane", const std::string& town = "York",
                     const std::string& postcode = "YO1 1AA");
  static void officer(int id, int personId, const std::string& flag, int32_t appointed, int32_t left = 0,
                      int companyId = 7);
  static void shareClass(int id, const std::string& description, const std::string& nominal,
                         const std::string& currency = "", int companyId = 7);
  // Member of company 7 with folio `folio` (link "<folio>C7").
  static void member(const std::string& folio, int personId, int32_t entered = 0, int32_t ceased = 0);
  static void movement(int id, const std::string& folio, int typeId, int32_t date, long long shares,
                       const std::string& kind = "Allotment", int unregistered = 0);
  // The rows of a comma-separated work file, fields joined by "|".
  static std::vector<std::string> rowsOf(const std::string& file);
};

// The words of a PDF's text (pdftotext) and its page count (pdfinfo).
std::string pdfText(const std::string& pdf);
int pdfPages(const std::string& pdf);
