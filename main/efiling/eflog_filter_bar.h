#pragma once
// The filter bar of the e-filing log window: one header "Display" in wizard
// mode with an item per status filter; a click on an item posts the filter
// to the window, and the items show their counts.
#include <string>
#include <vector>

#include "kit/outlook_bar.h"

namespace tq {

class EfLogFilterBar final : public POOutlookBarClass {
 public:
  void INIT(int control, int style, bool innerBorder = false, bool outerBorder = false, bool frame = false) override;
  void SETTHEMECOLORS() override;
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int button, std::int32_t value) override;

  // The item captions, in filter order.
  void setCaptions(const std::vector<std::string>& captions);
  // Makes the item of `filter` the active one.
  void setActive(int filter);

 private:
  std::int32_t display_ = 0;
  std::vector<std::int32_t> tasks_;
};

}  // namespace tq
