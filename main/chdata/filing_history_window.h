#pragma once
// "Companies House Live Data Check - Filing History" of the company in the
// COMPANY buffer, and the "Individual Filing" window of one of its rows.
#include <string>

namespace tq::chdata {

void CHFilingHistory();
// The current SORT row; `response` is the last answer of the window.
void ShowCH_FilingDetail(const std::string& response);

// The image download of the highlighted row plugs in here; until it does
// the button says the download is not available.
using ImageDownload = void (*)(std::string& response);
void setImageDownload(ImageDownload download);

}  // namespace tq::chdata
