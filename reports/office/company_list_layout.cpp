/*
 * Lays out the company-list reports on an A4 portrait page. The constructor sets up the page and
 * then builds one of two layouts. The by-presenter layout adds a section band, a gap band and a
 * footer that explains the marks. The other layout is a table whose columns and widths depend on
 * the list kind. Fields hold the addresses of members of `page` and `row`, so the caller fills
 * those before it prints a band.
 */
#include "reports/office/company_list_layout.h"

#include <vector>

#include "reports/office/layout_parts.h"
#include "reports/office/office_rules.h"

namespace tq::office {

using namespace layout;
namespace rr = rt::report;

namespace {

// Rules span this width, and right-aligned heading fields end on it: the title ends at 3268 + 4000
// = 7268, and so does the hidden note at 4268 + 3000.
constexpr double kCompanyListWidth = 7268;  // A4 portrait less two half-inch margins

// The heading lines every company list starts its pages with.
void pageHeading(rr::Band& h, CompanyListPage& page) {
  // The height of 1000 leaves room under the rule at 450 for the column headings that the callers
  // add at 560 and 720, each 160 high.
  h.h = 1000;
  h.add(field(&page.title, 3268, 0, 4000, 220, arial(12, BOLD), rr::Align::Right));
  h.add(field(&page.presenterMsg, 0, 0, 3500, 200, arial(10)));
  h.add(field(&page.managerMsg, 0, 200, 3500, 200, arial(10)));
  h.add(field(&page.hiddenNote, 4268, 200, 3000, 200, arial(10), rr::Align::Right));
  h.add(rule(0, 450, kCompanyListWidth));
}

}  // namespace

// The page setup comes first. Only ByPresenter takes the sectioned layout; every other kind goes
// to the column table.
CompanyListLayout::CompanyListLayout(ListLayout kind, bool hiddenList) {
  a4Portrait(report);
  if (kind == ListLayout::ByPresenter)
    byPresenter(hiddenList);
  else
    inOrder(kind);
}

void CompanyListLayout::byPresenter(bool hiddenList) {
  pageHeading(report.pageHeader, page);
  // With a hidden list this heading moves into each section band below, so it is placed once here
  // only for the other lists.
  if (!hiddenList) report.pageHeader.add(label("Registration No.", 5200, 560, 2000, 200, arial(10, BOLD)));

  section.h = 300;
  section.add(field(&row.presenterName, 0, 40, 5000, 220, arial(10, BOLD | rr::FONT_ITALIC | rr::FONT_UNDERLINE)));
  if (hiddenList) section.add(label("Registration No.", 5200, 40, 2000, 220, arial(10, BOLD)));
  // This band holds no controls, so printing it only leaves a blank gap of this height.
  sectionEnd.h = 323;

  detail.h = 220;
  // The two mark fields sit side by side at 0 and 170, each 160 wide, before the name starts at
  // 400.
  detail.add(field(&row.regOfficeTick, 0, 0, 160, 200, arial(10, BOLD)));
  detail.add(field(&row.sealTick, 170, 0, 160, 200, arial(10, BOLD)));
  detail.add(field(&row.name, 400, 0, 4700, 200, arial(10)));
  detail.add(field(&row.regNo, 5200, 0, 2000, 200, arial(10)));

  rr::Band& f = report.pageFooter;
  f.h = 500;
  f.add(rule(0, 0, kCompanyListWidth));
  f.add(field(&page.footerText, 0, 80, 2600, 160, arial(8)));
  f.add(field(&page.versionFooter, 0, 250, 2600, 160, arial(8)));
  f.add(label("\u00AE = Registered Office situated at presenter's address", 2700, 80, 3400, 160, arial(8)));
  f.add(label("\u00A9 = Company Seal held", 2700, 250, 3400, 160, arial(8)));
  addPageNumber(f, 6268, 80, 1000, arial(8));
}

void CompanyListLayout::inOrder(ListLayout kind) {
  pageHeading(report.pageHeader, page);

  // One table column: two heading lines, its width, a getter for the cell text, and whether it is
  // right-aligned or bold.
  struct Column {
    const char* top;
    const char* bottom;
    double width;
    std::function<std::string()> value;
    bool right = false;
    bool bold = false;
  };
  CompanyListRow& r = row;
  // The closures dereference the row's members when the band prints, not when the layout is built,
  // so each record's values show.
  auto text = [](std::string* v) { return [v] { return *v; }; };
  auto date = [](int32_t* v) { return [v] { return dmy(*v); }; };
  Column dormant{"Dormant", "Flag", 450, text(&r.dormantTick)};
  Column clientRef{"", "Client Ref.", 1100, text(&r.clientRef)};
  Column name{"", "Company Name", 2950, text(&r.name)};
  Column regNo{"", "Reg. No.", 900, text(&r.regNo)};
  Column yearEnd{"", "Year End", 900, text(&r.yearEnd)};
  std::vector<Column> columns;
  switch (kind) {
    case ListLayout::ClientRef:
      columns = {dormant, clientRef, name, regNo, yearEnd, {"Date Last", "Accounts", 800, date(&r.lastAccounts), true}};
      break;
    case ListLayout::LastAccounts:
      columns = {dormant, name, clientRef, regNo, yearEnd, {"Date Last", "Accounts", 800, date(&r.lastAccounts), true}};
      break;
    case ListLayout::LastReturn:
      columns = {dormant, name, clientRef, regNo, yearEnd, {"Date Last", "Ann Return", 800, date(&r.lastReturn), true}};
      break;
    // Only YearEnd reaches this case. It has eight columns, so four are narrowed:
    // 450+2100+400+900+850+800+750+750 = 7000, plus seven gaps of 30, ends at 7210 and stays
    // within 7268. The six-column lists end at 7100 + 5×30 = 7250.
    default:
      name.width = 2100;
      clientRef.width = 900;
      regNo.width = 850;
      yearEnd.width = 800;
      columns = {dormant,
                 name,
                 {"Bank", "Letter", 400, text(&r.bankLetter), false, true},
                 clientRef,
                 regNo,
                 yearEnd,
                 {"Last", "A/cs To", 750, date(&r.lastAccounts), true},
                 {"Next", "A/cs Due", 750, date(&r.nextAccounts), true}};
      break;
  }

  // The loop places both heading lines and the detail cell at the same x, then moves x on by the
  // width plus a gap of 30.
  detail.h = 190;
  double x = 0;
  for (const Column& c : columns) {
    rr::Align align = c.right ? rr::Align::Right : rr::Align::Left;
    report.pageHeader.add(label(c.top, x, 560, c.width, 160, arial(8, BOLD), align));
    report.pageHeader.add(label(c.bottom, x, 720, c.width, 160, arial(8, BOLD), align));
    detail.add(computed(c.value, x, 0, c.width, 170, arial(8, c.bold ? BOLD : 400), align));
    x += c.width + 30;
  }

  // The page number, placed at 6268 with width 1000, ends at the right edge, 7268.
  rr::Band& f = report.pageFooter;
  f.h = 300;
  f.add(rule(0, 0, kCompanyListWidth));
  f.add(field(&page.versionFooter, 0, 80, 2600, 160, arial(8)));
  f.add(field(&page.footerText, 2700, 80, 2600, 160, arial(8), rr::Align::Centre));
  addPageNumber(f, 6268, 80, 1000, arial(8));
}

}  // namespace tq::office
