#pragma once
// The image of a filed document: reused when downloaded before, else asked
// for from Companies House (charged), fetched by FTP from the address the
// answer gives, kept as a PDF in the data folder's Reports folder and
// recorded in the company's events log.
#include <string>
#include <string_view>

#include "functions/efiling/document_address.h"

namespace tq::chdata {

// An image address split for the fetch: the one rule of
// functions/efiling/document_address.h, which the event form follows too.
using efiling::DocumentAddress;
using efiling::splitDocumentAddress;

// The "Download Document Image" command for the current SORT row; `response`
// is the window's answer buffer.
void DownloadFilingImage(std::string& response);

}  // namespace tq::chdata
