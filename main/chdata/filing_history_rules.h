#pragma once
// The filing history of a company: the registration number as sent, the
// pages of the answer read into the SORT work table (one row per filed
// document), the rows a date range and order show, and whether a document's
// image was downloaded before.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::chdata {

// Upper-cases the number and pads a numeric one to eight digits; true when
// it then has the form Companies House numbers have.
bool normaliseRegNo(std::string& regNo);

struct FilingRow {
  int32_t date = 0;
  std::string type, listText, detailText, imageKey;
};
// Adds one description line: joined by a comma and a blank in the list text
// (a blank alone after a punctuation mark), by a line break in the detail text.
void addDescriptionLine(FilingRow& row, std::string_view line);

// What one page of the filing history holds: the company's number and
// name, its documents up to the first without a form type (the elements of
// each FHistItem itself, not of its child documents) and the continuation
// key, kept whole up to kKeyLimit characters. `problem` is not blank for an
// answer that is no filing history, or whose key is longer.
constexpr size_t kKeyLimit = 4096;
struct FilingPage {
  std::string companyNumber, companyName, continuationKey;
  std::vector<FilingRow> rows;
  std::string problem;
};
FilingPage readFilingPage(std::string_view response);

// Empties SORT and fills it with every page of the company in the COMPANY
// buffer (its number normalised in the buffer); `response` keeps the last
// answer. False when the number has the wrong form (after saying so).
bool LoadFilingHistory(std::string& response);

// 0 no image known, 1 downloaded and its file exists, 2 downloaded but the
// file is gone; `pdf` gets the path of an existing file.
int filingImageStatus(std::string_view imageKey, std::string* pdf = nullptr);

// The SORT rows shown, as record numbers: by date (newest first) within the
// range, or by type (every row); `reversed` reads the order backwards.
enum class FilingOrder { Date, Type };
std::vector<int64_t> filingRows(FilingOrder order, bool reversed, int32_t from, int32_t to);

}  // namespace tq::chdata
