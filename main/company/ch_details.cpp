// The company form's side of the Companies House details: the number check,
// one request per form, the parse, the live data check and the status.
#include "main/company/ch_details.h"

#include <cstdlib>
#include <cstring>

#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "main/company/company_form.h"
#include "main/chdata/data_service.h"
#include "main/company/company_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {

std::string unescape(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (auto& [from, to] : entities)
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += std::strlen(to))
      s.replace(p, std::strlen(from), to);
  return s;
}

// Finds <name ...>text</name> (or <prefix:name>) from `from`; returns the text range.
bool findElement(std::string_view xml, std::string_view name, size_t from, size_t& start, size_t& end, size_t& after) {
  for (size_t p = from; (p = xml.find('<', p)) != std::string_view::npos; ++p) {
    size_t q = p + 1;
    if (q < xml.size() && (xml[q] == '/' || xml[q] == '?' || xml[q] == '!')) continue;
    size_t nameEnd = xml.find_first_of(" \t\r\n/>", q);
    if (nameEnd == std::string_view::npos) return false;
    std::string_view tag = xml.substr(q, nameEnd - q);
    if (auto colon = tag.find(':'); colon != std::string_view::npos) tag = tag.substr(colon + 1);
    if (tag != name) continue;
    size_t close = xml.find('>', nameEnd);
    if (close == std::string_view::npos) return false;
    if (xml[close - 1] == '/') {
      start = end = after = close + 1;
      return true;
    }
    start = close + 1;
    // The matching end tag (elements of the same name are not nested in these responses).
    for (size_t e = start; (e = xml.find("</", e)) != std::string_view::npos; e += 2) {
      size_t en = xml.find('>', e);
      if (en == std::string_view::npos) return false;
      std::string_view endTag = xml.substr(e + 2, en - e - 2);
      if (auto colon = endTag.find(':'); colon != std::string_view::npos) endTag = endTag.substr(colon + 1);
      if (endTag == name) {
        end = e;
        after = en + 1;
        return true;
      }
    }
    return false;
  }
  return false;
}

int32_t isoDate(const std::string& t) {
  if (t.size() < 10) return 0;
  return rt::makeDate(std::atoi(t.substr(8, 2).c_str()), std::atoi(t.substr(5, 2).c_str()),
                      std::atoi(t.substr(0, 4).c_str()));
}

bool isCountryLine(const std::string& line) {
  static const char* countries[] = {"UNDEF", "GREAT BRITAIN", "G.B.", "GB", "N IRELAND", "N.IRELAND", "N. IRELAND",
                                    "N.I.", "NI", "NORTHERN IRELAND", "SCOTLAND", "WALES", "ENGLAND",
                                    "UNITED KINGDOM", "U.K.", "UK"};
  std::string u = rt::upper(rt::clip(rt::trimLeft(line)));
  for (const char* c : countries)
    if (u == c) return true;
  return false;
}

const char* monthName(int m) {
  static const char* names[] = {"January", "February", "March", "April", "May", "June",
                                "July", "August", "September", "October", "November", "December"};
  return (m >= 1 && m <= 11) ? names[m - 1] : names[11];
}

}  // namespace

std::string xmlElementValue(std::string_view xml, std::string_view name, std::string_view parent, int occurrence) {
  size_t from = 0, limit = xml.size();
  if (!parent.empty()) {
    size_t s, e, a;
    if (!findElement(xml, parent, 0, s, e, a)) return {};
    from = s;
    limit = e;
  }
  std::string_view scope = xml.substr(0, limit);
  for (int n = 1;; ++n) {
    size_t s, e, a;
    if (!findElement(scope, name, from, s, e, a)) return {};
    if (n == occurrence) return unescape(std::string(scope.substr(s, e - s)));
    from = a;
  }
}

void parseCompanyDetails(std::string_view r) {
  auto& d = GLO::CH_DATA;
  d = {};
  d.COMPANYNAME = xmlElementValue(r, "CompanyName");
  d.COMPANYNUMBER = xmlElementValue(r, "CompanyNumber");
  std::vector<std::string> lines;
  for (int i = 1; i <= 8; ++i) {
    std::string line = xmlElementValue(r, "AddressLine", "RegAddress", i);
    if (isCountryLine(line)) d.ADDRESSCOUNTRY = line;
    else if (!rt::clip(line).empty()) lines.push_back(line);
  }
  rt::Text<50>* targets[] = {&d.ADDRESSLINE1, &d.ADDRESSLINE2, &d.ADDRESSLINE3, &d.ADDRESSLINE4,
                             &d.ADDRESSLINE5, &d.ADDRESSLINE6, &d.ADDRESSLINE7, &d.ADDRESSLINE8};
  for (size_t i = 0; i < lines.size() && i < 8; ++i) *targets[i] = lines[i];
  d.COMPANYCATEGORY = xmlElementValue(r, "CompanyCategory");
  std::string status = xmlElementValue(r, "CompanyStatus");
  if (rt::upper(rt::clip(status)) == "DISSOLVED")
    status = rt::clip(status) + " " + ddmmyyyy(isoDate(xmlElementValue(r, "DissolutionDate")));
  d.COMPANYSTATUS = status;
  d.INCORPORATIONDATE = isoDate(xmlElementValue(r, "IncorporationDate"));
  std::string ard = xmlElementValue(r, "AccountRefDate", "Accounts");
  if (ard.size() >= 2) d.ACCOUNTSACCOUNTREFDATE_DAY = uint8_t(std::atoi(ard.substr(0, 2).c_str()));
  d.ACCOUNTSACCOUNTREFDATE_MONTH = monthName(ard.size() >= 5 ? std::atoi(ard.substr(3, 2).c_str()) : 0);
  d.ACCOUNTSNEXTDUEDATE = isoDate(xmlElementValue(r, "NextDueDate", "Accounts"));
  d.ACCOUNTSOVERDUE = xmlElementValue(r, "Overdue", "Accounts");
  d.ACCOUNTSLASTMADEUPDATE = isoDate(xmlElementValue(r, "LastMadeUpDate", "Accounts"));
  d.RETURNSNEXTDUEDATE = isoDate(xmlElementValue(r, "NextDueDate", "Returns"));
  d.RETURNSOVERDUE = xmlElementValue(r, "Overdue", "Returns");
  d.RETURNSLASTMADEUPDATE = isoDate(xmlElementValue(r, "LastMadeUpDate", "Returns"));
  d.SICCODESSICTEXT1 = xmlElementValue(r, "SICText", "SICCodes", 1);
  d.SICCODESSICTEXT2 = xmlElementValue(r, "SICText", "SICCodes", 2);
  d.SICCODESSICTEXT3 = xmlElementValue(r, "SICText", "SICCodes", 3);
  d.SICCODESSICTEXT4 = xmlElementValue(r, "SICText", "SICCodes", 4);
  d.LASTFULLMEMDATE = isoDate(xmlElementValue(r, "LastFullMemDate"));
  d.INLIQUIDATION = uint8_t(std::atoi(xmlElementValue(r, "InLiquidation").c_str()));
  d.ACCOUNTCATEGORY = xmlElementValue(r, "AccountCategory");
  std::string t = xmlElementValue(r, "GatewayTimestamp");
  if (t.size() >= 19) d.CHTIMESTAMP = t.substr(8, 2) + "/" + t.substr(5, 2) + "/" + t.substr(0, 4) + " @ " + t.substr(11, 8);
}

void fetchCompanyDetails(CompanyForm& f) {
  RegNoCheck n = checkRegNo(COM.REGNO.view());
  if (!n.valid) {
    f.chError = "9001";
    f.chFetched = 1;
    rt::message("The Company Registration Number: " + COM.REGNO.clip() + " is not in the correct format.",
                "Company Registration Number", rt::Icon::Exclamation);
  } else {
    if (f.chFetched == 0) {
      f.chResponse.clear();
      f.chError = chdata::RequestCompanyData(chdata::kCompanyDetails, f.chResponse, 100000, n.number);
      if (f.chError == "503")
        f.chError = chdata::RequestCompanyData(chdata::kCompanyDetails, f.chResponse, 100000, n.number);
      f.chFetched = std::atoi(f.chError.c_str()) == 0 ? 1 : 0;
    }
    if (!rt::clip(f.chError).empty()) {
      callProcedure(proc::ShowCHError, COM.REGNO.clip(), f.chError);
    } else {
      parseCompanyDetails(f.chResponse);
      if (f.request == 1) {
        callProcedure(proc::CHLiveDataCheck, "1");
        if (f.upperCaseChoice == 1) {
          COM.NAME = rt::upper(COM.NAME.view());
          COM.CORRESPADDRESS = rt::upper(COM.CORRESPADDRESS.view());
        }
        rt::message("This company's data has been imported from Companies House.||As Companies House do not specify "
                    "which lines of address relate|to Town, County, Postcode etc., you should now check that "
                    "the|individual lines of address have imported into the correct fields.",
                    "Import data from Companies House", rt::Icon::Information);
      } else {
        callProcedure(proc::CHLiveDataCheck, "0");
      }
      if (f.window) f.window->display();
    }
  }
  f.snapshot.CHDATAFLAG_DETAILED = COM.CHDATAFLAG_DETAILED;
  f.snapshot.DATECHECKED_DETAILED = COM.DATECHECKED_DETAILED;
}

void recordCHCheckResult(CompanyForm& f) {
  if (f.chFetched != 1) return;
  // The live data check hands its result back in GLOBALRESPONSE.
  GLOBALRESPONSE = 0;
  callProcedure(proc::CHLiveDataCheck, "2");
  int r = GLOBALRESPONSE;
  GLOBALRESPONSE = 0;
  if (recordChanged(f)) {
    saveCompanyNow(f, false);
    if (f.cancelFlag) return;
  }
  if (r == 1) {
    COM.CHDATAFLAG = 2;
    COM.CHDATAFLAG_DETAILED = 0;
    COM.DATECHECKED_DETAILED = 0;
  } else {
    COM.CHDATAFLAG = r == 20 ? 20 : 1;
  }
  if (f.chError == "9001") {
    COM.CHDATAFLAG = 3;
    COM.CHDATAFLAG_DETAILED = 0;
    COM.DATECHECKED_DETAILED = 0;
  }
  COM.DATECHECKED = rt::today();
  COMPANY_RECORD edited = COM;
  if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
    COM = edited;
    COMPANY.put();
  } else {
    COM = edited;
  }
  f.snapshot.CHDATAFLAG = COM.CHDATAFLAG;
  f.snapshot.CHDATAFLAG_DETAILED = COM.CHDATAFLAG_DETAILED;
  f.snapshot.DATECHECKED = COM.DATECHECKED;
  f.snapshot.DATECHECKED_DETAILED = COM.DATECHECKED_DETAILED;
  if (f.window) f.window->display();
}

void resetCHCheckStatus(CompanyForm& f) {
  ARLONGCONAME = fullName();
  if (f.chFetched == 1) return;  // recorded by recordCHCheckResult
  const COMPANY_RECORD& b = f.chBaseline;
  std::string baseName = rt::clip(b.CORRESPADDRESS.view()).empty() ? b.NAME.clip() : rt::clip(b.CORRESPADDRESS.view());
  bool differs = !(COM.REGNO == b.REGNO) || ARLONGCONAME.clip() != baseName || !(COM.ADD1 == b.ADD1) ||
                 !(COM.ADD2 == b.ADD2) || !(COM.ADD3 == b.ADD3) || !(COM.ADD4 == b.ADD4) || !(COM.ADD5 == b.ADD5) ||
                 !(COM.ADD_COUNTRY == b.ADD_COUNTRY) || !(COM.TYPECOMPANY == b.TYPECOMPANY) ||
                 !(COM.PLACEREG == b.PLACEREG) || COM.DATEINCORP != b.DATEINCORP || COM.YEAR_END_DAY != b.YEAR_END_DAY ||
                 !(COM.YEAR_END_MONTH == b.YEAR_END_MONTH) || COM.DATE_LAST_ACS != b.DATE_LAST_ACS || COM.N1 != b.N1 ||
                 COM.DATE_LAST_AR != b.DATE_LAST_AR || COM.NEXTARDUEDATE != b.NEXTARDUEDATE ||
                 COM.NEXTARTODATE != b.NEXTARTODATE || COM.LASTFULLMEMDATE != b.LASTFULLMEMDATE ||
                 !(COM.SICODE == b.SICODE) || !(COM.SICODE2 == b.SICODE2) || !(COM.SICODE3 == b.SICODE3) ||
                 !(COM.SICODE4 == b.SICODE4);
  if (differs) {
    COM.DATECHECKED = 0;
    COM.CHDATAFLAG = 0;
    COM.CHDATAFLAG_DETAILED = 0;
    COM.DATECHECKED_DETAILED = 0;
  }
}

void companiesHouseCheck(CompanyForm& f) {
  if (GLO::BULKDATACHECKRUNNING == 1) {
    rt::message("The Companies House data check for multiple companies is running.|A single company cannot be "
                "compared with Companies House until it has finished.",
                "Cannot perform Companies House Data Check", rt::Icon::Information);
    return;
  }
  if (!askSaveFirst(f, "You cannot perform a Companies House Data Check without|first saving the changes you have made "
                       "to this Company.||Do you want to save changes now?"))
    return;
  fetchCompanyDetails(f);
  recordCHCheckResult(f);
  buildHoldingColumns(f);
  refreshWindow(f, true);
}

void newCompanyImport(CompanyForm& f) {
  // The import window is offered as the new form opens.
  if (!procedureRegistered(proc::ImportCHCompany)) return;
  GLOBALRESPONSE = 0;
  callProcedure(proc::ImportCHCompany);
  f.upperCaseChoice = uint8_t(GLOBALRESPONSE == 1);
  GLOBALRESPONSE = 0;
  if (!COM.REGNO.blank()) fetchCompanyDetails(f);
}

}  // namespace tq::coform
