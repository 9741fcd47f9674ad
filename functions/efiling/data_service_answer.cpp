/*
 * Judges a GovTalk answer from the Companies House output service and turns a CompanyDetails
 * answer into a CH_DATA_GROUP. judgeDataServiceAnswer checks, in order, that the answer is
 * GovTalk, that it carries the transaction ID that was sent, that it is not an error, and that it
 * is a response whose body holds the expected element of the data-service namespace. An empty
 * verdict code means every check passed. dataServiceLogLine turns a verdict into a
 * communications-log line, and readCompanyDetails reads the company's fields with the helpers
 * above.
 */
#include "functions/efiling/data_service_answer.h"

#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_answer.h"
#include "functions/messages/GETCH_ERRORTEXT.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::efiling {

namespace {

using Element = XmlAnswer::Element;

// A date of the answer (yyyy-mm-dd, a time zone after it ignored); 0 when
// empty or not a date.
int32_t isoDate(const std::string& value) {
  const std::string t = rt::trimLeft(value);
  // Positions 4 and 7 must hold dashes, so text shorter than yyyy-mm-dd or shaped differently
  // gives 0; anything after the tenth character is ignored.
  if (t.size() < 10 || t[4] != '-' || t[7] != '-') return 0;
  const int y = std::atoi(t.substr(0, 4).c_str()), m = std::atoi(t.substr(5, 2).c_str()),
            d = std::atoi(t.substr(8, 2).c_str());
  // Digits that do not make a real day, such as month 13, also give 0.
  return rt::isValidDate(d, m, y) ? rt::makeDate(d, m, y) : 0;
}

bool countryLine(std::string_view line) {
  static const char* kCountries[] = {"UNDEF",     "GREAT BRITAIN", "G.B.", "GB",       "N IRELAND",
                                     "N.IRELAND", "N. IRELAND",    "N.I.", "NI",       "NORTHERN IRELAND",
                                     "SCOTLAND",  "WALES",         "ENGLAND", "UNITED KINGDOM", "U.K.", "UK"};
  // Compared after trimming and in upper case, so "gb" and " Wales " both count.
  const std::string u = rt::upper(rt::clip(rt::trimLeft(line)));
  for (const char* c : kCountries)
    if (u == c) return true;
  return false;
}

const char* monthName(int m) {
  static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
  // Months 1 to 11 give their own name; any other number, 0 included, gives December.
  return m >= 1 && m <= 11 ? names[m - 1] : names[11];
}

// The accounting reference date as day and month: "dd-mm" as the registry
// sends it, or a whole date (yyyy-mm-dd) whose day and month count.
void accountingReference(const std::string& value, CH_DATA_GROUP& d) {
  const std::string t = rt::clip(rt::trimLeft(value));
  int day = 0, month = 0;
  // A whole date gives the day from characters 9-10 and the month from 6-7. Otherwise "dd-mm"
  // gives the day from characters 1-2 and the month from 4-5, counted from 1.
  if (t.size() >= 10 && t[4] == '-' && t[7] == '-') {
    day = std::atoi(t.substr(8, 2).c_str());
    month = std::atoi(t.substr(5, 2).c_str());
  } else {
    day = std::atoi(rt::sub(t, 1, 2).c_str());
    month = std::atoi(rt::sub(t, 4, 2).c_str());
  }
  // A day outside 0 to 31 is stored as 0.
  d.ACCOUNTSACCOUNTREFDATE_DAY = uint8_t(day >= 0 && day <= 31 ? day : 0);
  d.ACCOUNTSACCOUNTREFDATE_MONTH = monthName(month);
}

// An xs:boolean: "true" or "1".
uint8_t flag(const std::string& value) {
  const std::string t = rt::clip(rt::trimLeft(value));
  return t == "true" || t == "1" ? 1 : 0;
}

}  // namespace

DataServiceExpectation expectationOf(std::string_view className) {
  // Only the Document class may answer with an empty body.
  return {std::string(className), className == "Document"};
}

DataServiceVerdict judgeDataServiceAnswer(const XmlAnswer& answer, std::string_view sentId,
                                          const DataServiceExpectation& expected) {
  DataServiceVerdict v;
  const GovTalkReading r = readGovTalk(answer);
  if (r.kind == GovTalkReading::Kind::NotGovTalk) {
    v.code = kDataUnknownAnswer;
    v.problem = r.problem;
    return v;
  }
  v.receivedId = r.transactionId;
  if (!r.hasTransactionId) {
    // When no TransactionID was read, an answer whose text still mentions the tag counts as
    // another transaction's; otherwise it counts as unknown.
    const bool mentioned = rt::lower(answer.text()).find("<transactionid>") != std::string::npos;
    v.code = mentioned ? kDataOtherTransaction : kDataUnknownAnswer;
    v.problem = "The answer's GovTalk header carries no TransactionID.";
    return v;
  }
  if (r.transactionId != rt::clip(sentId)) {
    v.code = kDataOtherTransaction;
    v.problem = "The answer's TransactionID is not the one sent.";
    return v;
  }
  if (r.kind == GovTalkReading::Kind::Error) {
    // An error number that errorNumberOf reads as 0 is not taken as a registry code; any other
    // number becomes the verdict code.
    const long number = errorNumberOf(r.errorNumber);
    if (number == 0) {
      v.code = kDataUnknownAnswer;
      v.problem = "The answer is a GovTalk error without a valid error number (\"" + r.errorNumber + "\").";
    } else {
      v.code = std::to_string(number);
    }
    return v;
  }
  if (r.kind != GovTalkReading::Kind::Response) {
    v.code = kDataUnknownAnswer;
    // An answer of kind Other keeps the reader's own problem text; other kinds are named by their
    // qualifier.
    v.problem = r.kind == GovTalkReading::Kind::Other
                    ? r.problem
                    : "The answer is a GovTalk \"" + r.qualifier + "\", not a response.";
    return v;
  }
  const std::string ns = dataServiceNamespace();
  if (r.content == XmlAnswer::kNone) {
    if (expected.bodyMayBeEmpty) {
      v.responseEndPoint = r.responseEndPoint;
      return v;
    }
    v.code = kDataUnknownAnswer;
    v.problem = "The answer's body is empty where " + expected.element + " was expected.";
    return v;
  }
  // Nothing may follow the content inside the body: its subtree has to end where the body's does,
  // so a trailing element rejects the answer.
  if (answer.localName(r.content) != expected.element || answer.namespaceOf(r.content) != ns ||
      answer.subtreeEnd(r.content) != answer.subtreeEnd(r.body)) {
    v.code = kDataUnknownAnswer;
    v.problem = "The answer's body holds \"" + std::string(answer.name(r.content)) + "\" in the namespace \"" +
                answer.namespaceOf(r.content) + "\" where " + expected.element + " of \"" + ns + "\" was expected.";
    return v;
  }
  v.content = r.content;
  v.responseEndPoint = r.responseEndPoint;
  return v;
}

std::string dataServiceLogLine(std::string_view className, const DataServiceVerdict& v, std::string_view sentId,
                               std::string_view ip, std::string_view answer) {
  const std::string head = "(Output Service: " + std::string(className) + ") ", at(ip);
  // The checks follow the verdict: an unknown answer first, then another transaction, then any
  // other non-empty code as a registry error, and an empty code as OK.
  if (v.code == kDataUnknownAnswer)
    return head + "Unknown Response from Companies House \"Output Service\" [IP Address: " + at + "] \r\n" +
           v.problem + "\r\nThe actual response was:\r\n" + rt::cut(maskSecrets(answer), 300);
  if (v.code == kDataOtherTransaction)
    return head + "Companies House \"Output Service\" response [IP Address: " + at +
           "]: Transaction ID does not match request.\r\n(Sent " + rt::clip(sentId) + ", Received " + v.receivedId;
  if (!v.code.empty())
    return head + "Error from Companies House \"Output Service\" [IP Address: " + at + "]: CH Error Code " + v.code +
           ": " + rt::clip(GETCH_ERRORTEXT(std::atoi(v.code.c_str())));
  return head + "Companies House \"Output Service\" response  [IP Address: " + at + "]: OK (Transaction ID = " +
         v.receivedId + ")";
}

bool readCompanyDetails(std::string_view text, CH_DATA_GROUP& group, bool addDissolutionDate) {
  const XmlAnswer a(text);
  const GovTalkReading r = readGovTalk(a);
  const std::string ns = dataServiceNamespace();
  const Element c = r.content;
  // Anything but a response whose content is CompanyDetails in the data-service namespace returns
  // false. group is written only at the end, so it stays unchanged then.
  if (r.kind != GovTalkReading::Kind::Response || c == XmlAnswer::kNone || a.localName(c) != "CompanyDetails" ||
      a.namespaceOf(c) != ns)
    return false;
  // text1 gives the clipped text of the first child with that name.
  auto text1 = [&](Element parent, const char* name) { return rt::clip(a.childText(parent, ns, name)); };
  CH_DATA_GROUP d;
  d.COMPANYNAME = text1(c, "CompanyName");
  d.COMPANYNUMBER = text1(c, "CompanyNumber");
  const Element address = a.child(c, ns, "RegAddress");
  rt::Text<50>* lines[] = {&d.ADDRESSLINE1, &d.ADDRESSLINE2, &d.ADDRESSLINE3, &d.ADDRESSLINE4,
                           &d.ADDRESSLINE5, &d.ADDRESSLINE6, &d.ADDRESSLINE7, &d.ADDRESSLINE8};
  int next = 0;
  // Eight AddressLine positions are read. Country lines go to ADDRESSCOUNTRY, the last one
  // winning, and the other non-blank lines fill the slots from the first without gaps.
  for (int k = 1; k <= 8; ++k) {
    const std::string line = rt::clip(a.childText(address, ns, "AddressLine", k));
    if (countryLine(line)) d.ADDRESSCOUNTRY = line;
    else if (!rt::clip(rt::trimLeft(line)).empty()) *lines[next++] = line;
  }
  d.COMPANYCATEGORY = text1(c, "CompanyCategory");
  std::string status = text1(c, "CompanyStatus");
  if (addDissolutionDate && rt::upper(status) == "DISSOLVED")
    status += " " + rt::format(isoDate(text1(c, "DissolutionDate")), "@d06b");
  d.COMPANYSTATUS = rt::clip(status);
  d.INCORPORATIONDATE = isoDate(text1(c, "IncorporationDate"));
  const Element accounts = a.child(c, ns, "Accounts");
  accountingReference(text1(accounts, "AccountRefDate"), d);
  d.ACCOUNTSNEXTDUEDATE = isoDate(text1(accounts, "NextDueDate"));
  d.ACCOUNTSOVERDUE = text1(accounts, "Overdue");
  d.ACCOUNTSLASTMADEUPDATE = isoDate(text1(accounts, "LastMadeUpDate"));
  d.ACCOUNTCATEGORY = text1(accounts, "AccountCategory");
  const Element returns = a.child(c, ns, "Returns");
  d.RETURNSNEXTDUEDATE = isoDate(text1(returns, "NextDueDate"));
  d.RETURNSOVERDUE = text1(returns, "Overdue");
  d.RETURNSLASTMADEUPDATE = isoDate(text1(returns, "LastMadeUpDate"));
  const Element sic = a.child(c, ns, "SICCodes");
  // The first SicText comes through text1, and the second to fourth by their position.
  d.SICCODESSICTEXT1 = text1(sic, "SicText");
  d.SICCODESSICTEXT2 = rt::clip(a.childText(sic, ns, "SicText", 2));
  d.SICCODESSICTEXT3 = rt::clip(a.childText(sic, ns, "SicText", 3));
  d.SICCODESSICTEXT4 = rt::clip(a.childText(sic, ns, "SicText", 4));
  d.LASTFULLMEMDATE = isoDate(text1(c, "LastFullMemDate"));
  d.INLIQUIDATION = flag(text1(c, "InLiquidation"));
  const std::string t = r.gatewayTimestamp;
  // A gateway timestamp of the form yyyy-mm-ddThh:mm:ss is rewritten as dd/mm/yyyy @ hh:mm:ss; a
  // shorter one is not copied.
  if (t.size() >= 19)
    d.CHTIMESTAMP = rt::sub(t, 9, 2) + "/" + rt::sub(t, 6, 2) + "/" + rt::sub(t, 1, 4) + " @ " + rt::sub(t, 12, 8);
  group = d;
  return true;
}

}  // namespace tq::efiling
