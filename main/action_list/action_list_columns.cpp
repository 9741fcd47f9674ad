/*
 * Builds one line of the action list in the MAIL2 buffer. kColumns lists the buffer's 61 text
 * fields in declaration order, and Line writes each value it receives into the next of them.
 * fillHeadings and fillCompany both reset the buffer and then write 25 fixed values, 10 user-date
 * values and 21 more. That makes 56 columns, and the remaining five stay empty. The two functions
 * must keep the same column order, because the headings line up with the company values only by
 * position.
 */
#include "main/action_list/action_list_columns.h"

#include <array>
#include <string>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/layouts/xmailmerge2.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"

namespace tq::action_list {

namespace {

using Column = rt::Text<200> XMAILMERGE2_RECORD::*;
#define TQ_ACTION_LIST_COLUMN_(name, ...) &XMAILMERGE2_RECORD::name,
// The macro expands to one member pointer per XMAILMERGE2 field, and the static_assert below fixes
// their number at 61.
constexpr Column kColumns[] = {TQ_XMAILMERGE2_FIELDS(TQ_ACTION_LIST_COLUMN_)};
#undef TQ_ACTION_LIST_COLUMN_
static_assert(std::size(kColumns) == 61);

// Puts the values into the next columns, in order, without trailing blanks.
class Line {
 public:
  void add(std::initializer_list<std::string> values) {
    // `next_` advances once per value across calls, so successive add calls continue along the
    // line. Each value is stored without trailing blanks.
    for (const std::string& v : values) MAIL2.*kColumns[next_++] = rt::clip(v);
  }

 private:
  size_t next_ = 0;
};

// A zero date becomes an empty column; any other date is formatted with the "@d06" picture.
std::string date(int32_t d) { return d == 0 ? std::string() : rt::format(d, "@d06"); }
const char* flag(bool on, const char* mark) { return on ? mark : ""; }

}  // namespace

void fillHeadings() {
  // The reset leaves the columns past the 56th empty.
  MAIL2 = {};
  Line l;
  l.add({"Company Name",
         "Reg. No.",
         "Long Company Name",
         "Presenter",
         "Address 1",
         "Address 2",
         "Town",
         "County",
         "Postcode",
         "Client Ref.",
         "Manager",
         "A/c Ref Day",
         "A/c Ref Month",
         "Incorporated",
         "Last A/cs To",
         "Next A/cs To",
         "Next A/cs Due",
         "Last A/R To",
         "Next A/R To",
         "Next A/R Due",
         "Full Members List",
         "CH Data flag (summary)",
         "Consentry flag",
         "Dormant flag",
         "To Do flag"});
  // The ten user-date headings come from whichever MINWIZ record the caller loaded.
  for (const rt::Text<20>* caption :
       {&MINWIZ.DCOMAB1, &MINWIZ.DCOMAB2, &MINWIZ.DCOMAB3, &MINWIZ.DCOMAB4, &MINWIZ.DCOMAB5, &MINWIZ.DCOMAB6,
        &MINWIZ.DCOMAB7, &MINWIZ.DCOMAB8, &MINWIZ.DCOMAB9, &MINWIZ.DCOMAB10})
    l.add({caption->str()});
  l.add({"Tax Reference",
         "Tax Office Name",
         "Tax Office No",
         "Tax Office Telephone",
         "Tax Office Address 1",
         "Tax Office Address 2",
         "Tax Office Address 3",
         "Tax Office Address 4",
         "Tax Office Address 5",
         "SICode",
         "SICode2",
         "SICode3",
         "SICode4",
         "CH Data flag (detailed)",
         "Group Name",
         "Telephone",
         "Fax",
         "Email",
         "PAYE Ref.",
         "Type of Company",
         "Traded PLC"});
}

void fillCompany(bool presenterFound, bool awaitingAuthority) {
  MAIL2 = {};
  // CORRESPADDRESS supplies the long name column, and the company name is used when it is blank.
  std::string longName = rt::clip(COM.CORRESPADDRESS.view());
  Line l;
  l.add({COM.NAME,
         COM.REGNO,
         (longName.empty() ? COM.NAME.clip() : longName),
         (presenterFound ? PRE.NAME.clip() : std::string()),
         COM.ADD1,
         COM.ADD2,
         COM.ADD3,
         COM.ADD4,
         COM.ADD5,
         COM.CLIENTREF,
         COM.T3,
         std::to_string(COM.YEAR_END_DAY),
         COM.YEAR_END_MONTH,
         date(COM.DATEINCORP),
         date(COM.DATE_LAST_ACS),
         date(COM.NEXTACSTODATE),
         date(COM.N1),
         date(COM.DATE_LAST_AR),
         date(COM.NEXTARTODATE),
         date(COM.NEXTARDUEDATE),
         date(COM.LASTFULLMEMDATE),
         flag(COM.CHDATAFLAG == 2 || COM.CHDATAFLAG == 3, "C"),
         flag(awaitingAuthority, "A"),
         flag(COM.DORMANT_FLAG != 0, "D"),
         flag(COM.TODO == 1, "!")});
  // Ten user dates, each blank when zero, matching the ten caption columns.
  for (int32_t d :
       {COM.DATE1, COM.DATE2, COM.DATE3, COM.DATE4, COM.DATE5, COM.DATE6, COM.DATE7, COM.DATE8, COM.DATE9, COM.DATE10})
    l.add({date(d)});
  l.add({COM.TAXREFERENCE,
         COM.TAXOFFICENAME,
         COM.TAXOFFICENO,
         COM.TAXOFFICETELEPHONE,
         COM.TAXOFFICEADDRESS1,
         COM.TAXOFFICEADDRESS2,
         COM.TAXOFFICEADDRESS3,
         COM.TAXOFFICEADDRESS4,
         COM.TAXOFFICEADDRESS5,
         COM.SICODE,
         COM.SICODE2,
         COM.SICODE3,
         COM.SICODE4,
         flag(COM.CHDATAFLAG_DETAILED == 2 || COM.CHDATAFLAG_DETAILED == 3, "C"),
         COM.GROUPNAME,
         COM.TELEPHONE,
         COM.FAX,
         COM.T1,
         COM.PAYE_REFERENCE,
         COM.TYPECOMPANY,
         flag(COM.TRADEDPLC == 1, "Y")});
}

}  // namespace tq::action_list
