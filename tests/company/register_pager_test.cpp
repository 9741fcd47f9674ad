// The register lists' pages: read a page at a time along the key of the sort
// column, limited to the company, forward and back, both directions, counted
// through the list's filter; and the form's officers list showing one page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "company_fixture.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/register_views.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/keys.h"

namespace {

using namespace tq::coform;
using tq::BROWSEBARS;
using tq::FLAG;
using tq::M_FLAG;
using tq::M_TEMPDATE;
using tq::TEMPDATE;

std::string surnameOf(int i) {
  char s[16];
  std::snprintf(s, sizeof s, "S%03d", i);
  return s;
}

// Officers of company `companyId`: `n` surnames S000.. (directorIds from
// `firstId`), every third a secretary, and `same` more who share one name.
void seedOfficers(int32_t companyId, int32_t firstId, int n, int same = 0, const std::string& sameName = "S100") {
  rt::Transaction tx({&DIRECTORS, &PERSON}, 5);
  int id = firstId;
  auto add = [&](const std::string& surname, const std::string& flag) {
    PERSON.clear();
    PER.PERSONID = id;
    PER.SURNAME = surname;
    PER.FORENAMES = "Ann";
    ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    DIR.COMPANYID = companyId;
    DIR.PERSONID = id;
    DIR.FILEDAS = surname;
    DIR.DIRECTORFLAG = flag;
    DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2010);
    DIR.DATE_APP_FILED = rt::makeDate(1, 1, 2010);
    ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
    ++id;
  };
  for (int i = 0; i < n; ++i) add(surnameOf(i), i % 3 == 2 ? "Secretary" : "Director");
  for (int i = 0; i < same; ++i) add(sameName, "Director");
  ASSERT_EQ(tx.commit(), 0);
}

std::vector<std::string> surnames(const RegisterPager& p) {
  std::vector<std::string> out;
  for (const auto& r : p.rows()) out.push_back(r.row.cells.at(1).text);
  return out;
}

std::vector<long long> ids(const RegisterPager& p) {
  std::vector<long long> out;
  for (const auto& r : p.rows()) out.push_back(r.row.key);
  return out;
}

// Pages down from the top (or up from the bottom) and collects the records
// each move added, in list order: a record read twice shows up twice.
std::vector<long long> walkPages(RegisterPager& p, bool down) {
  std::vector<long long> out = ids(p);
  int k = down ? p.top() : p.bottom();
  out = ids(p);
  if (!down) std::reverse(out.begin(), out.end());
  for (int guard = 0; guard < 1000 && (k = down ? p.pageDown() : p.pageUp()) > 0; ++guard) {
    std::vector<long long> page = ids(p);
    if (down)
      out.insert(out.end(), page.end() - k, page.end());
    else
      out.insert(out.end(), page.rend() - k, page.rend());
  }
  if (!down) std::reverse(out.begin(), out.end());
  return out;
}

class RegisterPagerTest : public CompanyFormTest {
 protected:
  void SetUp() override {
    CompanyFormTest::SetUp();
    TEMPDATE = M_TEMPDATE = rt::makeDate(1, 6, 2020);
    FLAG = M_FLAG = 1;
    BROWSEBARS = 0;
  }
};

TEST_F(RegisterPagerTest, OfficersPageThroughTheCompanyOnlyBothWaysAndBothDirections) {
  rt::TableUse d(DIRECTORS), p(PERSON);
  seedOfficers(1, 1, 20);          // names that fall among company 2's
  seedOfficers(2, 1000, 300, 12, "S120");  // 312 officers, 13 "S120" across a page edge
  seedOfficers(3, 5000, 20);
  CompanyForm f;
  COM.COMPANYID = 2;
  RegisterPager& pager = f.officers.pager;
  pager.setView(registerView(f, f.officers));
  pager.setLines(25);

  // Forward: every officer of company 2 once, in "Filed As" order, and the
  // same page read back upwards.
  std::vector<long long> forward = walkPages(pager, true);
  ASSERT_EQ(forward.size(), 312u);
  for (long long id : forward) EXPECT_TRUE(id >= 1000 && id < 1312) << id;
  pager.top();
  EXPECT_EQ(surnames(pager).front(), "S000");
  EXPECT_EQ(pager.rows().size(), 25u);
  EXPECT_EQ(walkPages(pager, false), forward);
  pager.bottom();
  EXPECT_EQ(surnames(pager).back(), "S299");
  EXPECT_EQ(pager.highlight(), 24);
  EXPECT_EQ(pager.lineDown(), 0);  // nothing after the company's last officer
  pager.top();
  EXPECT_EQ(pager.lineUp(), 0);

  // Lines: the selection moves inside the page, then the page moves one row.
  pager.setHighlight(24);
  EXPECT_EQ(pager.lineDown(), 1);
  EXPECT_EQ(surnames(pager).front(), "S001");
  EXPECT_EQ(pager.highlighted()->row.cells[1].text, "S025");
  EXPECT_EQ(pager.lineUp(), 0);
  pager.setHighlight(0);
  EXPECT_EQ(pager.lineUp(), 1);
  EXPECT_EQ(surnames(pager).front(), "S000");

  // Descending: the same officers in the reverse order.
  pager.setDescending(true);
  std::vector<long long> backward = walkPages(pager, true);
  EXPECT_EQ(backward, std::vector<long long>(forward.rbegin(), forward.rend()));
  EXPECT_EQ(walkPages(pager, false), backward);
  pager.top();
  EXPECT_EQ(surnames(pager).front(), "S299");
  pager.bottom();
  EXPECT_EQ(surnames(pager).back(), "S000");
}

TEST_F(RegisterPagerTest, LocateCountsAndFilterFollowTheAsAtDate) {
  rt::TableUse d(DIRECTORS), p(PERSON);
  seedOfficers(2, 1, 60);
  seedOfficers(7, 500, 5);
  // One officer of company 2 left before the as-at date, one is appointed after it.
  DIRECTORS.clear();
  DIR.DIRECTORID = 10;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  DIR.DATE_LEFT = rt::makeDate(1, 1, 2015);
  ASSERT_EQ(DIRECTORS.put(), 0);
  DIR.DIRECTORID = 11;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2021);
  ASSERT_EQ(DIRECTORS.put(), 0);
  int64_t position = DIRECTORS.recordNumber();

  CompanyForm f;
  COM.COMPANYID = 2;
  RegisterPager& pager = f.officers.pager;
  pager.setView(registerView(f, f.officers));
  pager.setLines(10);
  ASSERT_TRUE(countRegister(f, f.officers));
  EXPECT_EQ(f.totDirectors, 40);  // every third of 60 is a secretary
  EXPECT_EQ(f.totSecs, 20);

  // The page is read around a record and highlights it; it stays full.
  pager.locate(position);
  ASSERT_NE(pager.highlighted(), nullptr);
  EXPECT_EQ(pager.highlighted()->row.key, 11);
  EXPECT_EQ(pager.rows().size(), 10u);
  // Not in office on the as-at date: red text, white when selected.
  EXPECT_EQ(pager.highlighted()->row.cells[1].fg, 0x0000FFu);
  ASSERT_TRUE(pager.select());
  EXPECT_EQ(DIR.DIRECTORID, 11);

  // "Include all" unticked: only the officers in office are listed and counted.
  FLAG = 0;
  pager.setView(registerView(f, f.officers));
  ASSERT_TRUE(countRegister(f, f.officers));
  EXPECT_EQ(f.totDirectors + f.totSecs, 58);
  pager.locate(position);  // no longer in the view: the top instead
  EXPECT_EQ(surnames(pager).front(), "S000");
  std::vector<long long> all = walkPages(pager, true);
  EXPECT_EQ(all.size(), 58u);
  EXPECT_EQ(std::count(all.begin(), all.end(), 10), 0);

  // Bands on the page's even rows, none with coloured bars switched off.
  std::vector<rt::ui::Row> rows = pager.shownRows();
  applyBands(f, f.officers, rows);
  EXPECT_EQ(rows[1].cells[1].bg, 0xFFF1EEu);
  EXPECT_EQ(rows[0].cells[1].bg, rt::ui::COLOUR_NONE);
}

TEST_F(RegisterPagerTest, MembersByFolioAndDocumentsByNameKeepToTheCompany) {
  rt::TableUse m(MEMBERS), p(PERSON), doc(DOCUMENT), mv(MOVEMENTS);
  {
    rt::Transaction tx({&MEMBERS, &PERSON, &DOCUMENT}, 5);
    for (int c : {4, 5, 6})
      for (int i = 0; i < 40; ++i) {
        MEMBERS.clear();
        MEM.COMPANYID = c;
        MEM.PERSONID = 0;
        char folio[8];
        std::snprintf(folio, sizeof folio, "F%03d", i);
        MEM.MEMBERID = folio;
        MEM.MEMBER_COMPANYID = std::string(folio) + "-" + std::to_string(c);
        MEM.FILEDAS = surnameOf(100 - i);
        MEM.DATE_ENTERED = rt::makeDate(1, 1, 2010);
        ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
      }
    int number = 1;
    for (const char* name : {"Beta", "Beta Ltd", "BETA LTD", "Beta Ltd Two", "Gamma"})
      for (int i = 0; i < 12; ++i) {
        DOCUMENT.clear();
        DOC.CONAME = name;
        DOC.DOCUMENTNUMBER = rt::Decimal(number++);
        DOC.DATE = rt::makeDate(1, 1 + i % 12, 2015);
        DOC.DESCRIPTION_SHORT = "Doc " + std::to_string(i);
        ASSERT_EQ(DOCUMENT.add(), 0) << DOCUMENT.errorText();
      }
    ASSERT_EQ(tx.commit(), 0);
  }
  CompanyForm f;
  COM.COMPANYID = 5;
  COM.NAME = "Beta Ltd";
  f.members.sortColumn = 3;  // "Folio"
  RegisterPager& members = f.members.pager;
  members.setView(registerView(f, f.members));
  members.setLines(15);
  std::vector<long long> seen = walkPages(members, true);
  EXPECT_EQ(seen.size(), 40u);
  members.top();
  EXPECT_EQ(members.rows().front().row.cells.at(2).text, "F000");
  members.setDescending(true);
  members.top();
  EXPECT_EQ(members.rows().front().row.cells.at(2).text, "F039");
  ASSERT_TRUE(members.select());
  EXPECT_EQ(MEM.COMPANYID, 5);
  ASSERT_TRUE(countRegister(f, f.members));
  EXPECT_EQ(f.totMembers, 40);

  // Documents by date and by description: the company's name in any case,
  // never a neighbouring name; read from either end.
  for (int column : {1, 2}) {
    f.documents.sortColumn = column;
    RegisterPager& docs = f.documents.pager;
    docs.setDescending(false);
    docs.setView(registerView(f, f.documents));
    docs.setLines(7);
    EXPECT_EQ(walkPages(docs, true).size(), 24u) << column;
    EXPECT_EQ(walkPages(docs, false).size(), 24u) << column;
    docs.bottom();
    ASSERT_TRUE(docs.select());
    EXPECT_TRUE(rt::upper(DOC.CONAME.clip()) == "BETA LTD") << DOC.CONAME.clip();
    ASSERT_TRUE(countRegister(f, f.documents));
    EXPECT_EQ(f.totDocs, 24);
  }
}

TEST_F(CompanyFormTest, OfficersTabShowsOnePageAndScrollsAndSortsIt) {
  {
    rt::TableUse d(DIRECTORS), p(PERSON);
    seedOfficers(1, 1, 5);
    seedOfficers(2, 100, 120);
  }
  cofixture::addCompany(1, "Other Ltd", "00000001");
  cofixture::addCompany(2, "Many Officers Ltd", "00000002");
  runForm(2, 2, [](rt::ui::TestDriver& d, int w) {
    auto rows = d.rows(w, BROWSE_OFFICERS);
    ASSERT_GT(rows.size(), 5u);
    ASSERT_LT(rows.size(), 120u);  // one page, not the company's all
    size_t page = rows.size();
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 1, 2), "S000");
    EXPECT_EQ(d.read(w, TOT_DIRECTORS), "80");
    EXPECT_EQ(d.read(w, TOT_SECS), "40");
    d.scroll(w, BROWSE_OFFICERS, rt::EVENT_PAGEDOWN);
    d.settle();
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 1, 2), surnameOf(int(page)));
    d.scroll(w, BROWSE_OFFICERS, rt::EVENT_SCROLLBOTTOM);
    d.settle();
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, int(page), 2), "S119");
    EXPECT_EQ(d.selectedRow(w, BROWSE_OFFICERS), int(page));
    d.clickHeading(w, BROWSE_OFFICERS, 2);  // "Surname": descending, around the selection
    d.settle();
    EXPECT_EQ(d.heading(w, BROWSE_OFFICERS, 2), "\xC2\xABSurname");
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 1, 2), "S119");
    d.scroll(w, BROWSE_OFFICERS, rt::EVENT_SCROLLTOP);
    d.settle();
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 1, 2), "S119");
    d.scroll(w, BROWSE_OFFICERS, rt::EVENT_SCROLLBOTTOM);
    d.settle();
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, int(page), 2), "S000");
    d.press(w, CANCEL);
  });
}

}  // namespace

namespace {

TEST_F(CompanyFormTest, RecordFormsAddOpenAndDeleteThroughTheOfficersPage) {
  {
    rt::TableUse d(DIRECTORS), p(PERSON);
    seedOfficers(2, 100, 120);
  }
  cofixture::addCompany(2, "Many Officers Ltd", "00000002");
  // The officer form: inserts "S0605" for the company it was handed, deletes
  // the record it was given, and on a change asks once for the next record.
  std::vector<int32_t> opened;
  tq::registerProcedure("UpdateDirectors", [&](const rt::ThreadParameters&) {
    tq::GLOBALRESPONSE = 1;
    if (tq::GLOBALREQUEST == 1) {
      EXPECT_EQ(DIR.COMPANYID, 2);
      DIR.DIRECTORID = 999;
      DIR.FILEDAS = "S0605";
      DIR.DIRECTORFLAG = "Director";
      EXPECT_EQ(DIRECTORS.add(), 0);
    } else if (tq::GLOBALREQUEST == 3) {
      EXPECT_EQ(DIRECTORS.deleteRecord(), 0);
    } else {
      opened.push_back(DIR.DIRECTORID);
      if (opened.size() == 1) tq::VCRREQUEST = 2008;
    }
  });
  runForm(2, 2, [&](rt::ui::TestDriver& d, int w) {
    d.press(w, INSERT3);
    d.settle();
    // The page is read from the new officer on, and it is selected.
    EXPECT_EQ(d.selectedRow(w, BROWSE_OFFICERS), 1);
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 1, 6), "S0605");
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 2, 6), "S061");
    EXPECT_EQ(d.read(w, TOT_DIRECTORS), "81");

    d.chooseRow(w, BROWSE_OFFICERS, 2);
    d.press(w, CHANGE3);  // "S061", then the next record "S062"
    d.settle();
    EXPECT_EQ(opened, (std::vector<int32_t>{161, 162}));

    // The page was read from "S062" on; two rows up past its top bring the new officer back.
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, 1, 6), "S062");
    d.scroll(w, BROWSE_OFFICERS, rt::EVENT_SCROLLUP);
    d.scroll(w, BROWSE_OFFICERS, rt::EVENT_SCROLLUP);
    d.settle();
    int row = 1;
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, row, 6), "S0605");
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, row + 1, 6), "S061");
    d.chooseRow(w, BROWSE_OFFICERS, row);
    d.press(w, DELETE3);
    d.settle();
    EXPECT_EQ(d.read(w, TOT_DIRECTORS), "80");
    for (const auto& r : d.rows(w, BROWSE_OFFICERS)) EXPECT_NE(r.cells.at(5).text, "S0605");
    d.press(w, CANCEL);
  });
}

}  // namespace

namespace {

// Types `text` into the pager one key at a time, as the list hands keys over.
void typeInto(RegisterPager& p, const std::string& text, int32_t now = 1000) {
  for (char c : text) p.typeKey(rt::ui::keyOfCharacter(char32_t(c)), std::string(1, c), now);
}

std::string highlightedCell(const RegisterPager& p, int column) {
  return p.highlighted() ? p.highlighted()->row.cells.at(size_t(column)).text : std::string("<none>");
}

TEST_F(RegisterPagerTest, LocatorFindsTheFirstRowAtOrAfterTheTypedPrefixInEachOrder) {
  rt::TableUse d(DIRECTORS), p(PERSON), m(MEMBERS), mv(MOVEMENTS);
  seedOfficers(2, 1, 300);
  seedOfficers(3, 1000, 20);  // "S000".. of another company never show
  {
    rt::Transaction tx({&MEMBERS}, 5);
    for (int i = 0; i < 40; ++i) {
      MEMBERS.clear();
      MEM.COMPANYID = 2;
      char folio[8];
      std::snprintf(folio, sizeof folio, "F%03d", i);
      MEM.MEMBERID = folio;
      MEM.MEMBER_COMPANYID = std::string(folio) + "-2";
      MEM.FILEDAS = surnameOf(100 - i);
      MEM.DATE_ENTERED = rt::makeDate(1, 1, 2010);
      ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
    }
    ASSERT_EQ(tx.commit(), 0);
  }
  CompanyForm f;
  COM.COMPANYID = 2;
  struct Case {
    RegisterList CompanyForm::*list;
    int sortColumn;
    bool descending;
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {&CompanyForm::officers, 2, false, "s12", "S120"},   // in capitals or not
      {&CompanyForm::officers, 2, false, "S2995", "S299"},  // past the last: the last page, its last row
      {&CompanyForm::officers, 2, true, "S12", "S129"},     // descending: the first row starting with it
      {&CompanyForm::members, 3, false, "F02", "F020"},     // "Folio"
      {&CompanyForm::members, 1, false, "S07", "S070"},     // "Filed As"
  };
  for (const Case& c : cases) {
    RegisterList& l = f.*c.list;
    l.sortColumn = c.sortColumn;
    l.pager.setView(registerView(f, l));
    l.pager.setDescending(c.descending);
    l.pager.setLines(10);
    l.pager.top();
    l.pager.clearLocators();
    typeInto(l.pager, c.typed);
    EXPECT_EQ(l.pager.locatorText(), c.typed) << c.typed;
    ASSERT_TRUE(l.pager.select()) << c.typed;
    SCOPED_TRACE(c.typed);
    if (&l == &f.officers) {
      EXPECT_EQ(DIR.FILEDAS.clip(), c.expected);
      EXPECT_EQ(DIR.COMPANYID, 2);
    } else if (c.sortColumn == 3) {
      EXPECT_EQ(MEM.MEMBERID.clip(), c.expected);
    } else {
      EXPECT_EQ(MEM.FILEDAS.clip(), c.expected);
    }
  }

  // Backspace takes the last character off; a pause of over 2 seconds starts afresh.
  RegisterPager& officers = f.officers.pager;
  f.officers.sortColumn = 2;
  officers.setView(registerView(f, f.officers));
  officers.setDescending(false);
  officers.clearLocators();
  typeInto(officers, "S29", 5000);
  officers.typeKey(rt::ui::KEY_BACKSPACE, "", 5010);
  EXPECT_EQ(officers.locatorText(), "S2");
  EXPECT_EQ(highlightedCell(officers, 5), "S200");
  typeInto(officers, "S05", 5300);  // 2.9 seconds later: a new text
  EXPECT_EQ(officers.locatorText(), "S05");
  EXPECT_EQ(highlightedCell(officers, 5), "S050");
  // Control characters and Ctrl keys are not typed.
  EXPECT_FALSE(officers.typeKey(rt::ui::KEY_CTRL | rt::ui::KEY_A, "a", 5310));
  officers.typeKey(rt::ui::KEY_TAB, "\t", 5320);
  EXPECT_EQ(officers.locatorText(), "S05");
  // Lists without a locator take no typing.
  RegisterPager& charges = f.mortgages.pager;
  charges.setView(registerView(f, f.mortgages));
  EXPECT_FALSE(charges.typeKey(rt::ui::keyOfCharacter('A'), "A", 5400));
}

TEST_F(RegisterPagerTest, CertificateLogStepsToTheRowStartingWithTheTypedCharacter) {
  rt::TableUse c(CERTLOG), p(PERSON);
  {
    rt::Transaction tx({&CERTLOG}, 5);
    int id = 1;
    for (const char* type : {"Alpha", "Beta", "Beta", "Gamma"})
      for (int co : {1, 2}) {
        CERTLOG.clear();
        CERTLOG.ID = id++;
        CERTLOG.COID = co;
        CERTLOG.SHARETYPEDESCRIPTION = type;
        CERTLOG.CERPREFIX = std::string(1, char('A' + id % 5));
        CERTLOG.DATE = rt::makeDate(1, 1, 2015);
        ASSERT_EQ(CERTLOG.add(), 0) << CERTLOG.errorText();
      }
    ASSERT_EQ(tx.commit(), 0);
  }
  CompanyForm f;
  COM.COMPANYID = 2;
  f.certlog.sortColumn = 2;  // "Share Type"
  RegisterPager& log = f.certlog.pager;
  log.setView(registerView(f, f.certlog));
  log.setLines(10);
  log.top();
  log.typeKey(rt::ui::keyOfCharacter('b'), "b", 100);
  EXPECT_EQ(highlightedCell(log, 1), "Beta");
  int64_t first = log.highlighted()->position;
  log.typeKey(rt::ui::keyOfCharacter('b'), "b", 110);  // again: one row down, the second "Beta"
  EXPECT_EQ(highlightedCell(log, 1), "Beta");
  EXPECT_NE(log.highlighted()->position, first);
  log.typeKey(rt::ui::keyOfCharacter('g'), "g", 120);
  EXPECT_EQ(highlightedCell(log, 1), "Gamma");
  ASSERT_TRUE(log.select());
  EXPECT_EQ(CERTLOG.COID, 2);
  EXPECT_TRUE(log.locatorText().empty());  // a step locator keeps no text
}

TEST_F(RegisterPagerTest, ThumbGoesToTheMatchingPlaceThroughTheKeyTable) {
  rt::TableUse d(DIRECTORS), p(PERSON), mo(MORTGAGES);
  seedOfficers(2, 1, 300);
  seedOfficers(3, 1000, 300);
  CompanyForm f;
  COM.COMPANYID = 2;
  RegisterPager& pager = f.officers.pager;
  pager.setView(registerView(f, f.officers));
  pager.setLines(10);
  pager.top();
  pager.buildThumbTable();
  ASSERT_TRUE(pager.hasThumbTable());
  EXPECT_EQ(std::get<std::string>(pager.thumbTable().front()), "S000");
  EXPECT_EQ(std::get<std::string>(pager.thumbTable().back()), "S299");
  EXPECT_EQ(pager.thumbPosition(), 0);  // the first row: entry 1

  auto middle = [&](int position) {
    pager.dragThumb(position);
    return highlightedCell(pager, 5);
  };
  std::string half = middle(50);
  EXPECT_GE(half, "S120");
  EXPECT_LE(half, "S180");
  EXPECT_GT(middle(75), half);  // further down, further along
  int at = pager.thumbPosition();  // the row reached lies at or past the entry dragged to
  EXPECT_GE(at, 75);
  EXPECT_LT(at, 100);
  EXPECT_EQ(middle(1), "S000");
  EXPECT_EQ(middle(100), "S299");
  ASSERT_TRUE(pager.select());
  EXPECT_EQ(DIR.COMPANYID, 2);

  // Descending: the table runs in list order, so the middle is still the middle.
  pager.setDescending(true);
  pager.top();
  pager.buildThumbTable();
  EXPECT_EQ(std::get<std::string>(pager.thumbTable().front()), "S299");
  std::string down = middle(25);
  EXPECT_GE(down, "S190");
  EXPECT_LE(down, "S260");

  // Charges have no key table: a drag between the ends changes nothing.
  RegisterPager& charges = f.mortgages.pager;
  charges.setView(registerView(f, f.mortgages));
  charges.top();
  charges.buildThumbTable();
  EXPECT_FALSE(charges.hasThumbTable());
  charges.dragThumb(50);
  EXPECT_TRUE(charges.rows().empty());
}

TEST_F(CompanyFormTest, ListMenuAndKeysPressTheListButtons) {
  {
    rt::TableUse d(DIRECTORS), p(PERSON);
    seedOfficers(2, 100, 30);
  }
  cofixture::addCompany(2, "Many Officers Ltd", "00000002");
  cofixture::addCompany(3, "No Officers Ltd", "00000003");
  std::vector<int> requests;
  tq::registerProcedure("UpdateDirectors", [&](const rt::ThreadParameters&) {
    requests.push_back(tq::GLOBALREQUEST);
    tq::GLOBALRESPONSE = 2;  // cancelled: nothing changes
  });
  auto typed = [](int list, char c) {
    rt::Event e;
    e.code = rt::EVENT_ALERTKEY;
    e.control = list;
    e.param = rt::ui::keyOfCharacter(char32_t(c));
    e.text = std::string(1, c);
    return e;
  };
  runForm(2, 3, [&](rt::ui::TestDriver& d, int w) {
    // An empty list: the menu offers "New" only; Delete does nothing, Insert presses "New".
    d.pressKey(w, BROWSE_OFFICERS, rt::ui::KEY_MOUSERIGHT);
    ASSERT_EQ(d.pendingPopup(), std::optional<std::string>("New|~Open|~Delete"));
    d.answerPopup(1);
    d.pressKey(w, BROWSE_OFFICERS, rt::ui::KEY_DELETE);
    d.pressKey(w, BROWSE_OFFICERS, rt::ui::KEY_INSERT);
    EXPECT_EQ(requests, (std::vector<int>{1, 1}));
    EXPECT_FALSE(d.enabled(w, CHANGE3));
    d.press(w, CANCEL);
  });
  requests.clear();
  runForm(2, 2, [&](rt::ui::TestDriver& d, int w) {
    d.pressKey(w, BROWSE_OFFICERS, rt::ui::KEY_APPS);
    ASSERT_EQ(d.pendingPopup(), std::optional<std::string>("New|Open|Delete"));
    d.answerPopup(3);
    d.pressKey(w, BROWSE_OFFICERS, rt::ui::KEY_MOUSERIGHT);
    d.answerPopup(0);  // dismissed
    d.pressKey(w, BROWSE_OFFICERS, rt::ui::KEY_CTRL | rt::ui::KEY_ENTER);
    d.pressKey(w, BROWSE_OFFICERS, rt::ui::KEY_DELETE);
    EXPECT_EQ(requests, (std::vector<int>{3, 2, 3}));
    // The certificate log has no menu.
    d.pressKey(w, LIST_CERTLOG, rt::ui::KEY_MOUSERIGHT);
    EXPECT_FALSE(d.pendingPopup());
    // Typing in the officers list moves the page to the prefix.
    d.postEvent(w, typed(BROWSE_OFFICERS, 's'));
    d.postEvent(w, typed(BROWSE_OFFICERS, '0'));
    d.postEvent(w, typed(BROWSE_OFFICERS, '2'));
    d.postEvent(w, typed(BROWSE_OFFICERS, '5'));
    EXPECT_EQ(d.cell(w, BROWSE_OFFICERS, d.selectedRow(w, BROWSE_OFFICERS), 6), "S025");
    d.press(w, CANCEL);
  });
}

}  // namespace
