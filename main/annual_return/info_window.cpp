#include "main/annual_return/info_window.h"

#include "dictionary/globals/handover_annual_return.h"

namespace tq {

uint8_t AnnualReturnInformation() {
  ARCANCEL = "Y";
  return 0;
}

}  // namespace tq
