#pragma once
// The image of a filed document: reused when downloaded before, else asked
// for from Companies House (charged), fetched by FTP from the address the
// answer gives, kept as a PDF in the data folder's Reports folder and
// recorded in the company's events log.
#include <string>
#include <string_view>

namespace tq::chdata {

// An image address split for the fetch. Only "ftp://" addresses whose file
// name is made of letters, digits, ".", "-" and "_" (and is not "." or "..")
// are taken.
struct DocumentAddress {
  std::string host, path, file;
};
bool splitDocumentAddress(std::string_view address, DocumentAddress& out);

// The "Download Document Image" command for the current SORT row; `response`
// is the window's answer buffer.
void DownloadFilingImage(std::string& response);

}  // namespace tq::chdata
