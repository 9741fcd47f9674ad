/*
 * Builds the paged views and columns of the five person lists, and the password and LLP-count
 * rules behind them. personListView fills a PagedView with the table and key to walk, callbacks
 * that prime the start and end of the person's key range, a filter for the company lists that
 * drops rows whose company cannot be read or has ARCHIVE_FLAG 1, and a row builder whose cells
 * line up with personListColumns. The callbacks read and write the global record buffers, so each
 * leaves its buffer holding the last row or company it read.
 */
#include "main/persons/person_lists_rules.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::persons {

namespace {

using common::PagedView;
using common::SortValue;
using rt::ui::Cell;
using rt::ui::Row;

constexpr rt::ui::Colour kRed = 255;

int compare(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

Cell personListCell(std::string text) {
  Cell c;
  c.text = std::move(text);
  return c;
}
// A zero date gives an empty cell rather than a formatted zero.
std::string listDateText(int32_t d) { return d ? rt::format(int64_t(d), "@d06") : std::string(); }

// The range of one person on a key that leads with the person's identifier.
template <class Clear>
void personRange(PagedView& v, Clear clear, int32_t* field, int32_t id) {
  // The start primes the key at the person's identifier and the end at the next one, so person 42
  // spans keys from 42 to 43; side compares the current buffer's field with the identifier, giving
  // -1, 0 or 1.
  v.primeStart = [=] {
    clear();
    *field = id;
  };
  v.primeEnd = [=] {
    clear();
    *field = id + 1;
  };
  v.side = [=] { return compare(*field, id); };
}

// Clearing first leaves only COMPANYID set for the lookup; true only on success, with the company
// then in the buffer.
bool readListCompany(rt::Table& table, COMPANY_RECORD& buffer, int32_t id) {
  table.clear();
  buffer.COMPANYID = id;
  return table.get(COMPANY_RECORD::COMPANYIDKEY) == rt::kNoError;
}

Row appointmentRow(const DIRECTORS_RECORD& d, const COMPANY_RECORD& c) {
  Row r;
  r.key = d.DIRECTORID;
  Cell lock;
  // Icon 1 marks a company with a non-blank password and 0 one without; the cell sits under the
  // icon-only column at index 1.
  lock.icon = c.PASSWORD.blank() ? 0 : 1;
  r.cells = {personListCell(c.NAME.clip()),
             lock,
             personListCell(c.REGNO.clip()),
             personListCell(listDateText(d.DATE_APPOINTED)),
             personListCell(listDateText(d.DATE_LEFT)),
             personListCell(d.REASON_LEFT.clip()),
             personListCell(c.GROUPNAME.clip())};
  return r;
}

}  // namespace

PagedView personListView(PersonList list, int32_t personId, int certificateOrder) {
  PagedView v;
  switch (list) {
    case PersonList::Directorships:
      v.table = &DIRECTORS;
      v.key = DIR.PERSONIDKEY;
      personRange(v, [] { DIRECTORS.clear(); }, &DIR.PERSONID, personId);
      v.qualifies = [] {
        // Only rows flagged exactly "Director" whose company can be read and has ARCHIVE_FLAG
        // other than 1 are listed.
        return DIR.DIRECTORFLAG == "Director" && readListCompany(COMPANY, COM, DIR.COMPANYID) && COM.ARCHIVE_FLAG != 1;
      };
      v.build = [] {
        // The builder reads the company again itself instead of relying on what the filter left in
        // COM.
        readListCompany(COMPANY, COM, DIR.COMPANYID);
        return appointmentRow(DIR, COM);
      };
      break;
    case PersonList::Secretaryships:
      // Secretaryships walk the same kind of rows through ALIAS_DIRECTORS_2 and ALIAS_COMPANY with
      // their buffers A_DIR2 and A_COM, taking every flag other than "Director".
      v.table = &ALIAS_DIRECTORS_2;
      v.key = A_DIR2.PERSONIDKEY;
      personRange(v, [] { ALIAS_DIRECTORS_2.clear(); }, &A_DIR2.PERSONID, personId);
      v.qualifies = [] {
        return !(A_DIR2.DIRECTORFLAG == "Director") && readListCompany(ALIAS_COMPANY, A_COM, A_DIR2.COMPANYID) &&
               A_COM.ARCHIVE_FLAG != 1;
      };
      v.build = [] {
        readListCompany(ALIAS_COMPANY, A_COM, A_DIR2.COMPANYID);
        return appointmentRow(A_DIR2, A_COM);
      };
      break;
    case PersonList::Memberships:
      v.table = &MEMBERS;
      v.key = MEM.PERSONIDKEY;
      personRange(v, [] { MEMBERS.clear(); }, &MEM.PERSONID, personId);
      v.qualifies = [] { return readListCompany(COMPANY, COM, MEM.COMPANYID) && COM.ARCHIVE_FLAG != 1; };
      v.build = [] {
        readListCompany(COMPANY, COM, MEM.COMPANYID);
        Row r;
        Cell lock;
        lock.icon = COM.PASSWORD.blank() ? 0 : 1;
        r.cells = {personListCell(COM.NAME.clip()),
                   lock,
                   personListCell(COM.REGNO.clip()),
                   personListCell(listDateText(MEM.DATE_ENTERED)),
                   personListCell(listDateText(MEM.DATE_CEASED)),
                   personListCell(MEM.MEMBERID.clip()),
                   personListCell("")};
        return r;
      };
      break;
    case PersonList::Others:
      v.table = &OTHERDIRECTORSHIPS;
      v.key = OTH.PERSONIDKEY;
      personRange(v, [] { OTHERDIRECTORSHIPS.clear(); }, &OTH.PERSONID, personId);
      // External directorships have no filter and no lock cell; the company name and number come
      // from the row itself.
      v.build = [] {
        Row r;
        r.cells = {personListCell(OTH.COMPANY_NAME.clip()), personListCell(OTH.COMPANY_NUMBER.clip()),
                   personListCell(listDateText(OTH.FROM_DATE)), personListCell(listDateText(OTH.TO_DATE)),
                   personListCell(OTH.COMMENTS.clip())};
        return r;
      };
      v.sortField = [] { return SortValue(rt::upper(OTH.COMPANY_NAME.clip())); };
      // The locator primes the person and the typed name; for the high end a fixed suffix is
      // appended to the text.
      v.primeLocator = [personId](const std::string& t, bool high) {
        OTHERDIRECTORSHIPS.clear();
        OTH.PERSONID = personId;
        OTH.COMPANY_NAME = high ? t + "\xF4\x8F\xBF\xBF" : t;
      };
      break;
    case PersonList::Certificates:
      v.table = &CERTLOG;
      // Order 2 walks the company-name key; any other value, including the default 1, walks the
      // share-type key, and sortField and primeLocator follow the same choice.
      v.key = certificateOrder == 2 ? CERTLOG.PERSONCOMPANYNAMEKEY : CERTLOG.PERSONSHARETYPEKEY;
      personRange(v, [] { CERTLOG.clear(); }, &CERTLOG.PERSONID, personId);
      v.build = [] {
        Row r;
        r.cells = {personListCell(CERTLOG.DATE ? rt::format(int64_t(CERTLOG.DATE), "@d06b") : ""),
                   personListCell(CERTLOG.COMPANYNAME.clip()), personListCell(CERTLOG.SHARETYPEDESCRIPTION.clip()),
                   personListCell(CERTLOG.CERTIFICATENUMBER.clip()),
                   personListCell(rt::format(rt::Decimal(CERTLOG.NUMBERSHARES), "@n-16.0b"))};
        // A certificate with CANCELLEDFLAG 1 gets kRed as the text and selected background of
        // every cell.
        if (CERTLOG.CANCELLEDFLAG == 1)
          for (Cell& c : r.cells) c.fg = c.selectedBg = kRed;
        return r;
      };
      v.stepLocator = true;
      v.sortField = [certificateOrder] {
        return SortValue(rt::upper(certificateOrder == 2 ? CERTLOG.COMPANYNAME.clip()
                                                         : CERTLOG.SHARETYPEDESCRIPTION.clip()));
      };
      v.primeLocator = [personId, certificateOrder](const std::string& t, bool) {
        CERTLOG.clear();
        CERTLOG.PERSONID = personId;
        if (certificateOrder == 2) CERTLOG.COMPANYNAME = t;
        else CERTLOG.SHARETYPEDESCRIPTION = t;
      };
      break;
  }
  return v;
}

std::vector<rt::ui::Column> personListColumns(PersonList list) {
  std::vector<std::pair<std::string, int>> columns;
  switch (list) {
    case PersonList::Directorships:
    case PersonList::Secretaryships:
      columns = {{"Company Name", 150}, {"", 12}, {"Co. Reg No", 80}, {"From", 55}, {"To", 55}, {"Reason left", 100},
              {list == PersonList::Directorships ? "Group Name" : "LOC : Sec Group Name", 80}};
      break;
    case PersonList::Memberships:
      columns = {{"Company Name", 150}, {"", 12}, {"Co. Reg No", 80}, {"From", 55}, {"To", 55}, {"Folio", 40}, {"", 100}};
      break;
    case PersonList::Others:
      columns = {{"Company Name", 150}, {"Co. Reg No", 80}, {"From", 55}, {"To", 55}, {"Comments", 100}};
      break;
    case PersonList::Certificates:
      columns = {{"Date", 48}, {"Company Name", 156}, {"Share Description", 138}, {"Certificate No.", 60}, {"No. Shares", 64}};
      break;
  }
  std::vector<rt::ui::Column> out;
  for (size_t i = 0; i < columns.size(); ++i) {
    rt::ui::Column c;
    c.heading = columns[i].first;
    c.width = columns[i].second;
    c.indent = 2;
    c.resizable = true;
    // Index 1 is the lock column only in the lists whose rows build a lock cell: directorships,
    // secretaryships and memberships.
    const bool lock = list != PersonList::Others && list != PersonList::Certificates && i == 1;
    if (lock) c.iconOnly = true, c.tip = "Company is Password-protected?";
    if (list == PersonList::Certificates && i == 0) c.align = rt::ui::Align::Right, c.headingAlign = rt::ui::Align::Centre;
    if (list == PersonList::Certificates && i == 4) c.align = rt::ui::Align::Right, c.indent = 4;
    out.push_back(c);
  }
  return out;
}

long llpMemberships(int32_t personId) {
  long n = 0;
  MEMBERS.clear();
  MEM.PERSONID = personId;
  // When no row can be found at the person's key, the count is 0.
  if (MEMBERS.setAt(MEM.PERSONIDKEY) != rt::kNoError) return 0;
  std::vector<int32_t> companies;
  while (MEMBERS.next() == rt::kNoError && MEM.PERSONID == personId) companies.push_back(MEM.COMPANYID);
  for (int32_t id : companies)
    if (readListCompany(COMPANY, COM, id) && COM.ARCHIVE_FLAG != 1 && COM.TYPECOMPANY.str() == "LLP") ++n;
  return n;
}

bool companyPasswordAccepted(std::string_view entered, std::string_view companyPassword,
                             std::string_view masterPassword) {
  const std::string e = rt::clip(entered);
  // A blank entry never opens a company, even one without a password, and a blank master password
  // never matches; entered "abc " matches company password "abc" after clipping.
  if (e.empty()) return false;
  return e == rt::clip(companyPassword) || (!rt::clip(masterPassword).empty() && e == rt::clip(masterPassword));
}

std::string companyPasswordNotes(bool masterPasswordSet) {
  std::string notes = "A password has previously been created for this Company. Please enter this password below.";
  // The second paragraph appears only when a master password exists, as companyPasswordAccepted
  // accepts it only then.
  if (masterPasswordSet)
    notes += "\r\n\r\nYou may also gain access by entering the system \"Master Password\" that has previously been "
             "created.";
  return notes;
}

}  // namespace tq::persons
