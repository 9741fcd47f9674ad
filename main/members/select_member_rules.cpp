/*
 * Builds the paged member list of one company: which rows qualify as at a date, which are marked
 * as not members on it, the key each order reads and how the folio order primes its locator. The
 * view's lambdas work on the shared MEMBERS and PERSON buffers. Each row reads its person and then
 * restores the PERSON buffer.
 */
#include "main/members/select_member_rules.h"

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/text.h"

namespace tq::members {

bool memberListed(int32_t entered, int32_t ceased, int32_t asAt, bool all, std::string_view folio,
                  std::string_view leftOut) {
  // The left-out folio is dropped even when every member is included.
  if (rt::compareClipped(folio, leftOut) == 0) return false;
  if (all) return true;
  // For example, with asAt 20 a member entered on 20 and ceased on 21 is listed, but one ceased on
  // 20 is not. A ceased date of 0 means the member has not ceased.
  return entered <= asAt && (ceased == 0 || ceased > asAt);
}

bool notMemberOn(int32_t entered, int32_t ceased, int32_t asAt) {
  return entered > asAt || (ceased != 0 && ceased <= asAt);
}

common::PagedView selectMemberView(int32_t companyId, SelectOrder order, int32_t asAt, bool all,
                                   const std::string& leftOut) {
  common::PagedView v;
  v.table = &MEMBERS;
  v.key = order == SelectOrder::Name ? MEM.COMPANYIDKEY : MEM.COMPANYMEMBERID;
  v.primeStart = [companyId] {
    MEMBERS.clear();
    MEM.COMPANYID = companyId;
  };
  // primeEnd starts at the next company's id, so stepping back lands on this company's last
  // member. side tells the pager whether a record lies before, in or after this company.
  v.primeEnd = [companyId] {
    MEMBERS.clear();
    MEM.COMPANYID = companyId + 1;
  };
  v.side = [companyId] { return MEM.COMPANYID < companyId ? -1 : MEM.COMPANYID > companyId ? 1 : 0; };
  v.qualifies = [=] {
    return memberListed(MEM.DATE_ENTERED, MEM.DATE_CEASED, asAt, all, MEM.MEMBERID.view(), leftOut);
  };
  if (order == SelectOrder::Folio) {
    v.sortField = [] { return common::SortValue(rt::upper(MEM.MEMBERID.clip())); };
    v.primeLocator = [companyId](const std::string& text, bool high) {
      MEMBERS.clear();
      MEM.COMPANYID = companyId;
      // A high locator is padded with 10 high characters, so it falls after every folio that
      // starts with the text.
      MEM.MEMBERID = high ? text + std::string(10, '\x7f') : text;
    };
  }
  v.build = [asAt] {
    rt::ui::Row r;
    r.key = MEMBERS.recordNumber();
    PERSON_RECORD kept = PER;
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    // A member with no person row still shows, with empty names.
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    const bool red = notMemberOn(MEM.DATE_ENTERED, MEM.DATE_CEASED, asAt);
    for (std::string text : {PER.SURNAME.clip(), PER.FORENAMES.clip(), MEM.MEMBERID.clip()}) {
      rt::ui::Cell c;
      c.text = std::move(text);
      // Rows of members who are not members on asAt get their own text and selection colours.
      if (red) {
        c.fg = 0x0000FF;
        c.selectedBg = 0x0000FF;
        c.selectedFg = 0xFFFFFF;
      }
      r.cells.push_back(std::move(c));
    }
    PER = kept;
    return r;
  };
  return v;
}

}  // namespace tq::members
