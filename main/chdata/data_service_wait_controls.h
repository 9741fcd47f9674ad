#pragma once
// The wait window of a company-data request ("Requesting company data -
// please wait ..."): its controls and its declaration.
namespace rt::ui {
class Window;
}

namespace tq::chdata {

enum DataServiceWait_CONTROL { DSWAIT_PICTURE = 1, DSWAIT_HEADING, DSWAIT_TEXT, DSWAIT_CANCEL };

inline constexpr const char* kDataServiceWaitTitle = "Requesting company data - please wait ...";

void declareDataServiceWait(rt::ui::Window& w);

}  // namespace tq::chdata
