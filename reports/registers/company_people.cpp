/*
 * Builds the record views that the label-type reports walk and the text control they print with. A
 * key-range source over MEMBERS or DIRECTORS is held to one company id, a join reads each row's
 * PERSON and COMPANY, and a filter applies the date rule from the hand-over values. fittedText
 * wraps a string to its box width and keeps only the lines that fit the box height.
 */
#include "reports/registers/company_people.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "reports/registers/label_sheet.h"
#include "reports/registers/register_frame.h"
#include "runtime/core/decimal.h"
#include "runtime/report/fonts.h"

namespace tq::registers {

namespace rr = rt::report;

// COID holds the id as text, so it is parsed through Decimal before being narrowed to 32 bits.
int32_t currentCompany() { return static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64()); }

CompanyPeopleView::CompanyPeopleView(bool members, int32_t company) {
  if (members) {
    source_ = std::make_unique<KeyRangeSource>(
        MEMBERS, MEM.COMPANYMEMBERID, "Members", [company] { MEM.COMPANYID = company; },
        [company] { return MEM.COMPANYID == company; });
  } else {
    source_ = std::make_unique<KeyRangeSource>(
        DIRECTORS, DIR.COMPANYIDKEY, "Directors", [company] { DIR.COMPANYID = company; },
        [company] { return DIR.COMPANYID == company; });
  }
  view_ = std::make_unique<rr::View>(*source_);
  // Each record is cleared before its keyed get and cleared again if the get fails, so a missing
  // person or company prints blank rather than the previous row's values.
  view_->addJoin([members] {
    PERSON.clear();
    PER.PERSONID = members ? MEM.PERSONID : DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    COMPANY.clear();
    COM.COMPANYID = members ? MEM.COMPANYID : DIR.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  });
  // The hand-over values are read once, at the start.
  const bool all = (members ? M_FLAG : FLAG) == 1;
  const int32_t date = members ? M_TEMPDATE : TEMPDATE;
  if (members) {
    // The company test is repeated in the filter beside the date rule; a member counts as having a
    // folio only when MEMBERID is non-blank after clipping.
    view_->setFilter([=] {
      return MEM.COMPANYID == company &&
             memberOnDate(all, date, MEM.DATE_ENTERED, MEM.DATE_CEASED, !MEM.MEMBERID.clip().empty());
    });
  } else {
    view_->setFilter([=] {
      return DIR.COMPANYID == company && officerOnDate(all, date, DIR.DATE_APPOINTED, DIR.DATE_LEFT, DIR.DIRECTORID);
    });
  }
}

CompanyPeopleView::~CompanyPeopleView() = default;

rr::View& CompanyPeopleView::view() { return *view_; }

rr::Control fittedText(const std::string* value, double x, double y, double w, double h, rr::FontSpec font) {
  rr::Control c{.kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = h, .font = font};
  c.source = [value, w, h, font] {
    const auto lines = rr::wrapText(font, *value, w);
    // room is the number of whole lines the height holds, and the 0.001 keeps a division such as
    // 480/160 from landing just under 3. At least one line prints even when the box is shorter
    // than a line.
    const size_t room = static_cast<size_t>(h / rr::lineHeight(font) + 0.001);
    std::string out;
    for (size_t i = 0; i < lines.size() && i < std::max<size_t>(room, 1); ++i) {
      if (i) out += '\n';
      out += lines[i];
    }
    return out;
  };
  return c;
}

}  // namespace tq::registers
