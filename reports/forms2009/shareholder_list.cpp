/*
 * Turns the annual return's Part 4 choices, read from globals, into front-page boxes and list
 * decisions, and builds the printable lines of a shareholder list. shareholderLines expects rows
 * grouped by member and then by share type: a group ends only when a row differs from the one
 * before it, and the holding is summed across the group's rows. shareholderPages then packs those
 * lines into pages by line height.
 */
#include "reports/forms2009/shareholder_list.h"

#include "dictionary/globals/handover_annual_return.h"
#include "reports/forms2009/form_rules.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

namespace {

// True only for "1" once trailing blanks are clipped; a blank or any other value is false.
bool one(const rt::Text<1>& t) { return rt::clip(t.view()) == "1"; }

int heightOf(LineKind k) { return k == LineKind::Heading ? 3 : 1; }

}  // namespace

MembersChoice MembersChoice::fromGlobals() {
  return {one(ARLISTONPAPER), one(ARLISTOTHER), one(ARCHANGESONPAPER), one(ARCHANGESOTHER), one(ARNOCHANGES)};
}

FrontPageBoxes frontPageBoxes(const MembersChoice& c, bool traded) {
  FrontPageBoxes b;
  // A full list takes precedence over changes, and changes over no changes, so only one of these
  // boxes is set. `traded` chooses which full-list box it is.
  if (c.listOnPaper || c.listOther)
    (traded ? b.fullListTraded : b.fullListPrivate) = "1";
  else if (c.changesOnPaper || c.changesOther)
    b.changesEnclosed = "1";
  else if (c.noChanges)
    b.noChanges = "1";
  // The format box is chosen separately. Example: listOther with changesOnPaper ticks the
  // full-list box and listOnPaper.
  if (c.listOnPaper || c.changesOnPaper)
    b.listOnPaper = "1";
  else if (c.listOther || c.changesOther)
    b.listOtherFormat = "1";
  return b;
}

bool tradedPublicCompany(std::string_view typeCompany, int tradedFlag) {
  return rt::clip(typeCompany) == "PLC" && tradedFlag == 1;
}

bool listFilledIn(const MembersChoice& c, bool companyTraded, bool tradedList) {
  // A list is filled in only when its kind matches the company's and the return does not state no
  // changes. Among the remaining choices only the paper ones fill it.
  if (companyTraded != tradedList || c.noChanges) return false;
  return c.listOnPaper || c.changesOnPaper;
}

std::string holderName(std::string_view title, std::string_view forenames, std::string_view surname) {
  const std::string t = rt::clip(title), f = rt::clip(forenames), s = rt::clip(surname);
  // Example: "Mr", "John", "Smith" gives "Mr John Smith"; blank title and forenames give just the
  // surname.
  std::string name = t.empty() ? f : t + " " + f;
  return f.empty() ? rt::clip(name) + s : name + " " + s;
}

std::vector<ShareholderLine> shareholderLines(const std::vector<ShareholderRow>& rows, int32_t from, int32_t to,
                                              bool headings) {
  std::vector<ShareholderLine> out;
  rt::Decimal holding;
  const ShareholderRow* last = nullptr;
  // A total line uses the group's last row for the description and holding, with the name left
  // blank when member headings carry it.
  auto total = [&](const ShareholderRow& r) {
    out.push_back({LineKind::Total, headings ? std::string() : r.name, {}, rt::sub(r.shareDescription, 1, 50),
                   rt::format(holding, "@n-22"), {}});
  };
  for (const ShareholderRow& r : rows) {
    const bool newMember = !last || r.memberCoid != last->memberCoid;
    // A change of member or share type closes the previous group with its total and starts the
    // holding again from zero.
    if (last && (newMember || r.shareTypeId != last->shareTypeId)) {
      total(*last);
      holding = rt::Decimal();
    }
    if (headings && newMember) out.push_back({LineKind::Heading, r.name, r.address, {}, {}, {}});
    // Rows dated after `to` still belong to their group but add nothing to the holding.
    if (r.date <= to) holding = holding + r.shares;
    // Only negative "Transfer" rows dated from..to, both ends included, make a transfer line,
    // printed as a positive number.
    if (r.date >= from && r.date <= to && rt::clip(rt::sub(r.narrative, 1, 20)) == "Transfer" && r.shares.sign() < 0)
      out.push_back({LineKind::Transfer, headings ? std::string() : r.name, {}, rt::sub(r.shareDescription, 1, 50),
                     rt::format(r.shares.abs(), "@n22"), ddmmyyyy(r.date)});
    last = &r;
  }
  // Closes the last group; with no rows the result is empty.
  if (last) total(*last);
  return out;
}

std::vector<std::vector<ShareholderLine>> shareholderPages(const std::vector<ShareholderLine>& lines) {
  // Starts with one page, so no lines still give one empty page.
  std::vector<std::vector<ShareholderLine>> pages(1);
  int used = 0;
  for (const ShareholderLine& l : lines) {
    // Example: with 12 heights used, a 3-height heading goes to a new page and a 1-height line
    // does not.
    if (used + heightOf(l.kind) > 13) {
      pages.emplace_back();
      used = 0;
    }
    pages.back().push_back(l);
    used += heightOf(l.kind);
  }
  return pages;
}

}  // namespace tq::forms2009
