#include "main/chcheck/batch_check_rules.h"

#include <algorithm>

#include "dictionary/globals/ch_data.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/xml_text.h"
#include "main/chcheck/response_reader.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::chcheck {

namespace {

bool oneOf(std::string_view code, std::initializer_list<const char*> list) {
  for (const char* c : list)
    if (code == c) return true;
  return false;
}

int32_t isoDate(std::string_view v) {
  const std::string t = rt::trimLeft(v);
  return t.empty() ? 0 : rt::readDate(t.substr(0, 10), "@d010-").value_or(0);
}

bool countryLine(std::string_view line) {
  static const char* kCountries[] = {"UNDEF",      "GREAT BRITAIN", "G.B.",          "GB",       "N IRELAND",
                                     "N.IRELAND",  "N. IRELAND",    "N.I.",          "NI",       "NORTHERN IRELAND",
                                     "SCOTLAND",   "WALES",         "ENGLAND",       "UNITED KINGDOM",
                                     "U.K.",       "UK"};
  const std::string u = rt::upper(rt::clip(rt::trimLeft(line)));
  for (const char* c : kCountries)
    if (u == c) return true;
  return false;
}

}  // namespace

bool skipCompany(const BatchCompany& c, const BatchOptions& o) {
  if (c.dontCheck == 1 && !o.includeExcluded) return true;
  if (o.skipCheckedFrom != 0 && c.checked >= o.skipCheckedFrom) return true;
  if (o.skipHidden && c.hidden) return true;
  if (o.skipDormant && c.dormant) return true;
  return false;
}

std::string batchCompanyNumber(std::string_view regNo) {
  std::string n = rt::upper(rt::clip(rt::trimLeft(regNo)));
  const bool digits = !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && n.size() < 8) n = std::string(8 - n.size(), '0') + n;
  return n;
}

bool validCompanyNumber(std::string_view number) {
  const std::string n = rt::clip(number);
  return n.size() == 8 && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= 'Z'; });
}

std::string batchTransactionId(int32_t instructionNumber) {
  return "100000000001" + rt::format(int64_t(instructionNumber), "@n012");
}

std::string companyDetailsRequest(std::string_view number, std::string_view transactionId,
                                  std::string_view senderId, std::string_view password) {
  XmlBuffer xml;
  const std::string govTalk = efiling::govTalkNamespace();
  const std::string value = GetMD5(rt::clip(senderId) + rt::clip(password) + std::string(transactionId));
  WriteXMLElement(xml, 0, 1, "", "?xml version=\"1.0\" encoding=\"UTF-8\"?", 1, 0);
  WriteXMLElement(xml, 0, 1, "", "GovTalkMessage xmlns=\"" + govTalk + "/CM/envelope\"", 1, 0);
  WriteXMLElement(xml, 0, 1, "2.0", "EnvelopeVersion", 0, 1);
  WriteXMLElement(xml, 0, 1, "", "Header", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "MessageDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, "CompanyDetails", "Class", 0, 3);
  WriteXMLElement(xml, 0, 1, "request", "Qualifier", 0, 3);
  WriteXMLElement(xml, 0, 1, transactionId, "TransactionID", 0, 3);
  WriteXMLElement(xml, 0, 1, "", "/MessageDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "SenderDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "IDAuthentication", 1, 3);
  WriteXMLElement(xml, 0, 1, senderId, "SenderID", 0, 4);
  WriteXMLElement(xml, 0, 1, "", "Authentication", 1, 4);
  WriteXMLElement(xml, 0, 1, "MD5SIGN", "Method", 0, 5);
  WriteXMLElement(xml, 0, 1, value, "Value", 0, 5);
  WriteXMLElement(xml, 0, 1, "", "/Authentication", 1, 4);
  WriteXMLElement(xml, 0, 1, "", "/IDAuthentication", 1, 3);
  WriteXMLElement(xml, 0, 1, "", "EmailAddress /", 1, 3);
  WriteXMLElement(xml, 0, 1, "", "/SenderDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "/Header", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "GovTalkDetails", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "Keys /", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "/GovTalkDetails", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "Body", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "CompanyDetailsRequest xmlns=\"" + efiling::formsNamespace() + "\"", 1, 2);
  WriteXMLElement(xml, 0, 1, number, "CompanyNumber", 0, 3);
  WriteXMLElement(xml, 0, 1, "1", "GiveMortTotals", 0, 3);
  WriteXMLElement(xml, 0, 1, "", "/CompanyDetailsRequest", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "/Body", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "/GovTalkMessage", 1, 0);
  return xml.text;
}

BatchAnswer judgeBatchAnswer(std::string_view answer, std::string_view sentId) {
  BatchAnswer a;
  if (rt::lower(answer).find("<transactionid>") == std::string::npos) {
    a.errorCode = "999998";
    return a;
  }
  const ResponseReader r(answer);
  a.receivedId = r.value("TransactionID");
  if (a.receivedId != rt::clip(sentId)) {
    a.errorCode = "999997";
    return a;
  }
  a.errorCode = rt::cut(r.value("Number", r.element("Error", r.whole())), 20);
  return a;
}

ErrorStep errorStep(std::string_view code) {
  if (code.empty() ||
      oneOf(code, {"600", "601", "9001", "700", "701", "703", "9003", "9005", "9007", "9011", "9101", "9201", "9211",
                   "9221", "9212", "9213", "9361", "9362", "9363", "9364", "9501", "9502", "9503", "9511", "9602",
                   "9603", "9604", "9611"}))
    return ErrorStep::Continue;
  if (oneOf(code, {"503", "999999", "999998", "999997"})) return ErrorStep::AskRetry;
  if (oneOf(code, {"500", "501", "502", "602", "603", "604", "605", "5003", "5006", "5007", "5013", "5200", "5201",
                   "7015", "9202", "9203", "9601", "9821", "9983", "9984", "9021"}))
    return ErrorStep::StopUnexpected;
  return ErrorStep::StopUnavailable;
}

bool notFoundCode(std::string_view code) {
  return oneOf(code, {"600", "601", "9001", "700", "701", "9011", "9101", "9212", "9213", "9502", "9511"});
}

void fillChData(std::string_view answer) {
  const ResponseReader r(answer);
  auto& d = GLO::CH_DATA;
  d = {};
  d.COMPANYNAME = r.value("CompanyName");
  d.COMPANYNUMBER = r.value("CompanyNumber");
  Span reg = r.element("RegAddress", r.whole());
  rt::Text<50>* lines[] = {&d.ADDRESSLINE1, &d.ADDRESSLINE2, &d.ADDRESSLINE3, &d.ADDRESSLINE4,
                           &d.ADDRESSLINE5, &d.ADDRESSLINE6, &d.ADDRESSLINE7, &d.ADDRESSLINE8};
  int next = 0;
  for (int k = 1; k <= 8; ++k) {
    const std::string line = r.value("AddressLine", reg, k);
    if (countryLine(line)) d.ADDRESSCOUNTRY = line;
    else if (!rt::clip(line).empty()) *lines[next++] = line;
  }
  d.COMPANYCATEGORY = r.value("CompanyCategory");
  d.COMPANYSTATUS = r.value("CompanyStatus");
  d.INCORPORATIONDATE = isoDate(r.value("IncorporationDate"));
  Span accounts = r.element("Accounts", r.whole());
  const std::string ref = r.value("AccountRefDate", accounts);
  static const char* kMonths[] = {"January", "February", "March",     "April",   "May",     "June",
                                  "July",    "August",   "September", "October", "November"};
  const int month = std::atoi(rt::sub(ref, 4, 2).c_str());
  d.ACCOUNTSACCOUNTREFDATE_MONTH = month >= 1 && month <= 11 ? kMonths[month - 1] : "December";
  d.ACCOUNTSACCOUNTREFDATE_DAY = uint8_t(std::atoi(rt::sub(ref, 1, 2).c_str()));
  d.ACCOUNTSNEXTDUEDATE = isoDate(r.value("NextDueDate", accounts));
  d.ACCOUNTSOVERDUE = r.value("Overdue", accounts);
  d.ACCOUNTSLASTMADEUPDATE = isoDate(r.value("LastMadeUpDate", accounts));
  Span returns = r.element("Returns", r.whole());
  d.RETURNSNEXTDUEDATE = isoDate(r.value("NextDueDate", returns));
  d.RETURNSOVERDUE = r.value("Overdue", returns);
  d.RETURNSLASTMADEUPDATE = isoDate(r.value("LastMadeUpDate", returns));
  Span sic = r.element("SICCodes", r.whole());
  d.SICCODESSICTEXT1 = r.value("SICText", sic, 1);
  d.SICCODESSICTEXT2 = r.value("SICText", sic, 2);
  d.SICCODESSICTEXT3 = r.value("SICText", sic, 3);
  d.SICCODESSICTEXT4 = r.value("SICText", sic, 4);
  d.LASTFULLMEMDATE = isoDate(r.value("LastFullMemDate"));
  d.INLIQUIDATION = uint8_t(std::atoi(r.value("InLiquidation").c_str()));
  d.ACCOUNTCATEGORY = r.value("AccountCategory");
  const std::string t = r.value("GatewayTimestamp");
  if (t.size() >= 19)
    d.CHTIMESTAMP = rt::sub(t, 9, 2) + "/" + rt::sub(t, 6, 2) + "/" + rt::sub(t, 1, 4) + " @ " + rt::sub(t, 12, 8);
}

std::string companyLogLine(std::string_view companyName, std::string_view message) {
  return rt::clip(companyName) + "\r\n   - " + rt::clip(message) + "\r\n\r\n";
}

std::string detailLogLine(std::string_view message) { return "   - " + rt::clip(message) + "\r\n\r\n"; }

}  // namespace tq::chcheck
