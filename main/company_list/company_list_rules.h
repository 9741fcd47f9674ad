#pragma once
// What the Company List decides without a screen: the sort mark of a heading
// and the locator's typed text per order.
#include <cstdint>
#include <string>

#include "main/company_list/sort_orders.h"

namespace tq::colist {

// The heading text with the sort mark in front: » ascending, « descending.
std::string markedHeading(const std::string& heading, bool descending);

// The locator of the twenty orders: typed text per order and the time of the
// last selection change; a key more than 2 seconds after it starts afresh.
class Locator {
 public:
  // Applies one key (a code of runtime/ui/keys.h) and the text it typed to
  // the order's text: Backspace takes off the last character, a typed text
  // is appended (up to 30 characters; characters below a blank ignored).
  // False when the key is ignored.
  bool key(int order, int key, const std::string& typed, int32_t clockNow);
  const std::string& text(int order) const { return texts_[size_t(order - 1)]; }
  void clear(int order) { texts_[size_t(order - 1)].clear(); }
  void clearAll();
  void selectionChanged(int32_t clockNow) { lastChange_ = clockNow; }

 private:
  std::string texts_[kOrders];
  int32_t lastChange_ = 0;
};

}  // namespace tq::colist
