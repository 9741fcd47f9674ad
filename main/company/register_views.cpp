// The views of the company form's register lists: officers, share classes,
// members, certificate log, charges, debentures and scanned documents. Each
// walks the key of its sort column over the company's rows (the key's leading
// company component), filters them as the list's tab says, and builds the
// coloured row of a record.
#include "main/company/register_views.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "main/company/member_holdings.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::coform {

namespace {

using rt::ui::Cell;
using rt::ui::Row;
// The red marks officers out of office, cancelled certificates and discharged charges, white is a
// red cell's text when selected, and the band colour fills alternate rows in applyBands.
constexpr rt::ui::Colour kRegisterRed = 0x0000FF, kRegisterWhite = 0xFFFFFF, kRegisterBand = 0xFFF1EE;
// List style 1: the font of a cancelled certificate's leading columns.
constexpr unsigned CANCELLED_STYLE = rt::ui::FONT_STRIKEOUT;

Cell cell(std::string text) {
  Cell c;
  c.text = std::move(text);
  return c;
}
// Red text that turns white on red when the row is selected, so the row stays marked under the
// highlight.
Cell redText(std::string text) {
  Cell c = cell(std::move(text));
  c.fg = kRegisterRed;
  c.selectedFg = kRegisterWhite;
  c.selectedBg = kRegisterRed;
  return c;
}
// A zero date shows as an empty cell rather than a formatted zero.
std::string dateText(int32_t d) { return d ? rt::format(int64_t(d), "@d06b") : std::string(); }

// Loads the person with this id into the PERSON buffer; on a failed read the buffer is cleared
// again, so the row shows empty names rather than a previous person's.
void personOf(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

int compare(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A range over the company's rows of a key that leads with a numeric company
// field: from (company, lowest values) to just before (company + 1, lowest).
template <class Clear>
void companyRange(RegisterView& v, Clear clear, int32_t* field, int32_t id) {
  // Starts the walk at the company's first key entry: clearing the buffer leaves the lowest value
  // in every other key component.
  v.primeStart = [=] {
    clear();
    *field = id;
  };
  // Ends at company id + 1: for company 42 the walk stops before the first entry of company 43.
  v.primeEnd = [=] {
    clear();
    *field = id + 1;
  };
  // Tells on which side of the company a record falls: with id 42, a record of company 41 gives
  // -1, one of 42 gives 0 and one of 43 gives 1.
  v.side = [=] { return compare(*field, id); };
}

// A locator text padded with the highest character, so that a key set at it
// comes after every value that starts with the text.
std::string padded(const std::string& text, bool high) {
  if (!high) return text;
  std::string out = text;
  for (int i = 0; i < 250; ++i) out += "\xF4\x8F\xBF\xBF";
  return out;
}

// Text that does not start with a number gives 0, and reading stops at the first non-digit: "120x"
// gives 120.
int64_t numberOf(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

SortValue upperOf(std::string text) { return rt::upper(rt::clip(text)); }

// The locator and sort field of an order whose key is (company, text field, ...).
template <class Clear, class Field>
void textLocator(RegisterView& v, Clear clear, int32_t* company, int32_t id, Field field, bool thumb) {
  v.sortField = [field] { return upperOf(field().clip()); };
  // The company field is set again after clear(), or the key would fall outside the company's
  // range.
  v.primeLocator = [=](const std::string& text, bool high) {
    clear();
    *company = id;
    field() = padded(text, high);
  };
  v.thumbTable = thumb;
}

// True when asAt lies in [from, until), an until of 0 meaning no end: from 100, until 0 and asAt
// 150 give true, while until 120 with asAt 150 gives false, as does asAt 90.
bool held(int32_t from, int32_t until, int32_t asAt) { return !(asAt < from || (until && asAt >= until)); }

Row officerRow() {
  // An officer not in office on TEMPDATE gets red cells across the whole row.
  bool inOffice = held(DIR.DATE_APPOINTED, DIR.DATE_LEFT, TEMPDATE);
  personOf(DIR.PERSONID);
  // The icon marks an unfiled change: an appointment with no filing date (unless S_1 is 1), a
  // change newer than its filing, or a leaving date not yet filed.
  bool toFile = (DIR.S_1 != 1 && DIR.DATE_APPOINTED && DIR.DATE_APP_FILED == 0) ||
                DIR.DATE_CHANGED > DIR.DATE_CHANGE_FILED || (DIR.DATE_LEFT && DIR.DATE_LEFT_FILED == 0);
  auto make = inOffice ? cell : redText;
  Cell icon = make("");
  icon.icon = toFile ? 1 : 0;
  Row r;
  r.cells = {icon, make(PER.SURNAME.clip()), make(PER.FORENAMES.clip()), make(DIR.S_1 == 1 ? "1st" : ""),
             make(DIR.DIRECTORFLAG.clip()), make(DIR.FILEDAS.clip())};
  r.key = DIR.DIRECTORID;
  return r;
}

Row shareRow() {
  Row r;
  r.cells = {cell(SHA.DESCRIPTION.clip()), cell(SHA.COMMENT.clip()),
             cell(rt::format(rt::Decimal(SHA.AUTHORISED_CAPITAL), "@n17b")),
             cell(rt::format(issuedShares(SHA.COMPANYID, SHA.SHARETYPEID), "@n-18"))};
  r.key = SHA.SHARETYPEID;
  return r;
}

Row certRow() {
  personOf(CERTLOG.PERSONID);
  // Leading blanks are trimmed so the initial is the first real letter; a person with no forename
  // gives a space followed by the surname.
  std::string forename = rt::trimLeft(PER.FORENAMES.clip());
  std::string member = (forename.empty() ? std::string() : forename.substr(0, 1)) + " " + PER.SURNAME.clip();
  auto make = CERTLOG.CANCELLEDFLAG == 1 ? redText : cell;
  Row r;
  r.cells = {make(dateText(CERTLOG.DATE)), make(CERTLOG.SHARETYPEDESCRIPTION.clip()), make(member),
             make(CERTLOG.CERTIFICATENUMBER.clip()), make(rt::format(rt::Decimal(CERTLOG.NUMBERSHARES), "@n-16.0"))};
  // A cancelled certificate's cells lose the selected-text colour redText gave them, and its first
  // three columns (date, share type, member) are struck out.
  if (CERTLOG.CANCELLEDFLAG == 1) {
    for (auto& c : r.cells) c.selectedFg = rt::ui::COLOUR_NONE;
    for (int i = 0; i < 3; ++i) r.cells[i].font = CANCELLED_STYLE;
  }
  r.key = CERTLOG.ID;
  return r;
}

Row mortgageRow() {
  Row r;
  r.cells = {cell(dateText(MOR.DATE)), cell(MOR.SHORTDESCRIPTION.clip())};
  // Any non-zero discharge date turns the charge red, with red also as its selection background.
  if (MOR.DATEDISCHARGE)
    for (auto& c : r.cells) c.fg = c.selectedBg = kRegisterRed;
  r.key = MOR.ID;
  return r;
}

Row debentureRow() {
  Row r;
  r.cells = {cell(dateText(DEB.DATE_DEBENTURE)), cell(dateText(DEB.DATE_DEED)),
             cell(rt::cut(std::string(DEB.DESCRIPTION_CHARGED_PROPERTY.view()), 1000))};
  r.key = DEB.ID;
  return r;
}

Row documentRow() {
  // The document number is read as an integer from its formatted decimal text; that integer names
  // the scan file and keys the row.
  long long number = std::atoll(rt::format(rt::Decimal(DOC.DOCUMENTNUMBER), "@n13").c_str());
  char file[32];
  // The number is zero-padded to eight digits: 1234 gives "00001234.pdf".
  std::snprintf(file, sizeof file, "%08lld.pdf", number);
  std::error_code ec;
  // A missing or unreadable file sets ec instead of throwing, and its size then shows as 0 K.
  auto size = std::filesystem::file_size(std::string(DPATH.view()) + file, ec);
  Row r;
  // Sizes are whole kilobytes rounded down: 1500 bytes shows as "1 K".
  r.cells = {cell(dateText(DOC.DATE)), cell(DOC.DESCRIPTION_SHORT.clip()), cell(DOC.DOCUMENTTYPE.clip()),
             cell(std::to_string(ec ? 0 : size / 1024) + " K"), cell(file)};
  r.key = number;
  return r;
}

RegisterView documentsView(CompanyForm& f) {
  RegisterView v;
  v.table = &DOCUMENT;
  v.build = documentRow;
  std::string name = COM.NAME.clip();
  std::string upperName = rt::upper(name);
  // Sort columns 1 and 2 walk keys that start with the company name; any other column walks a
  // whole-table key and filters by name.
  int order = f.documents.sortColumn;
  if (order == 2 || order == 1) {
    // By description or by date, over the documents filed under the company's name.
    v.key = order == 2 ? DOC.CO_DESCRIPTION_KEY : DOC.CO_DATE_KEY;
    v.primeStart = [name] {
      DOCUMENT.clear();
      DOC.CONAME = name;
      DOC.DATE = INT32_MAX;  // the date runs downwards in both keys: its first value is the highest
    };
    // The walk has no primeEnd: it ends where the upper-cased name stops matching, so names that
    // differ from COM.NAME only in case fall inside the range.
    v.side = [upperName] {
      int c = rt::upper(DOC.CONAME.clip()).compare(upperName);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    if (order == 2) {
      v.sortField = [] { return upperOf(DOC.DESCRIPTION_SHORT.clip()); };
      v.primeLocator = [name](const std::string& text, bool high) {
        DOCUMENT.clear();
        DOC.CONAME = name;
        DOC.DESCRIPTION_SHORT = padded(text, high);
        // The date runs downwards, so a high locator sets 0 to come after every date under that
        // description, and a low one the highest date to come before them.
        DOC.DATE = high ? 0 : INT32_MAX;
      };
    } else {
      v.sortField = [] { return SortValue(int64_t(DOC.DATE)); };
      v.primeLocator = [name](const std::string& text, bool high) {
        DOCUMENT.clear();
        DOC.CONAME = name;
        // The typed text is taken as the date's number; text that is not a number gives date 0.
        DOC.DATE = int32_t(numberOf(text));
        // The description follows the date in this key, so a high locator pads it to fall after
        // every document on that date.
        DOC.DESCRIPTION_SHORT = padded("", high);
      };
      v.thumbTable = true;
    }
    if (order == 1) {
      // Only the date order filters: it drops undated documents and, unless all types are chosen,
      // those whose type differs from selectType.
      bool all = f.allTypes == 1;
      std::string type = rt::clip(f.selectType);
      v.qualifies = [all, type] { return DOC.DATE != 0 && (all || DOC.DOCUMENTTYPE.clip() == type); };
    }
  } else {
    // By document type or number: the whole key, the company's documents by name.
    v.key = order == 3 ? DOC.DOCTYPEKEY : DOC.DOCUMENTNUMBER_KEY;
    // These keys do not start with the company, so every document is read and those filed under
    // another name are skipped.
    v.qualifies = [name] { return DOC.CONAME.clip() == name; };
    if (order == 3) {
      v.sortField = [] { return upperOf(DOC.DOCUMENTTYPE.clip()); };
      v.primeLocator = [](const std::string& text, bool high) {
        DOCUMENT.clear();
        DOC.DOCUMENTTYPE = padded(text, high);
      };
    } else {
      v.sortField = [] { return SortValue(int64_t(std::atoll(rt::format(rt::Decimal(DOC.DOCUMENTNUMBER), "@n13").c_str()))); };
      v.primeLocator = [](const std::string& text, bool) {
        DOCUMENT.clear();
        DOC.DOCUMENTNUMBER = rt::Decimal(numberOf(text));
      };
    }
  }
  return v;
}

}  // namespace

RegisterView registerView(CompanyForm& f, RegisterList& l) {
  RegisterView v;
  // The lambdas capture the id of the company now in the COMPANY buffer, so a view built for one
  // company keeps walking that company after the buffer changes.
  int32_t id = COM.COMPANYID;
  // Lists are told apart by address, so l must be one of the form's own RegisterList members; any
  // other list gets the documents view.
  if (&l == &f.officers) {
    v.table = &DIRECTORS;
    v.key = DIR.COMPANYIDKEY;
    companyRange(v, [] { DIRECTORS.clear(); }, &DIR.COMPANYID, id);
    // FLAG 1 shows every officer; otherwise only those appointed by TEMPDATE and not yet gone on
    // it.
    v.qualifies = [] {
      return FLAG == 1 || (DIR.DATE_APPOINTED <= TEMPDATE && (DIR.DATE_LEFT > TEMPDATE || DIR.DATE_LEFT == 0));
    };
    v.build = officerRow;
    textLocator(v, [] { DIRECTORS.clear(); }, &DIR.COMPANYID, id, []() -> auto& { return DIR.FILEDAS; }, true);
  } else if (&l == &f.shares) {
    v.table = &SHARETYPES;
    v.key = SHA.COMPANYIDKEY;
    companyRange(v, [] { SHARETYPES.clear(); }, &SHA.COMPANYID, id);
    v.build = shareRow;
    textLocator(v, [] { SHARETYPES.clear(); }, &SHA.COMPANYID, id, []() -> auto& { return SHA.DESCRIPTION; }, true);
  } else if (&l == &f.members) {
    v.table = &MEMBERS;
    // Sort column 3 walks the member-id key; every other column walks the company key.
    v.key = l.sortColumn == 3 ? MEM.COMPANYMEMBERID : MEM.COMPANYIDKEY;
    companyRange(v, [] { MEMBERS.clear(); }, &MEM.COMPANYID, id);
    v.qualifies = [] {
      return M_FLAG == 1 || (MEM.DATE_ENTERED <= M_TEMPDATE && (MEM.DATE_CEASED > M_TEMPDATE || MEM.DATE_CEASED == 0));
    };
    // True for companies whose type group is anything but Other, and passed to memberRow for each
    // row.
    bool hideTotal = typeGroup(COM.TYPECOMPANY.view()) != TypeGroup::Other;
    CompanyForm* form = &f;
    v.build = [form, hideTotal] {
      personOf(MEM.PERSONID);
      Row r;
      r.cells = memberRow(*form, hideTotal);
      r.key = MEMBERS.recordNumber();
      return r;
    };
    if (l.sortColumn == 3)
      textLocator(v, [] { MEMBERS.clear(); }, &MEM.COMPANYID, id, []() -> auto& { return MEM.MEMBERID; }, false);
    else
      textLocator(v, [] { MEMBERS.clear(); }, &MEM.COMPANYID, id, []() -> auto& { return MEM.FILEDAS; }, true);
  } else if (&l == &f.certlog) {
    v.table = &CERTLOG;
    // Column 2 sorts by share type, column 4 by certificate number, and any other column by date.
    v.key = l.sortColumn == 2 ? CERTLOG.COMPANYSHARETYPEKEY
            : l.sortColumn == 4 ? CERTLOG.COMPANYCERTNOKEY
                                : CERTLOG.COMPANYDATEKEY;
    companyRange(v, [] { CERTLOG.clear(); }, &CERTLOG.COID, id);
    v.build = certRow;
    // A step locator on the first sort field.
    if (l.sortColumn == 2)
      textLocator(v, [] { CERTLOG.clear(); }, &CERTLOG.COID, id, []() -> auto& { return CERTLOG.SHARETYPEDESCRIPTION; },
                  false);
    else if (l.sortColumn == 4)
      textLocator(v, [] { CERTLOG.clear(); }, &CERTLOG.COID, id, []() -> auto& { return CERTLOG.CERPREFIX; }, false);
    else {
      v.sortField = [] { return SortValue(int64_t(CERTLOG.DATE)); };
      v.primeLocator = [id](const std::string& text, bool) {
        CERTLOG.clear();
        CERTLOG.COID = id;
        CERTLOG.DATE = int32_t(numberOf(text));
      };
    }
    v.stepLocator = true;
  } else if (&l == &f.mortgages) {
    // Charges and debentures set no filter or locator: every row in the company's range shows.
    v.table = &MORTGAGES;
    v.key = MOR.COMPANYIDKEY;
    companyRange(v, [] { MORTGAGES.clear(); }, &MOR.COMPANYID, id);
    v.build = mortgageRow;
  } else if (&l == &f.debentures) {
    v.table = &DEBENTURES;
    v.key = DEB.COMPANYIDKEY;
    companyRange(v, [] { DEBENTURES.clear(); }, &DEB.COMPANYID, id);
    v.build = debentureRow;
  } else {
    v = documentsView(f);
  }
  return v;
}

bool countRegister(CompanyForm& f, RegisterList& l) {
  long n = 0;
  if (&l == &f.officers) {
    int directors = 0, others = 0;
    // Each counted officer whose flag is exactly "Director" adds to the directors; any other flag
    // adds to the secretaries' total.
    n = l.pager.count([&] { (DIR.DIRECTORFLAG.clip() == "Director" ? directors : others)++; });
    f.totDirectors = directors;
    f.totSecs = others;
  } else if (&l == &f.certlog) {
    return true;  // the certificate log shows no count
  } else {
    n = l.pager.count();
    // A negative count marks a read error; the form's total then shows 0 and the function returns
    // false.
    int total = n < 0 ? 0 : int(n);
    if (&l == &f.shares) f.totShares = total;
    else if (&l == &f.members) f.totMembers = total;
    else if (&l == &f.mortgages) f.totMortgage = total;
    else if (&l == &f.debentures) f.totDebenture = total;
    else f.totDocs = total;
  }
  return n >= 0;
}

std::string filterInputs(CompanyForm& f, RegisterList& l) {
  // For example, company 42 with TEMPDATE 80000 and FLAG 0 gives "42|80000|0" for the officers;
  // documents use the name, allTypes and selectType in place of the id.
  std::string in = std::to_string(COM.COMPANYID);
  if (&l == &f.officers) in += "|" + std::to_string(TEMPDATE) + "|" + std::to_string(FLAG);
  if (&l == &f.members) in += "|" + std::to_string(M_TEMPDATE) + "|" + std::to_string(M_FLAG);
  if (&l == &f.documents) in = COM.NAME.clip() + "|" + std::to_string(f.allTypes) + "|" + f.selectType;
  return in;
}

rt::Table& registerTable(CompanyForm& f, RegisterList& l) { return *registerView(f, l).table; }

const char* registerTableName(CompanyForm& f, RegisterList& l) {
  if (&l == &f.officers) return "Directors";
  if (&l == &f.shares) return "ShareTypes";
  if (&l == &f.members) return "Members";
  if (&l == &f.certlog) return "CertLog";
  if (&l == &f.mortgages) return "Mortgages";
  if (&l == &f.debentures) return "Debentures";
  // Any list not named above is reported as Document, the same fallback registerView uses.
  return "Document";
}

void applyBands(CompanyForm& f, RegisterList& l, std::vector<Row>& rows) {
  // Charges and debentures are never banded, and no list is banded while BROWSEBARS is non-zero.
  if (BROWSEBARS || &l == &f.mortgages || &l == &f.debentures) return;
  // A cell that already has the red background keeps it; only the other cells take the band
  // colour.
  for (size_t i = 1; i < rows.size(); i += 2)
    for (auto& c : rows[i].cells) c.bg = c.bg == kRegisterRed ? kRegisterRed : kRegisterBand;
}

}  // namespace tq::coform
