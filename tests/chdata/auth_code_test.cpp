// The company authentication code: what the window allows for a typed code,
// Cancel, and the signatory proposed for the notification.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/chdata/auth_code_controls.h"
#include "main/chdata/auth_code_rules.h"
#include "main/chdata/auth_code_window.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;
using namespace tq::chdata;

// Each row passes a typed code and its stored registered flag to authCodeState. The code comes
// back upper-cased, so "abc123" gives "ABC123", and it is cut at a refused character, so "AB-123"
// keeps "AB" and sets refused. Print and the registered tick are enabled only at six characters,
// and a registered flag given with a short code is not kept.
TEST(AuthCode, TypedCodes) {
  const std::string tooShort = "*** Code must be 6 characters in length ***";
  const std::string unregistered =
      "*** Cannot use Electronic Filing until code has been registered by Companies House ***";
  struct {
    const char* typed;
    bool registered;
    const char* code;
    std::string status;
    bool print, tick, keptRegistered, refused;
  } cases[] = {
      {"", false, "", "", false, false, false, false},
      {"ABC12", true, "ABC12", tooShort, false, false, false, false},
      {"ABC123", false, "ABC123", unregistered, true, true, false, false},
      {"ABC123", true, "ABC123", "", true, true, true, false},
      {"abc123", true, "ABC123", "", true, true, true, false},
      {"AB-123", true, "AB", tooShort, false, false, false, true},
  };
  for (auto& c : cases) {
    const AuthCodeState s = authCodeState(c.typed, c.registered);
    EXPECT_EQ(s.code, c.code) << c.typed;
    EXPECT_EQ(s.status, c.status) << c.typed;
    EXPECT_EQ(s.printEnabled, c.print) << c.typed;
    EXPECT_EQ(s.registeredEnabled, c.tick) << c.typed;
    EXPECT_EQ(s.registered, c.keptRegistered) << c.typed;
    EXPECT_EQ(s.refused, c.refused) << c.typed;
  }
}

class AuthCodeTest : public ChCheckTest {};

// An empty name comes back before any officer exists. The name is given first name then surname.
// The director is never proposed, and the secretary with a leaving date is passed over although
// that date is thirty days ahead. Adding Bob Brown after Amy Adams makes him the proposal, so the
// last serving secretary added wins.
TEST_F(AuthCodeTest, TheSignatoryIsTheLastServingSecretaryInFiledAsOrder) {
  EXPECT_EQ(proposedSignatory(7), "");
  addOfficer(21, 11, "Adams", "Amy", "Company Secretary");
  addOfficer(22, 12, "Zed", "Zoe", "Company Secretary", 0, rt::today() + 30);  // leaving, even in the future
  addOfficer(23, 13, "Young", "Yan", "Director");
  EXPECT_EQ(proposedSignatory(7), "Amy Adams");
  addOfficer(24, 14, "Brown", "Bob", "Company Secretary");
  EXPECT_EQ(proposedSignatory(7), "Bob Brown");
}

TEST_F(AuthCodeTest, CancelPutsBackTheCodeAndOkKeepsTheEdit) {
  // Each session opens the window for company 7 on its own thread and lets the script work the
  // window. It returns the code and accepted flag read from the company record once the window has
  // closed. registered starts at -1 so that a thread which never reaches its last step cannot pass
  // for a saved 0 or 1.
  auto session = [&](const std::function<void(rt::ui::TestDriver&, int)>& script) {
    rt::ui::TestDriver d;
    std::string code;
    int16_t registered = -1;
    int t = rt::start([&](const rt::ThreadParameters&) {
      rt::TableUse use(COMPANY);
      COMPANY.clear();
      COM.COMPANYID = 7;
      ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
      CompanyAuthCode(0);
      code = COM.EF_TAG.clip();
      registered = COM.EF_TAG_ACCEPTED;
    });
    // Settling first lets the thread open the window before the script looks it up by title.
    d.settle();
    script(d, d.window("Company Authentication Code"));
    d.settle();
    EXPECT_TRUE(threadEnds(t));
    return std::make_pair(code, registered);
  };
  auto edited = session([](rt::ui::TestDriver& d, int w) {
    d.type(w, CAC_CODE, "XY12");
    EXPECT_EQ(d.read(w, CAC_STATUS), "*** Code must be 6 characters in length ***");
    EXPECT_FALSE(d.enabled(w, CAC_PRINT));
    // Six characters are enough to enable Print, yet Cancel below still drops the edit.
    d.type(w, CAC_CODE, "XY1234");
    EXPECT_TRUE(d.enabled(w, CAC_PRINT));
    d.press(w, CAC_CANCEL);
  });
  // The company's stored code "AB12CD", accepted, comes back unchanged after Cancel, although a
  // valid six-character code had been typed.
  EXPECT_EQ(edited, std::make_pair(std::string("AB12CD"), int16_t(1)));
  edited = session([](rt::ui::TestDriver& d, int w) {
    d.type(w, CAC_CODE, "XY12");
    d.press(w, CAC_OK);
  });
  EXPECT_EQ(edited, std::make_pair(std::string("XY12"), int16_t(0))) << "a short code cannot stay registered";
}

}  // namespace
