#pragma once
// The page layouts of the company lists: "by presenter" (sections per
// presenter, the ® and © marks and their legend) and "in order" (columns B1
// to B4 of the client reference, last accounts, last return and year-end
// lists). The bands print the values held in `page` and `row`.
#include <string>

#include "runtime/report/report.h"

namespace tq::office {

enum class ListLayout { ByPresenter, ClientRef, LastAccounts, LastReturn, YearEnd };

struct CompanyListPage {
  std::string title, presenterMsg, managerMsg, hiddenNote, footerText, versionFooter;
};

struct CompanyListRow {
  std::string presenterName;  // section heading
  std::string regOfficeTick, sealTick, dormantTick, bankLetter;
  std::string name, regNo, clientRef, yearEnd;
  int32_t lastAccounts = 0, lastReturn = 0, nextAccounts = 0;
};

class CompanyListLayout {
 public:
  // `hiddenList`: the "Registration No." heading stands in each section's heading.
  CompanyListLayout(ListLayout kind, bool hiddenList);
  CompanyListLayout(const CompanyListLayout&) = delete;
  CompanyListLayout& operator=(const CompanyListLayout&) = delete;

  rt::report::Report report;
  rt::report::Band detail{rt::report::BandKind::Detail};
  rt::report::Band section{rt::report::BandKind::Detail};     // presenter heading
  rt::report::Band sectionEnd{rt::report::BandKind::Detail};  // the gap after a section
  CompanyListPage page;
  CompanyListRow row;

 private:
  void byPresenter(bool hiddenList);
  void inOrder(ListLayout kind);
};

}  // namespace tq::office
