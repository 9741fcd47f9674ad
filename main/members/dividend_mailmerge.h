#pragma once
// DividendsMailmergeExport: the vouchers of the dividend handed over by the
// previous dividends list (DIVIID, TO_DATE and the WARRANT_ globals, COID,
// COMP_NAME, the COMPANY buffer) as "dividend.csv" in the company's folder
// under the mail-merge folder, one line per member who receives a payment,
// for a word processor's merge. Runs on the caller's thread.
#include <string>

namespace tq {

void DividendsMailmergeExport();

namespace members {

struct DividendMergeResult {
  long long exported = 0;
  bool failed = false;  // a line could not be added; nothing after it was written
  std::string error;
};

// The file's name for company `companyName` under `mergeFolder`:
// <folder>/companies/<company folder>/dividend.csv.
std::string dividendMergeFile(const std::string& mergeFolder, const std::string& companyName);

// The header line and the line of the member in the MEMBERS and PERSON
// buffers with its SORT line (XMAILMERGEDIVIS buffer).
void fillDividendMergeHeader();
void fillDividendMergeLine();

// Writes the file named in MERGEFILE anew from the SORT lines, without a
// window: the header, then every line with a net dividend.
DividendMergeResult writeDividendMergeLines();

}  // namespace members
}  // namespace tq
