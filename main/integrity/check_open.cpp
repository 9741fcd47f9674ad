// CHECKOPEN through the standard opening of tables.
#include "main/integrity/check_open.h"

#include "runtime/storage/open_protocol.h"

namespace tq {

void CHECKOPEN(rt::Table& table, bool create, std::optional<rt::AccessMode> mode) {
  rt::openTable(table, create, mode);
}

}  // namespace tq
