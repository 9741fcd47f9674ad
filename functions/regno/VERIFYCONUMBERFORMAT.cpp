/*
 * Runs the shared regno::checkNumber and cuts its message to 200 characters.
 */
#include "functions/regno/VERIFYCONUMBERFORMAT.h"

#include "functions/regno/regno_check.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string VERIFYCONUMBERFORMAT(std::string_view companyNumber) {
  return rt::cut(regno::checkNumber(companyNumber), 200);
}

}  // namespace tq
