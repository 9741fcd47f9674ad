/*
 * Builds address keys by trimming each part, joining the parts without separators and upper-casing
 * the result, so "1 High St " and "Town" give "1 HIGH STTOWN". regOfficeDecision decides inclusion
 * from these keys with COMPAREADDRESSES and from the registered office flag. regOfficeTitle names
 * the options window's choice.
 */
#include "reports/office/reg_office_rules.h"

#include "functions/address/COMPAREADDRESSES.h"
#include "runtime/core/text.h"

namespace tq::office {

std::string presenterAddressKey(std::string_view add1, std::string_view add2, std::string_view add3,
                                std::string_view postcode) {
  return rt::upper(rt::clip(add1) + rt::clip(add2) + rt::clip(add3) + rt::clip(postcode));
}

std::string registerAddressKey(std::string_view add1, std::string_view add2, std::string_view town,
                               std::string_view county, std::string_view postcode) {
  return rt::upper(rt::clip(add1) + rt::clip(add2) + rt::clip(town) + rt::clip(county) + rt::clip(postcode));
}

RegOfficeDecision regOfficeDecision(const RegOfficeOptions& o, const std::string& presenterKey,
                                    const std::string& registerKey, uint8_t regOfficeFlag) {
  RegOfficeDecision d;
  // A presenter key that compares equal to an empty address leaves the company out before either
  // option is considered.
  if (COMPAREADDRESSES(presenterKey, "", 0) == 1) return d;
  bool byOffice = o.regOffice && regOfficeFlag == 1;
  bool byMembers = o.regMembers && COMPAREADDRESSES(registerKey, presenterKey, 0) == 1;
  d.included = byOffice || byMembers;
  // A company included only through its register of members gets no ® marker.
  if (byOffice && o.showIndicator) d.indicator = "\u00AE";
  return d;
}

std::string regOfficeTitle(bool regOffice, bool regMembers) {
  if (regOffice && regMembers) return "Registered Office / Location of Statutory Registers of:";
  if (regOffice) return "Registered Office of:";
  if (regMembers) return "Location of Statutory Registers of:";
  return {};
}

}  // namespace tq::office
