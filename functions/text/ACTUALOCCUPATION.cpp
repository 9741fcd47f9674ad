/*
 * Reads the current DIRECTORS and PERSON buffers, so both records must be loaded before the call.
 */
#include "functions/text/ACTUALOCCUPATION.h"

#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"

namespace tq {

std::string ACTUALOCCUPATION() {
  return DIR.OVERRIDEOCCUPATION.blank() ? PER.BUSINESS_OCCUPATION.clip() : DIR.OVERRIDEOCCUPATION.clip();
}

}  // namespace tq
