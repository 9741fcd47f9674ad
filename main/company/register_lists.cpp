// The register lists of the company form: officers, share classes, members,
// certificate log, charges, debentures and scanned documents. Each list reads
// the company's rows of its table in the order of its sort column, colours
// them and counts them; its buttons call the table's record form by name.
#include <algorithm>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "main/company/member_holdings.h"
#include "main/integrity/ri_delete.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {

using rt::ui::Cell;
using rt::ui::Row;
constexpr rt::ui::Colour RED = 0x0000FF, WHITE = 0xFFFFFF, YELLOW = 0x00FFFF, BAND = 0xFFF1EE;

Cell cell(std::string text) {
  Cell c;
  c.text = std::move(text);
  return c;
}
Cell redText(std::string text) {
  Cell c = cell(std::move(text));
  c.fg = RED;
  c.selectedFg = WHITE;
  c.selectedBg = RED;
  return c;
}
std::string dateText(int32_t d) { return d ? rt::format(int64_t(d), "@d06b") : std::string(); }

void personOf(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

struct Entry {
  Row row;
  std::string sortKey;
};

void bands(RegisterList& l) {
  if (BROWSEBARS) return;
  for (size_t i = 1; i < l.rows.size(); i += 2)
    for (auto& c : l.rows.at(i).cells) c.bg = c.bg == RED ? RED : BAND;
}

void fill(RegisterList& l, std::vector<Entry> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry& a, const Entry& b) { return l.descending ? a.sortKey > b.sortKey : a.sortKey < b.sortKey; });
  std::vector<Row> rows;
  l.keys.clear();
  for (auto& e : entries) {
    l.keys.push_back(e.row.key);
    rows.push_back(std::move(e.row));
  }
  l.rows.replace(std::move(rows));
  l.stale = false;
}

bool held(int32_t from, int32_t until, int32_t asAt) { return !(asAt < from || (until && asAt >= until)); }

void readOfficers(CompanyForm& f) {
  std::vector<Entry> out;
  f.totDirectors = f.totSecs = 0;
  DIRECTORS.clear();
  DIR.COMPANYID = COM.COMPANYID;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0)
    while (DIRECTORS.next() == 0 && DIR.COMPANYID == COM.COMPANYID) {
      bool inOffice = held(DIR.DATE_APPOINTED, DIR.DATE_LEFT, TEMPDATE);
      if (FLAG != 1 && !(DIR.DATE_APPOINTED <= TEMPDATE && (DIR.DATE_LEFT > TEMPDATE || DIR.DATE_LEFT == 0))) continue;
      personOf(DIR.PERSONID);
      bool toFile = (DIR.S_1 != 1 && DIR.DATE_APPOINTED && DIR.DATE_APP_FILED == 0) ||
                    DIR.DATE_CHANGED > DIR.DATE_CHANGE_FILED || (DIR.DATE_LEFT && DIR.DATE_LEFT_FILED == 0);
      Entry e;
      auto make = inOffice ? cell : redText;
      Cell icon = make("");
      icon.icon = toFile ? 1 : 0;
      e.row.cells = {icon, make(PER.SURNAME.clip()), make(PER.FORENAMES.clip()), make(DIR.S_1 == 1 ? "1st" : ""),
                     make(DIR.DIRECTORFLAG.clip()), make(DIR.FILEDAS.clip())};
      e.row.key = DIR.DIRECTORID;
      e.sortKey = rt::upper(DIR.FILEDAS.clip());
      if (DIR.DIRECTORFLAG.clip() == "Director") ++f.totDirectors;
      else ++f.totSecs;
      out.push_back(std::move(e));
    }
  fill(f.officers, std::move(out));
}

void readShares(CompanyForm& f) {
  std::vector<Entry> out;
  SHARETYPES.clear();
  SHA.COMPANYID = COM.COMPANYID;
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) == 0)
    while (SHARETYPES.next() == 0 && SHA.COMPANYID == COM.COMPANYID) {
      Entry e;
      e.row.cells = {cell(SHA.DESCRIPTION.clip()), cell(SHA.COMMENT.clip()),
                     cell(rt::format(rt::Decimal(SHA.AUTHORISED_CAPITAL), "@n17b")),
                     cell(rt::format(issuedShares(COM.COMPANYID, SHA.SHARETYPEID), "@n-18"))};
      e.row.key = SHA.SHARETYPEID;
      e.sortKey = rt::upper(SHA.DESCRIPTION.clip());
      out.push_back(std::move(e));
    }
  f.totShares = int(out.size());
  fill(f.shares, std::move(out));
}

void readMembers(CompanyForm& f) {
  std::vector<Entry> out;
  MEMBERS.clear();
  MEM.COMPANYID = COM.COMPANYID;
  bool hideTotal = typeGroup(COM.TYPECOMPANY.view()) != TypeGroup::Other;
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0)
    while (MEMBERS.next() == 0 && MEM.COMPANYID == COM.COMPANYID) {
      if (M_FLAG != 1 && !(MEM.DATE_ENTERED <= M_TEMPDATE && (MEM.DATE_CEASED > M_TEMPDATE || MEM.DATE_CEASED == 0)))
        continue;
      personOf(MEM.PERSONID);
      Entry e;
      e.row.cells = memberRow(f, hideTotal);
      e.row.key = (long long)(std::hash<std::string>{}(MEM.MEMBER_COMPANYID.clip()) & 0x7FFFFFFF);
      e.sortKey = f.members.sortColumn == 3 ? rt::upper(MEM.MEMBERID.clip()) : rt::upper(MEM.FILEDAS.clip());
      out.push_back(std::move(e));
    }
  f.totMembers = int(out.size());
  fill(f.members, std::move(out));
}

void readCertLog(CompanyForm& f) {
  std::vector<Entry> out;
  CERTLOG.clear();
  CERTLOG.COID = COM.COMPANYID;
  if (CERTLOG.setAt(CERTLOG.COMPANYDATEKEY) == 0)
    while (CERTLOG.next() == 0 && CERTLOG.COID == COM.COMPANYID) {
      personOf(CERTLOG.PERSONID);
      std::string forename = rt::trimLeft(PER.FORENAMES.clip());
      std::string member = (forename.empty() ? std::string() : forename.substr(0, 1)) + " " + PER.SURNAME.clip();
      auto make = CERTLOG.CANCELLEDFLAG == 1 ? redText : cell;
      Entry e;
      e.row.cells = {make(dateText(CERTLOG.DATE)), make(CERTLOG.SHARETYPEDESCRIPTION.clip()), make(member),
                     make(CERTLOG.CERTIFICATENUMBER.clip()),
                     make(rt::format(rt::Decimal(CERTLOG.NUMBERSHARES), "@n-16.0"))};
      if (CERTLOG.CANCELLEDFLAG == 1)
        for (auto& c : e.row.cells) c.selectedFg = rt::ui::COLOUR_NONE;
      e.row.key = CERTLOG.ID;
      char date[16];
      std::snprintf(date, sizeof date, "%08d", CERTLOG.DATE);
      e.sortKey = f.certlog.sortColumn == 2   ? rt::upper(CERTLOG.SHARETYPEDESCRIPTION.clip()) + date
                  : f.certlog.sortColumn == 4 ? rt::upper(CERTLOG.CERPREFIX.clip()) + CERTLOG.CERTIFICATENUMBER.clip()
                                              : std::string(date) + rt::upper(CERTLOG.SHARETYPEDESCRIPTION.clip());
      out.push_back(std::move(e));
    }
  fill(f.certlog, std::move(out));
}

void readMortgages(CompanyForm& f) {
  std::vector<Entry> out;
  MORTGAGES.clear();
  MOR.COMPANYID = COM.COMPANYID;
  if (MORTGAGES.setAt(MOR.COMPANYIDKEY) == 0)
    while (MORTGAGES.next() == 0 && MOR.COMPANYID == COM.COMPANYID) {
      Entry e;
      e.row.cells = {cell(dateText(MOR.DATE)), cell(MOR.SHORTDESCRIPTION.clip())};
      if (MOR.DATEDISCHARGE)
        for (auto& c : e.row.cells) c.fg = c.selectedBg = RED;
      e.row.key = MOR.ID;
      out.push_back(std::move(e));
    }
  f.totMortgage = int(out.size());
  fill(f.mortgages, std::move(out));
}

void readDebentures(CompanyForm& f) {
  std::vector<Entry> out;
  DEBENTURES.clear();
  DEB.COMPANYID = COM.COMPANYID;
  if (DEBENTURES.setAt(DEB.COMPANYIDKEY) == 0)
    while (DEBENTURES.next() == 0 && DEB.COMPANYID == COM.COMPANYID) {
      Entry e;
      e.row.cells = {cell(dateText(DEB.DATE_DEBENTURE)), cell(dateText(DEB.DATE_DEED)),
                     cell(rt::cut(std::string(DEB.DESCRIPTION_CHARGED_PROPERTY.view()), 1000))};
      e.row.key = DEB.ID;
      out.push_back(std::move(e));
    }
  f.totDebenture = int(out.size());
  fill(f.debentures, std::move(out));
}

void readDocuments(CompanyForm& f) {
  std::vector<Entry> out;
  DOCUMENT.clear();
  DOC.CONAME = COM.NAME;
  if (DOCUMENT.setAt(DOC.CONAMEKEY) == 0)
    while (DOCUMENT.next() == 0 && rt::equalNoCase(DOC.CONAME.clip(), COM.NAME.clip())) {
      int order = f.documents.sortColumn;
      if (order == 1 && (DOC.DATE == 0 || (f.allTypes != 1 && !(DOC.DOCUMENTTYPE == f.selectType)))) continue;
      long long number = std::atoll(rt::format(rt::Decimal(DOC.DOCUMENTNUMBER), "@n13").c_str());
      char file[32];
      std::snprintf(file, sizeof file, "%08lld.pdf", number);
      std::error_code ec;
      auto size = std::filesystem::file_size(std::string(DPATH.view()) + file, ec);
      Entry e;
      e.row.cells = {cell(dateText(DOC.DATE)), cell(DOC.DESCRIPTION_SHORT.clip()), cell(DOC.DOCUMENTTYPE.clip()),
                     cell(std::to_string(ec ? 0 : size / 1024) + " K"), cell(file)};
      e.row.key = number;
      char date[16];
      std::snprintf(date, sizeof date, "%08d", 99999999 - DOC.DATE);
      e.sortKey = order == 2   ? rt::upper(DOC.DESCRIPTION_SHORT.clip())
                  : order == 3 ? rt::upper(DOC.DOCUMENTTYPE.clip())
                  : order == 5 ? std::string(file)
                               : std::string(date);
      out.push_back(std::move(e));
    }
  f.totDocs = int(out.size());
  fill(f.documents, std::move(out));
}

// Puts the record behind the selected row of `l` into its table's buffer.
bool selectRecord(CompanyForm& f, RegisterList& l) {
  if (!f.window) return false;
  int row = f.window->selectedRow(l.control);
  if (row < 1 || size_t(row) > l.keys.size()) return false;
  long long key = l.keys[size_t(row) - 1];
  if (&l == &f.officers) {
    DIRECTORS.clear();
    DIR.DIRECTORID = int32_t(key);
    return DIRECTORS.get(DIR.DIRECTORIDKEY) == 0;
  }
  if (&l == &f.shares) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = int32_t(key);
    return SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0;
  }
  if (&l == &f.members) {
    MEMBERS.clear();
    MEM.COMPANYID = COM.COMPANYID;
    if (MEMBERS.setAt(MEM.COMPANYIDKEY) != 0) return false;
    while (MEMBERS.next() == 0 && MEM.COMPANYID == COM.COMPANYID)
      if ((long long)(std::hash<std::string>{}(MEM.MEMBER_COMPANYID.clip()) & 0x7FFFFFFF) == key) return true;
    return false;
  }
  if (&l == &f.certlog) {
    CERTLOG.clear();
    CERTLOG.ID = int32_t(key);
    return CERTLOG.get(CERTLOG.IDKEY) == 0;
  }
  if (&l == &f.mortgages) {
    MORTGAGES.clear();
    MOR.ID = int32_t(key);
    return MORTGAGES.get(MOR.IDKEY) == 0;
  }
  if (&l == &f.debentures) {
    DEBENTURES.clear();
    DEB.ID = int32_t(key);
    return DEBENTURES.get(DEB.IDKEY) == 0;
  }
  DOCUMENT.clear();
  DOC.DOCUMENTNUMBER = rt::Decimal(key);
  return DOCUMENT.get(DOC.DOCUMENTNUMBER_KEY) == 0;
}

// Calls a record form by name with a request and follows its next-record requests.
void runRecordForm(CompanyForm& f, RegisterList& l, const char* form, int request, rt::Table& table) {
  if (request == 1) {
    table.clear();
  } else if (!selectRecord(f, l)) {
    return;
  }
  for (;;) {
    GLOBALREQUEST = request;
    VCRREQUEST = 0;
    callProcedure(form);
    int vcr = VCRREQUEST;
    VCRREQUEST = 0;
    if (vcr == 0) break;
    if (vcr == 2000 || request == 1) {
      request = 1;
      table.clear();
      continue;
    }
    break;
  }
  if (&l == &f.officers || &l == &f.members) startFilingActionCheck();
  if (&l == &f.shares || &l == &f.members) buildHoldingColumns(f);
  l.stale = true;
  afterCalledWindow(f);
}

}  // namespace

void prepareLists(CompanyForm& f) {
  for (RegisterList* l : {&f.officers, &f.shares, &f.members, &f.certlog, &f.mortgages, &f.debentures, &f.documents})
    l->stale = true;
}

void readLists(CompanyForm& f, bool force) {
  if (f.openingRequest == 1) return;
  if (force || f.officers.stale) readOfficers(f);
  if (force || f.shares.stale) readShares(f);
  if (force || f.members.stale) readMembers(f);
  if (force || f.certlog.stale) readCertLog(f);
  if (force || f.mortgages.stale) readMortgages(f);
  if (force || f.debentures.stale) readDebentures(f);
  if (force || f.documents.stale) readDocuments(f);
  for (RegisterList* l : {&f.officers, &f.shares, &f.members, &f.certlog, &f.documents}) bands(*l);
  if (!f.window) return;
  rt::ui::Window& w = *f.window;
  auto emptyButtons = [&](RegisterList& l, int open, int del) {
    bool any = !l.rows.empty() && f.request != 6;
    if (open) w.enable(open, any);
    if (del) w.enable(del, any && (f.rights & 8));
  };
  emptyButtons(f.officers, CHANGE3, DELETE3);
  emptyButtons(f.shares, CHANGE5, DELETE5);
  emptyButtons(f.members, CHANGE7, DELETE7);
  emptyButtons(f.mortgages, CHANGE2, DELETE2);
  emptyButtons(f.debentures, CHANGE4, DELETE4);
  emptyButtons(f.documents, VIEWEDIT, DELETE_DOC);
  // Sort marks on the sortable headers.
  auto mark = [&](RegisterList& l, std::vector<std::pair<int, const char*>> headers) {
    for (auto& [column, caption] : headers)
      w.setHeading(l.control, column,
                   column == l.sortColumn ? std::string(l.descending ? "\xC2\xAB" : "\xC2\xBB") + caption : caption);
  };
  mark(f.officers, {{2, "Surname"}});
  mark(f.shares, {{1, "Description"}});
  mark(f.members, {{1, "Surname"}, {3, "Folio"}});
  mark(f.certlog, {{1, "Date"}, {2, "Share Type"}, {4, "Certificate No."}});
  mark(f.documents, {{1, "Date"}, {2, "Description"}, {3, "Document Type"}, {5, "Document"}});
  if (f.window->selectedRow(LIST_DOCS) > 0 && selectRecord(f, f.documents))
    w.setText(DOC_DESCRIPTION_LONG, rt::cut(std::string(DOC.DESCRIPTION_LONG.view()), 2000));
}

void headerPressed(CompanyForm& f, int list, int column) {
  auto toggle = [&](RegisterList& l, std::initializer_list<int> sortable) {
    if (std::find(sortable.begin(), sortable.end(), column) == sortable.end()) return;
    if (l.sortColumn == column) l.descending = !l.descending;
    else {
      l.sortColumn = column;
      l.descending = false;
    }
    refreshWindow(f, true);
  };
  if (list == BROWSE_OFFICERS) toggle(f.officers, {2});
  else if (list == BROWSE_SHARES) toggle(f.shares, {1});
  else if (list == BROWSE_MEMBERS) toggle(f.members, {1, 3});
  else if (list == LIST_CERTLOG) toggle(f.certlog, {1, 2, 4});
  else if (list == LIST_DOCS) toggle(f.documents, {1, 2, 3, 5});
}

bool listCommand(CompanyForm& f, int control) {
  struct Binding {
    int open, add, del;
    RegisterList CompanyForm::*list;
    const char* form;
    rt::Table* table;
  };
  const Binding bindings[] = {
      {CHANGE3, INSERT3, DELETE3, &CompanyForm::officers, "UpdateDirectors", &DIRECTORS},
      {CHANGE5, INSERT5, DELETE5, &CompanyForm::shares, "UpdateShareTypes", &SHARETYPES},
      {CHANGE7, INSERT7, DELETE7, &CompanyForm::members, "UpdateMembers", &MEMBERS},
      {CHANGE2, INSERT2, DELETE2, &CompanyForm::mortgages, "UpdateMortgage", &MORTGAGES},
      {CHANGE4, INSERT4, DELETE4, &CompanyForm::debentures, "UpdateDebenture", &DEBENTURES},
      {VIEWEDIT, INSERT_DOC, DELETE_DOC, &CompanyForm::documents, "ScannedDocument", &DOCUMENT},
  };
  for (const Binding& b : bindings) {
    if (control != b.open && control != b.add && control != b.del) continue;
    if (control == b.add && !(f.rights & 4)) return true;
    if (control == b.del && !(f.rights & 8)) return true;
    RegisterList& l = f.*b.list;
    if (control == b.add && b.table == &DOCUMENT) {
      COMP_NAME = COM.NAME;
      COMP_REG_NO = COM.REGNO;
    }
    runRecordForm(f, l, b.form, control == b.add ? 1 : control == b.open ? 2 : 3, *b.table);
    if (control == b.add) {
      // A new row belongs to this company.
      if (b.table == &DOCUMENT) DOC.CONAME = COM.NAME;
    }
    return true;
  }
  if (control == OPENBUTTON) {
    if (!selectRecord(f, f.certlog)) return true;
    EVENTS.clear();
    EVE.EVENTID = CERTLOG.EVENTLOGID;
    if (EVENTS.get(EVE.BYEVENTID) != 0) EVENTS.clear();
    GLOBALREQUEST = 2;
    callProcedure("UpdateEvent");
    afterCalledWindow(f);
    return true;
  }
  return false;
}

}  // namespace tq::coform
