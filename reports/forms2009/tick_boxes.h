#pragma once
// The tick boxes and option buttons of the 2009-series layouts printed as
// symbol-font marks: on the first call of a run each tick-box or option-button
// control is hidden and replaced by a mark text and a caption text in its
// band; every call then sets each mark from the control's current value.
#include <string>
#include <vector>

#include "runtime/report/report.h"

namespace tq::forms2009 {

class TickBoxes {
 public:
  // Prepares on the first call (bands walked in order, controls in order),
  // then updates every mark. Call before each record's pages are printed.
  void apply(const std::vector<rt::report::Band*>& bands);

  struct Entry {
    rt::report::Band* band = nullptr;
    size_t control = 0;  // the tick box or option button
    size_t mark = 0;     // its symbol text
    size_t caption = 0;  // its caption text
  };
  const std::vector<Entry>& entries() const { return entries_; }
  bool prepared() const { return prepared_; }

 private:
  void prepare(const std::vector<rt::report::Band*>& bands);
  std::vector<Entry> entries_;
  bool prepared_ = false;
};

// The one-character text of a symbol-font code.
std::string markText(int code);

}  // namespace tq::forms2009
