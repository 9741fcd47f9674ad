// A second workstation: opens company ID in the company form, types NAME into
// the company name and saves. Exit code: the form's response (1 saved).
//   company_child FOLDER ID NAME
// A later run of the program on this workstation: loads the recent companies
// as the Company List does when it opens and prints them, one a line.
//   company_child FOLDER recent
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "company_fixture.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/queues/recent_company_q.h"
#include "dictionary/tables/company.h"
#include "main/company/company_controls.h"
#include "main/company/company_window.h"
#include "main/company_list/recent_companies.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[2]) == "recent") {
    cofixture::useFolder(argv[1]);
    rt::TableUse company(COMPANY), alias(ALIAS_COMPANY);
    tq::LoadRecentCompanies();
    auto& q = GLO::RECENTCOMPANYQ;
    for (size_t i = 1; q.get(i); ++i) std::printf("%s\n", q.NAME.clip().c_str());
    return 0;
  }
  if (argc < 4) return 99;
  cofixture::useFolder(argv[1]);
  int32_t id = std::atoi(argv[2]);
  rt::ui::TestDriver driver;
  std::atomic<int> response{-1};
  int thread = rt::start([&](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    if (!cofixture::readCompany(id)) return;
    tq::GLOBALREQUEST = 2;
    tq::UpdateCompany();
    response = tq::GLOBALRESPONSE;
  });
  driver.settle();
  if (!driver.hasWindow("Combined Register")) return 98;
  int w = driver.window("Combined Register");
  driver.type(w, tq::coform::NAME, argv[3]);
  driver.press(w, tq::coform::OK);
  driver.settle();
  for (const auto& m : driver.pendingMessages()) driver.answer(m.text, rt::BUTTON_NO);
  driver.settle();
  EXPECT_TRUE(threadEnds(thread));
  return response;
}
