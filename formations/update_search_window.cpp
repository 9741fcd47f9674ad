// The company-search order form.
#include "formations/update_search_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "main/common/standard_warning.h"
#include "main/integrity/ecorp_relations.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace tq::ecorp {

namespace {

// The delete request: confirmation, then the order's row alone.
void deleteOrder() {
  GLOBALRESPONSE = 2;
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (RIDelete_Alias_Ecorpation() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

}  // namespace

void UpdateSearch() {
  rt::TableUse orders(ALIAS_ECORPATION);
  if (GLOBALREQUEST == 3) return deleteOrder();
  GLOBALRESPONSE = 2;
}

}  // namespace tq::ecorp
