/*
 * Produces CREATEGUID's value by returning the text of rt::createGuid() unchanged.
 */
#include "dictionary/services/create_guid.h"

#include "runtime/core/guid.h"

namespace tq {

rt::Text<38> CREATEGUID() { return rt::createGuid(); }

}  // namespace tq
