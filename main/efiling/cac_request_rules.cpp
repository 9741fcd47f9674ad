/*
 * Decides, without any window or table, which companies an authentication code request lists and
 * what its e-mail body says.
 */
#include "main/efiling/cac_request_rules.h"

#include "runtime/core/text.h"

namespace tq {

namespace efiling {

const char* const kTooFewCompanies =
    "Companies House are no longer able to accept electronic requests for Company Authentication Codes for less "
    "than 20 companies at a time.||Please either request codes by using the Companies House website or go into "
    "each company and print a paper request to send to Companies House.";

// The presenter match and a non-blank registration number are checked first. After that, an empty
// code always qualifies and "X" qualifies only when again is true, so a code "ABC123" is never
// listed.
bool cacSelected(int32_t companyPresenter, int32_t presenterId, std::string_view regNo, std::string_view code,
                 bool again) {
  if (companyPresenter != presenterId || rt::clip(regNo).empty()) return false;
  const std::string c = rt::clip(code);
  return c.empty() || (c == "X" && again);
}

// Each field of the body is clipped, the lines are joined with CR LF, and the result is passed to
// rt::cut with 100000 as its bound.
std::string bulkCacText(std::string_view name, std::string_view presenterId, std::string_view authCode,
                        std::string_view list) {
  return rt::cut("Bulk Company Authentication Code Request\r\n\r\nPresenter:    " + rt::clip(name) +
                     "\r\nPresenter ID: " + rt::clip(presenterId) + "\r\nAUTH Code:    " + rt::clip(authCode) +
                     "\r\n\r\nPlease allocate Company Authentication Codes for all companies listed below:\r\n\r\n" +
                     rt::clip(list),
                 100000);
}

}  // namespace efiling

}  // namespace tq
