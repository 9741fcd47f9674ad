// The company form's last visual rules as the headless screen holds them: the
// presenter drop list's colours, the cancelled certificate's style, the
// register lists' scroll bar that shows only with a full page, and the wait
// cursor while a list is read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "company_fixture.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/person/presenters.h"
#include "main/company/company_controls.h"
#include "runtime/core/decimal.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace {

using namespace tq::coform;
using namespace rt::ui;

constexpr Colour RED = 0x0000FF;

void enableEFiling(int32_t presenter) {
  rt::TableUse use(PRESENTERS);
  PRESENTERS.clear();
  PRE.ID = presenter;
  ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
  PRE.EFILEMETHOD = "XM";
  ASSERT_EQ(PRESENTERS.put(), 0);
}

// `n` certificates of `company` numbered from `first`; those in `cancelled` are cancelled.
void addCertificates(int32_t company, int first, int n, std::initializer_list<int> cancelled = {}) {
  rt::TableUse use(CERTLOG);
  for (int i = first; i < first + n; ++i) {
    CERTLOG.clear();
    CERTLOG.ID = i;
    CERTLOG.COID = company;
    CERTLOG.DATE = 80000 + i;
    CERTLOG.SHARETYPEDESCRIPTION = "Ordinary";
    CERTLOG.CERTIFICATENUMBER = "C" + std::to_string(i);
    CERTLOG.CERPREFIX = "C";
    CERTLOG.CERTSUFFIX = i;
    CERTLOG.NUMBERSHARES = rt::Decimal(100);
    CERTLOG.CANCELLEDFLAG = std::find(cancelled.begin(), cancelled.end(), i) != cancelled.end() ? 1 : 0;
    ASSERT_EQ(CERTLOG.add(), 0) << CERTLOG.errorText();
  }
}

TEST_F(CompanyFormTest, EFilingPresentersAreWhiteOnGreenWhenHighlighted) {
  cofixture::addPresenter(2, "Bright Filers");
  enableEFiling(2);
  cofixture::addCompany(1, "Green Filing Ltd", "00000021", "Private Company Limited by Shares", 2);
  runForm(2, 1, [](TestDriver& d, int w) {
    EXPECT_EQ(d.read(w, PRESENTER), "Bright Filers");  // found by the company's presenter
    const ControlDecl c = d.state(w).controls.at(PRESENTER).decl;
    ASSERT_EQ(c.choices, (std::vector<std::string>{"Acme Presenters", "Bright Filers"}));
    struct Case {
      size_t entry;
      Colour bg, selectedFg, selectedBg;
    } cases[] = {
        {0, COLOUR_NONE, COLOUR_NONE, COLOUR_NONE},  // no e-filing: the list's own colours
        {1, 0xCAFFCA, 0xFFFFFF, 0x008000},
    };
    ASSERT_EQ(c.choiceSelectedFg.size(), 2u);
    ASSERT_EQ(c.choiceSelectedBg.size(), 2u);
    for (const Case& k : cases) {
      EXPECT_EQ(c.choiceColours[k.entry], k.bg) << k.entry;
      EXPECT_EQ(c.choiceSelectedFg[k.entry], k.selectedFg) << k.entry;
      EXPECT_EQ(c.choiceSelectedBg[k.entry], k.selectedBg) << k.entry;
    }
    d.closeWindow(w);
  });
}

TEST_F(CompanyFormTest, CancelledCertificateIsRedAndStruckOutInItsFirstThreeColumns) {
  cofixture::addCompany(1, "Cancelled Certs Ltd", "00000022");
  addCertificates(1, 1, 2, {2});
  runForm(2, 1, [](TestDriver& d, int w) {
    d.chooseTab(w, CURRENTTAB, CERTTAB);
    auto rows = d.rows(w, LIST_CERTLOG);
    ASSERT_EQ(rows.size(), 2u);
    const Row& kept = rows[0];
    const Row& cancelled = rows[1];
    ASSERT_EQ(cancelled.cells.at(3).text, "C2");
    for (size_t i = 0; i < cancelled.cells.size(); ++i) {
      const Cell& c = cancelled.cells[i];
      EXPECT_EQ(c.font, i < 3 ? unsigned(FONT_STRIKEOUT) : 0u) << i;
      EXPECT_EQ(c.fg, RED) << i;
      EXPECT_EQ(c.selectedFg, COLOUR_NONE) << i;  // its highlighted text stays the default
      EXPECT_EQ(c.selectedBg, RED) << i;
      EXPECT_EQ(c.bg, 0xFFF1EE) << i;  // the second row's band
    }
    for (const Cell& c : kept.cells) {
      EXPECT_EQ(c.font, 0u);
      EXPECT_EQ(c.fg, COLOUR_NONE);
    }
    d.closeWindow(w);
  });
}

TEST_F(CompanyFormTest, ScrollBarShowsOnlyWithAFullPageAndReloadsShowTheWaitCursor) {
  cofixture::addCompany(1, "Few Certs Ltd", "00000023");
  cofixture::addCompany(2, "Many Certs Ltd", "00000024");
  addCertificates(1, 1, 2);
  addCertificates(2, 101, 40);
  runForm(2, 1, [](TestDriver& d, int w) {
    WindowState s = d.state(w);
    EXPECT_FALSE(s.controls.at(LIST_CERTLOG).scrollBar);
    EXPECT_FALSE(s.controls.at(BROWSE_OFFICERS).scrollBar);  // empty
    EXPECT_GT(s.busyTimes, 0);
    EXPECT_FALSE(s.busy);  // put back once read
    d.closeWindow(w);
  });
  runForm(2, 2, [](TestDriver& d, int w) {
    d.chooseTab(w, CURRENTTAB, CERTTAB);
    EXPECT_TRUE(d.state(w).controls.at(LIST_CERTLOG).scrollBar);
    // A header click reads the lists again under the wait cursor.
    int before = d.state(w).busyTimes;
    d.clickHeading(w, LIST_CERTLOG, 4);
    WindowState s = d.state(w);
    EXPECT_GT(s.busyTimes, before);
    EXPECT_FALSE(s.busy);
    EXPECT_TRUE(s.controls.at(LIST_CERTLOG).scrollBar);
    d.closeWindow(w);
  });
}

}  // namespace
