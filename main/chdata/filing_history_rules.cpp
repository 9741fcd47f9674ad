/*
 * Turns filing-history answers into rows of the SORT work table and answers questions about those
 * rows. LoadFilingHistory checks the company number with normaliseRegNo, then asks
 * RequestCompanyData for one page after another. It reads each page with readFilingPage, whose
 * rows build their texts through addDescriptionLine, and writes the rows to SORT, while
 * GLO::CHDATA_REGNO and GLO::CHDATA_CONAME take each page's number and name. filingRows lists SORT
 * record numbers for display, and filingImageStatus looks up the image key in the EVENTS log and
 * the Reports folder.
 */
#include "main/chdata/filing_history_rules.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/efiling/data_service_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_answer.h"
#include "functions/efiling/xml_answer.h"
#include "main/chdata/data_service.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chdata {

namespace {

int32_t isoDate(const std::string& t) {
  // Expects YYYY-MM-DD at the start; anything shorter, missing a dash, or not giving a valid day,
  // month and year yields 0.
  if (t.size() < 10 || t[4] != '-' || t[7] != '-') return 0;
  const int y = std::atoi(t.substr(0, 4).c_str()), m = std::atoi(t.substr(5, 2).c_str()),
            d = std::atoi(t.substr(8, 2).c_str());
  return rt::isValidDate(d, m, y) ? rt::makeDate(d, m, y) : 0;
}

}  // namespace

bool normaliseRegNo(std::string& regNo) {
  regNo = rt::upper(rt::clip(regNo));
  const std::string t = rt::trimLeft(regNo);
  // Only an all-digit number shorter than eight is padded: "1234" becomes "00001234", while
  // "SC1234" stays as it is and then fails the length test.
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
    // Control characters and bytes from 192 upwards become blanks before the line is joined on.
    if (u < 32 || u >= 192) c = ' ';
  }
  line = rt::trimLeft(line);
  std::string list = rt::clip(row.listText), detail = rt::clip(row.detailText);
  if (!list.empty() || !detail.empty()) {
    // For example, list "Annual return" and line "made up to" give "Annual return, made up to" in
    // the list and the two parts on separate lines in the detail; after "return." only the blank
    // is added.
    if (!list.empty() && std::string_view(":;,./?!&-+=@#").find(list.back()) == std::string_view::npos) list += ",";
    detail += "\r\n";
  }
  row.listText = rt::cut(rt::trimLeft(rt::clip(list) + " " + line), 300);
  row.detailText = rt::cut(rt::trimLeft(detail + line), 300);
}

FilingPage readFilingPage(std::string_view response) {
  FilingPage page;
  const efiling::XmlAnswer answer(response);
  const efiling::GovTalkReading r = efiling::readGovTalk(answer);
  const std::string ns = efiling::dataServiceNamespace();
  const efiling::XmlAnswer::Element history = r.content;
  if (r.kind != efiling::GovTalkReading::Kind::Response || history == efiling::XmlAnswer::kNone ||
      answer.localName(history) != "FilingHistory" || answer.namespaceOf(history) != ns) {
    page.problem = r.problem.empty() ? "The answer holds no filing history." : r.problem;
    return page;
  }
  auto text = [&](efiling::XmlAnswer::Element e, const char* name, int occurrence = 1) {
    return rt::clip(rt::trimLeft(answer.childText(e, ns, name, occurrence)));
  };
  page.companyNumber = text(history, "CompanyNumber");
  page.companyName = text(history, "CompanyName");
  page.continuationKey = text(history, "ContinuationKey");
  // A key that is too long is dropped, not cut, and the page keeps no rows, so no further page is
  // asked for.
  if (page.continuationKey.size() > kKeyLimit) {
    page.problem = "The answer's continuation key is longer than " + std::to_string(kKeyLimit) + " characters.";
    page.continuationKey.clear();
    return page;
  }
  for (int n = 1; n <= 9999; ++n) {
    const efiling::XmlAnswer::Element item = answer.child(history, ns, "FHistItem", n);
    if (item == efiling::XmlAnswer::kNone) break;
    FilingRow row;
    row.date = isoDate(text(item, "DocumentDate"));
    row.type = rt::cut(text(item, "FormType"), 300);
    row.imageKey = rt::cut(text(item, "ImageKey"), 500);
    for (int j = 1; j <= 999; ++j) {
      const std::string line = rt::cut(answer.childText(item, ns, "DocumentDesc", j), 500);
      if (rt::clip(line).empty()) break;
      addDescriptionLine(row, line);
    }
    // A row without a form type ends the page; later items are not read.
    if (rt::clip(row.type).empty()) break;
    page.rows.push_back(std::move(row));
  }
  return page;
}

bool LoadFilingHistory(std::string& response) {
  rt::TableUse sort(SORT), companies(COMPANY), events(EVENTS);
  // Rows are deleted one at a time, starting over from the first each time, until the table has no
  // more to give.
  if (SORT.empty() != 0)
    while (SORT.set(-1) == 0 && SORT.next() == 0)
      if (SORT.deleteRecord() != 0) break;
  std::string regNo = COM.REGNO.clip();
  const bool valid = normaliseRegNo(regNo);
  // The normalised number goes back into the COMPANY buffer even when it is refused.
  COM.REGNO = regNo;
  if (!valid) {
    rt::message("The Company Registration Number:" + rt::clip(regNo) + " is not in the correct format.",
                "Company Registration Number", rt::Icon::Exclamation, rt::BUTTON_OK);
    return false;
  }
  std::string key;
  for (;;) {
    std::string result = RequestCompanyData(kFilingHistory, response, 100000, rt::clip(regNo), key);
    // A 503 result is retried once with the same key.
    if (result == "503") result = RequestCompanyData(kFilingHistory, response, 100000, rt::clip(regNo), key);
    if (std::atoi(result.c_str()) != 0) {
      // Rows of earlier pages stay; an error answer carries no key for a further page.
      ShowCHError(result, regNo);
      break;
    }
    const FilingPage page = readFilingPage(response);
    if (!page.problem.empty()) {
      // Judged good by the request, but not a page that can be read: shown, and no further page asked for.
      ShowCHError(efiling::kDataUnknownAnswer, regNo);
      break;
    }
    GLO::CHDATA_REGNO = page.companyNumber;
    GLO::CHDATA_CONAME = page.companyName;
    SORT.stream();
    for (const FilingRow& r : page.rows) {
      SORT.clear();
      SOR.DATE = r.date;
      SOR.S1 = r.type;
      SOR.S2 = r.listText;
      SOR.S3 = r.detailText;
      SOR.S4 = r.imageKey;
      SORT.add();
    }
    SORT.flush();
    // A key equal to the one just sent would ask for the same page again, so it also ends the
    // loop.
    if (page.continuationKey.empty() || page.continuationKey == key) break;
    key = page.continuationKey;
  }
  return true;
}

int filingImageStatus(std::string_view imageKey, std::string* pdf) {
  const std::string key = rt::clip(imageKey);
  if (key.empty()) return 0;
  rt::TableUse events(EVENTS);
  int status = 0;
  // Every events row whose image key matches without regard to case is visited; any match gives 2,
  // and the first whose PDF exists in the Reports folder under GLO::DATAPATH gives 1.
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
  // Type order ignores `from` and `to`; a reversed read starts at the key's end and reads
  // backwards.
  if ((reversed ? SORT.setEnd(key) : SORT.set(key)) != 0) return out;
  while ((reversed ? SORT.previous() : SORT.next()) == 0) {
    if (order == FilingOrder::Date && (SOR.DATE < from || SOR.DATE > to)) continue;
    out.push_back(SORT.recordNumber());
  }
  return out;
}

}  // namespace tq::chdata
