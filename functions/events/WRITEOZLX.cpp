#include "functions/events/WRITEOZLX.h"

#include "dictionary/tables/layouts/ozl_export.h"

namespace tq {

void WRITEOZLX(std::string_view type, std::string_view uniqueRef) {
  rt::TableUse use(OZL_EXPORT);
  OZL_EXPORT.clear();
  OZLX.TYPE = type;
  OZLX.GUID_UNIQUEREF = uniqueRef;
  if (OZL_EXPORT.get(OZLX.BYTYPEREF) != 0) {
    OZL_EXPORT.clear();
    OZLX.TYPE = type;
    OZLX.GUID_UNIQUEREF = uniqueRef;
    OZL_EXPORT.add();  // another workstation's identical row makes this add fail: one row stays
  }
}

}  // namespace tq
