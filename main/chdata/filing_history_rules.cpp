#include "main/chdata/filing_history_rules.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/efiling/xml_text.h"
#include "main/chdata/data_service.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chdata {

namespace {

std::string value(std::string_view xml, std::string_view tag, int occurrence = 1) {
  return GetXMLElementValue(xml, tag, "", "", "", occurrence);
}

int32_t isoDate(const std::string& t) {
  if (t.size() < 10 || t[4] != '-' || t[7] != '-') return 0;
  const int y = std::atoi(t.substr(0, 4).c_str()), m = std::atoi(t.substr(5, 2).c_str()),
            d = std::atoi(t.substr(8, 2).c_str());
  return rt::isValidDate(d, m, y) ? rt::makeDate(d, m, y) : 0;
}

// The text of each FHistItem element of the page, in order.
std::vector<std::string_view> items(std::string_view xml) {
  std::string lower(xml);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::string_view> out;
  for (size_t p = 0; (p = lower.find("<fhistitem", p)) != std::string::npos;) {
    const size_t start = lower.find('>', p);
    if (start == std::string::npos) break;
    const size_t end = lower.find("</fhistitem>", start);
    if (end == std::string::npos) break;
    out.push_back(xml.substr(start + 1, end - start - 1));
    p = end;
  }
  return out;
}

}  // namespace

bool normaliseRegNo(std::string& regNo) {
  regNo = rt::upper(rt::clip(regNo));
  const std::string t = rt::trimLeft(regNo);
  if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos && t.size() < 8)
    regNo = std::string(8 - t.size(), '0') + t;
  const std::string n = rt::clip(rt::trimLeft(regNo));
  if (n.size() != 8 || regNo.front() == ' ') return false;
  for (char c : n)
    if (c < '0' || c > 'Z') return false;
  return true;
}

void addDescriptionLine(FilingRow& row, std::string_view raw) {
  std::string line(raw);
  for (char& c : line) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u >= 192) c = ' ';
  }
  line = rt::trimLeft(line);
  std::string list = rt::clip(row.listText), detail = rt::clip(row.detailText);
  if (!list.empty() || !detail.empty()) {
    if (!list.empty() && std::string_view(":;,./?!&-+=@#").find(list.back()) == std::string_view::npos) list += ",";
    detail += "\r\n";
  }
  row.listText = rt::cut(rt::trimLeft(rt::clip(list) + " " + line), 300);
  row.detailText = rt::cut(rt::trimLeft(detail + line), 300);
}

std::vector<FilingRow> parseFilingPage(std::string_view response) {
  GLO::CHDATA_REGNO = value(response, "CompanyNumber");
  GLO::CHDATA_CONAME = value(response, "CompanyName");
  std::vector<FilingRow> rows;
  int n = 0;
  for (std::string_view item : items(response)) {
    if (++n > 9999) break;
    FilingRow row;
    row.date = isoDate(value(item, "DocumentDate"));
    row.type = rt::cut(value(item, "FormType"), 300);
    row.imageKey = value(item, "ImageKey");
    for (int j = 1; j <= 999; ++j) {
      const std::string line = value(item, "DocumentDesc", j);
      if (rt::clip(line).empty()) break;
      addDescriptionLine(row, line);
    }
    if (rt::clip(row.type).empty()) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string continuationKey(std::string_view response) {
  return rt::cut(rt::clip(value(response, "ContinuationKey")), 255);
}

bool LoadFilingHistory(std::string& response) {
  rt::TableUse sort(SORT), companies(COMPANY), events(EVENTS);
  if (SORT.empty() != 0)
    while (SORT.set(-1) == 0 && SORT.next() == 0)
      if (SORT.deleteRecord() != 0) break;
  std::string regNo = COM.REGNO.clip();
  const bool valid = normaliseRegNo(regNo);
  COM.REGNO = regNo;
  if (!valid) {
    rt::message("The Company Registration Number:" + rt::clip(regNo) + " is not in the correct format.",
                "Company Registration Number", rt::Icon::Exclamation, rt::BUTTON_OK);
    return false;
  }
  std::string key;
  for (;;) {
    std::string result = RequestCompanyData(kFilingHistory, response, 100000, rt::clip(regNo), key);
    if (result == "503") result = RequestCompanyData(kFilingHistory, response, 100000, rt::clip(regNo), key);
    if (std::atoi(result.c_str()) != 0) {
      ShowCHError(result, regNo);
      // A refused or cancelled request leaves the last answer; go on only where an answer says so.
      if (result == kResultNoTransactionId || result == kResultCommsError || result == kResultTooLong ||
          result == kResultCancelled)
        break;
    } else {
      SORT.stream();
      for (const FilingRow& r : parseFilingPage(response)) {
        SORT.clear();
        SOR.DATE = r.date;
        SOR.S1 = r.type;
        SOR.S2 = r.listText;
        SOR.S3 = r.detailText;
        SOR.S4 = r.imageKey;
        SORT.add();
      }
      SORT.flush();
    }
    const std::string next = continuationKey(response);
    if (next.empty() || next == key) break;
    key = next;
  }
  return true;
}

int filingImageStatus(std::string_view imageKey, std::string* pdf) {
  const std::string key = rt::clip(imageKey);
  if (key.empty()) return 0;
  rt::TableUse events(EVENTS);
  int status = 0;
  EVENTS.clear();
  EVE.XMLIMAGEKEY = key;
  if (EVENTS.setAt(EVE.IMAGEKEY) != 0) return 0;
  while (EVENTS.next() == 0 && rt::equalNoCase(EVE.XMLIMAGEKEY.clip(), key)) {
    status = 2;
    const std::string file = rt::joinPath(rt::joinPath(GLO::DATAPATH.clip(), "Reports"), EVE.PDF_FILENAME.clip());
    std::error_code ec;
    if (!EVE.PDF_FILENAME.clip().empty() && std::filesystem::is_regular_file(file, ec)) {
      if (pdf) *pdf = file;
      return 1;
    }
  }
  return status;
}

std::vector<int64_t> filingRows(FilingOrder order, bool reversed, int32_t from, int32_t to) {
  rt::TableUse sort(SORT);
  std::vector<int64_t> out;
  const int key = order == FilingOrder::Date ? SOR.DATE_D_KEY : SOR.S1_A_KEY;
  if ((reversed ? SORT.setEnd(key) : SORT.set(key)) != 0) return out;
  while ((reversed ? SORT.previous() : SORT.next()) == 0) {
    if (order == FilingOrder::Date && (SOR.DATE < from || SOR.DATE > to)) continue;
    out.push_back(SORT.recordNumber());
  }
  return out;
}

}  // namespace tq::chdata
