#include "main/chdata/data_service_wait_window.h"

#include "main/chdata/data_service_wait_controls.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

DataServiceWait::DataServiceWait() : w_(std::make_unique<rt::ui::Window>(kDataServiceWaitTitle, "RequestCompanyData")) {
  declareDataServiceWait(*w_);
  w_->open();
}

DataServiceWait::~DataServiceWait() = default;

std::optional<rt::net::Result> DataServiceWait::post(const rt::net::Request& request) {
  rt::ui::Window& w = *w_;
  rt::net::AsyncTransfer transfer;
  transfer.start(request, rt::thisThread(), w.id());
  std::optional<rt::net::Result> result;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::net::EVENT_NET_PROGRESS) {
      transfer.progress();
    } else if (e.code == rt::net::EVENT_NET_DONE) {
      result = transfer.result();
      w.close();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == DSWAIT_CANCEL) {
      transfer.cancel();
      w.close();
    }
  }
  // Nothing that arrives after "Cancel" is read.
  transfer.cancel();
  const int self = w.id();
  rt::dropEvents([self](const rt::Event& e) { return e.window == self; });
  return result;
}

}  // namespace tq::chdata
