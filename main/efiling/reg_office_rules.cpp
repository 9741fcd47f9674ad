/*
 * Builds a registered office address from a presenter's address fields, names the form for the
 * change by company type, and writes the notes that record the old and new addresses.
 */
#include "main/efiling/reg_office_rules.h"

#include "runtime/core/text.h"

namespace tq::efiling {

namespace {

std::string joined(const OfficeAddress& a) {
  std::string out;
  // Non-empty clipped parts joined by CRLF, so blank lines leave no gap; countryIso is not
  // included.
  for (const std::string* part : {&a.line1, &a.line2, &a.line3, &a.line4, &a.line5, &a.country}) {
    std::string p = rt::clip(*part);
    if (p.empty()) continue;
    if (!out.empty()) out += "\r\n";
    out += p;
  }
  return out;
}

}  // namespace

OfficeAddress officeOfPresenter(std::string_view address, std::string_view town, std::string_view county,
                                std::string_view postcode, std::string_view country, std::string_view countryIso) {
  OfficeAddress a;
  const std::string first = rt::clip(address);
  // Only the first comma splits: "1 High St, Flat 2, Annex" gives line1 "1 High St" and line2
  // "Flat 2, Annex". Lines are cut to 50 characters, the ISO code to 10.
  const size_t comma = first.find(',');
  a.line1 = rt::cut(comma == std::string::npos ? first : first.substr(0, comma), 50);
  a.line2 = comma == std::string::npos ? std::string() : rt::cut(rt::trimLeft(first.substr(comma + 1)), 50);
  a.line3 = rt::cut(rt::clip(town), 50);
  a.line4 = rt::cut(rt::clip(county), 50);
  a.line5 = rt::cut(rt::clip(postcode), 50);
  a.country = rt::cut(rt::clip(country), 50);
  a.countryIso = rt::cut(rt::clip(countryIso), 10);
  return a;
}

std::string officeChangeForm(std::string_view companyType) {
  // "LLP" gets "LL AD01"; every other type gets "AD01".
  return rt::clip(companyType) == "LLP" ? "LL AD01" : "AD01";
}

std::string officeChangeNotes(const OfficeAddress& from, const OfficeAddress& to) {
  return "Change of Presenter's address caused Registered Office to change\r\n\r\nFrom:\r\n" + joined(from) +
         "\r\n\r\nTo:\r\n" + joined(to);
}

}  // namespace tq::efiling
