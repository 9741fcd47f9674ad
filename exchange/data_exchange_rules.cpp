// The rights of the main window.
#include "exchange/data_exchange_rules.h"

namespace tq::exchange {

MainRights rightsFrom(uint32_t allowed) {
  return {(allowed & 1u) != 0, (allowed & 2u) != 0, (allowed & 4u) != 0};
}

}  // namespace tq::exchange
