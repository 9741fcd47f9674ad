#pragma once
// The window "Form Margin Adjustment" that the stock transfer form asks before
// it prints on pre-printed stationery: top and left adjustments in inches (tessalon.ini
// [Report Margins] "topmargin" and "leftmargin", read when it opens and
// written back when it closes) and "Print Presenter's Details". Leaves
// CANCELFLAG "N" after "Proceed with Report", "Y" after Cancel.
namespace tq::sharedocs {

void reportMargins();

namespace margins {
enum : int { HEADING = 1, TOP_PROMPT, TOP, LEFT_PROMPT, LEFT, PRESENTER, PROCEED, CANCEL_BUTTON };
// Reads TOP_MARGIN and LEFT_MARGIN from the settings file; writes them back.
void readReportMargins();
void saveReportMargins();
}  // namespace margins

}  // namespace tq::sharedocs
