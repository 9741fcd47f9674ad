// The company list of the Export Wizard.
#include "exchange/export_company_list.h"

#include "dictionary/tables/company.h"
#include "runtime/core/text.h"

namespace tq::exchange {

common::PagedView companyListView(bool byName) {
  common::PagedView v;
  v.table = &COMPANY;
  v.key = byName ? COMPANY_RECORD::NAMEKEY : COMPANY_RECORD::REGNOKEY;
  v.primeStart = [] { COMPANY.clear(); };
  v.side = [] { return 0; };
  v.build = [] {
    rt::ui::Row r;
    r.cells.push_back({.text = "", .icon = COM.PASSWORD.clip().empty() ? 0 : 1});
    r.cells.push_back({.text = COM.NAME.clip()});
    r.cells.push_back({.text = COM.REGNO.clip()});
    return r;
  };
  if (byName) {
    v.sortField = [] { return common::SortValue(rt::upper(COM.NAME.clip())); };
    v.primeLocator = [](const std::string& text, bool high) {
      COMPANY.clear();
      COM.NAME = high ? text + std::string(COM.NAME.capacity, '\x7F') : text;
    };
    v.thumbTable = true;
  } else {
    // The number's order moves to the thumb's ends only.
    v.sortField = [] { return common::SortValue(rt::upper(COM.REGNO.clip())); };
    v.primeLocator = [](const std::string& text, bool high) {
      COMPANY.clear();
      // Numbers are kept in capitals; the typed text is compared as such.
      const std::string typed = rt::upper(text);
      COM.REGNO = high ? typed + std::string(COM.REGNO.capacity, '\x7F') : typed;
    };
  }
  return v;
}

}  // namespace tq::exchange
