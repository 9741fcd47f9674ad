// The window that offers to take a new company's details from Companies House.
#include <gtest/gtest.h>

#include <functional>

#include "data_folder.h"
#include "dictionary/tables/company.h"
#include "main/chdata/import_company_window.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::chdata;
using rt::ui::TestDriver;

// Runs ImportCHCompany against a cleared company buffer on a thread of its own, hands the window
// to the script, and returns the registration number left in COM with the function's result; -1
// remains only if the thread never assigns it.
std::pair<std::string, int> runImport(const std::function<void(TestDriver&, int)>& script) {
  TestDriver d;
  std::string regNo;
  int upper = -1;
  // The import waits on its window, so it runs off this thread while d drives the controls here.
  int t = rt::start([&](const rt::ThreadParameters&) {
    COM = {};
    upper = ImportCHCompany();
    regNo = COM.REGNO.clip();
  });
  d.settle();
  script(d, d.window("Import data from Companies House"));
  d.settle();
  // threadEnds confirms that the script's button closed the window and let ImportCHCompany return.
  EXPECT_TRUE(threadEnds(t));
  return {regNo, upper};
}

class ImportCompany : public ::testing::Test {
  TempDataFolder folder_;
};

TEST_F(ImportCompany, TheNumberIsKeptOnlyForAnImport) {
  auto typed = [](const char* number, bool upper, int button) {
    return [=](TestDriver& d, int w) {
      d.type(w, ICC_REGNO, number);
      d.check(w, ICC_UPPERCASE, upper);
      d.press(w, button);
    };
  };
  // The result follows the uppercase box (1 ticked, 0 not), but the number survives only when
  // Import is pressed with one typed; Manual empties it.
  EXPECT_EQ(runImport(typed("01234567", true, ICC_IMPORT)), std::make_pair(std::string("01234567"), 1));
  EXPECT_EQ(runImport(typed("01234567", true, ICC_MANUAL)), std::make_pair(std::string(""), 1));
  EXPECT_EQ(runImport(typed("", false, ICC_IMPORT)), std::make_pair(std::string(""), 0));
}

}  // namespace
