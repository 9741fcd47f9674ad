#pragma once
// The modal wait window of one step of a document-image request, on the
// caller's thread. It opens as the step starts, so it shows while the
// transaction identifier is taken; the message then goes out through the
// asynchronous transfer, and the window closes on the first of the answer, a
// communication error and "Cancel" (closing the window counts as "Cancel").
#include <memory>
#include <optional>

#include "runtime/net/request.h"

namespace rt::ui {
class Window;
}

namespace tq::chdata {

class DocumentWait {
 public:
  // `step` is 1 (the document's details) or 2 (its image address).
  explicit DocumentWait(int step);
  ~DocumentWait();
  DocumentWait(const DocumentWait&) = delete;
  DocumentWait& operator=(const DocumentWait&) = delete;

  // Posts and waits: what the transfer brought (an answer or an error), or
  // nothing when the user cancelled; the window is closed either way.
  std::optional<rt::net::Result> post(const rt::net::Request& request);

 private:
  std::unique_ptr<rt::ui::Window> w_;
};

}  // namespace tq::chdata
