/*
 * Opens the wait window at construction and keeps it for the object's lifetime. Each post runs the
 * request inside that window through runInWaitWindow, with DSWAIT_CANCEL as its cancel control.
 */
#include "main/chdata/data_service_wait_window.h"

#include "functions/net/wait_window_transfer.h"
#include "main/chdata/data_service_wait_controls.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

DataServiceWait::DataServiceWait() : w_(std::make_unique<rt::ui::Window>(kDataServiceWaitTitle, "RequestCompanyData")) {
  declareDataServiceWait(*w_);
  w_->open();
}

DataServiceWait::~DataServiceWait() = default;

std::optional<rt::net::Result> DataServiceWait::post(const rt::net::Request& request) {
  return runInWaitWindow(*w_, request, DSWAIT_CANCEL);
}

}  // namespace tq::chdata
