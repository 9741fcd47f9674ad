/*
 * Joins the date's parts with std::to_string, so no leading zeros appear.
 */
#include "functions/mail/mail_date.h"

#include "runtime/core/date.h"

namespace tq {

std::string mailDate(int32_t date) {
  return std::to_string(rt::dayOf(date)) + "/" + std::to_string(rt::monthOf(date)) + "/" +
         std::to_string(rt::yearOf(date));
}

}  // namespace tq
