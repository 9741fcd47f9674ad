// Two workstations editing the same company: the later save is refused with
// the changed-by-another-station message and the earlier save is kept.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "company_fixture.h"
#include "dictionary/tables/company.h"
#include "main/company/company_controls.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq::coform;

int runEditingChild(const std::string& folder, const std::string& args) {
  std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "company_child").string();
  int rc = std::system((program + " " + folder + " " + args).c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST_F(CompanyFormTest, TheLaterOfTwoStationsSavingIsRefused) {
  cofixture::addCompany(1, "Shared Ltd", "01234567");
  int response = runForm(2, 1, [&](rt::ui::TestDriver& d, int w) {
    // The other station saves first, while this form is open.
    ASSERT_EQ(runEditingChild(folder(), "1 Renamed-Elsewhere"), 1);
    d.type(w, T2, "Our Auditors");
    d.press(w, OK);
    d.settle();
    std::string text = answerTitled(d, "Record Was Not Updated", rt::BUTTON_OK);
    EXPECT_NE(text.find("This record was changed by another station."), std::string::npos) << text;
    d.settle();
    ASSERT_TRUE(d.hasWindow("Combined Register"));
    EXPECT_EQ(d.read(w, NAME), "Renamed-Elsewhere");  // the other station's version is shown
    d.press(w, CANCEL);
    d.settle();
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
  });
  EXPECT_EQ(response, 2);
  rt::TableUse use(COMPANY);
  ASSERT_TRUE(cofixture::readCompany(1));
  EXPECT_EQ(COM.NAME.clip(), "Renamed-Elsewhere");
  EXPECT_TRUE(COM.T2.blank());
}

}  // namespace
