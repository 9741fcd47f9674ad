// The company form's calendar buttons and the colours of its presenter list.
#include <gtest/gtest.h>

#include "company_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/dialogs/CALPOP.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace {

using namespace tq::coform;

// The first run opens company 1 with request 2 and expects every calendar button on. The second
// opens it with request 6 and expects every one off.
TEST_F(CompanyFormTest, CalendarButtonSetsItsDateAndViewModeDisablesThem) {
  cofixture::addCompany(1, "Calendar Ltd", "00000011");
  runForm(2, 1, [](rt::ui::TestDriver& d, int w) {
    // The fixture company starts with no incorporation date, so the text read later can only have
    // come from the calendar.
    EXPECT_EQ(d.read(w, DATEINCORP), "");
    // Every date entry has its own button.
    for (const CalendarButton& c : calendarButtons()) EXPECT_TRUE(d.enabled(w, c.button)) << c.button;
    // CALPOPBUTTON belongs to DATEINCORP. Only after settle does its "Select a Date" window exist
    // for d.window to find.
    d.press(w, CALPOPBUTTON);  // beside "Date of Incorporation:"
    d.settle();
    int cal = d.window("Select a Date");
    d.press(cal, tq::CALPOP_TODAY);
    d.press(cal, tq::CALPOP_SELECT);
    d.settle();
    // The expected text is today's date passed through picture "@d06b". DATE_LAST_ACS staying
    // blank shows that the button fills only its own entry.
    EXPECT_EQ(d.read(w, DATEINCORP), rt::format(int64_t(rt::today()), "@d06b"));
    EXPECT_EQ(d.read(w, DATE_LAST_ACS), "");
    d.press(w, CANCEL);
    d.settle();
    // Cancel after a change may raise messages. Each is answered Yes so the form can close and the
    // run end.
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_YES);
  });
  runForm(6, 1, [](rt::ui::TestDriver& d, int w) {
    for (const CalendarButton& c : calendarButtons()) EXPECT_FALSE(d.enabled(w, c.button)) << c.button;
    d.press(w, CANCEL);
  });
}

TEST_F(CompanyFormTest, PresentersWithEFilingAreGreen) {
  cofixture::addPresenter(2, "Bright Filers");
  {
    // Gives presenter 2 an e-filing method. The record is read by IDKEY, changed and put back; get
    // and put must both return 0.
    rt::TableUse use(PRESENTERS);
    PRESENTERS.clear();
    PRE.ID = 2;
    ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
    PRE.EFILEMETHOD = "XM";
    ASSERT_EQ(PRESENTERS.put(), 0);
  }
  rt::TableUse a(PRESENTERS), b(MANAGER), c(DOCTYPE), e(UKCOUNTRIES), g(COMPANY);
  COMPANY.clear();
  // Builds the form without running it. Its controls are declared into win, and f.window must
  // point there before loadDropLists fills the lists.
  CompanyForm f;
  rt::ui::Window win("Combined Register");
  declareWindow(f, win);
  f.window = &win;
  loadDropLists(f);
  const rt::ui::ControlDecl* decl = win.controlDecl(PRESENTER);
  ASSERT_NE(decl, nullptr);
  // choiceColours runs parallel to choices, one entry per presenter and in the same order.
  ASSERT_EQ(decl->choices, (std::vector<std::string>{"Acme Presenters", "Bright Filers"}));
  ASSERT_EQ(decl->choiceColours.size(), 2u);
  EXPECT_EQ(decl->choiceColours[0], rt::ui::COLOUR_NONE);
  // Bright Filers, whose EFILEMETHOD is "XM", gets 0xCAFFCA. Acme Presenters, with none set, gets
  // COLOUR_NONE.
  EXPECT_EQ(decl->choiceColours[1], 0xCAFFCAu);
  // Cleared before win is destroyed at the end of scope, so the form keeps no pointer to a dead
  // window.
  f.window = nullptr;
}

}  // namespace
