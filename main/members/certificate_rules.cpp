/*
 * Certificate rules that work only on their arguments, except that CertificateBatch keeps the
 * member being collected between calls. The address builders strip trailing blanks from each part,
 * so padded parts add no extra blanks, and they cap the result at 400 characters. CertificateBatch
 * sums each member's movements as they arrive and turns a member into a numbered row only when the
 * next member, or finish(), closes it.
 */
#include "main/members/certificate_rules.h"

#include "main/members/dividend_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq::members {

namespace {

std::string withoutTrailingSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

bool hasNoShareCapital(std::string_view companyType) {
  // Trailing blanks are stripped so a padded company type still matches one of the three names
  // exactly.
  const std::string t = withoutTrailingSpaces(companyType);
  return t == "Private Unlimited Company without Share Capital" ||
         t == "Private Company Limited by Guarantee (exempt)" ||
         t == "Private Company Limited by Guarantee (no share cap)";
}

int32_t proposedCertificateNumber(int32_t companyLast, int32_t confirmedSinceOpening) {
  // Example: a last number of 40 with none confirmed (0) gives 41; with 45 confirmed since opening
  // it gives 46, whatever the company's last number is.
  return confirmedSinceOpening > 0 ? confirmedSinceOpening + 1 : companyLast + 1;
}

int signatoriesAfterSeal(bool seal, int signedBy) { return !seal && (signedBy == 3 || signedBy == 4) ? 1 : signedBy; }

bool witnessAllowed(int32_t certificateDate) { return certificateDate >= rt::makeDate(6, 4, 2008); }

int signatoriesAfterDate(int32_t certificateDate, int signedBy) {
  return signedBy == 5 && !witnessAllowed(certificateDate) ? 1 : signedBy;
}

std::string certificateHolderName(std::string_view title, std::string_view forenames, std::string_view surname,
                                  std::string_view jointTitle, std::string_view jointForenames,
                                  std::string_view jointSurname) {
  std::string name = joinedName(title, forenames, surname);
  const std::string joint = joinedName(jointTitle, jointForenames, jointSurname);
  if (!joint.empty()) name += "\r\n& " + joint;
  return rt::cut(name, 160);
}

std::string shareCertificateAddress(const AddressParts& a, bool useCommas) {
  std::string out = "of " + withoutTrailingSpaces(a.line1);
  for (const std::string* part : {&a.line2, &a.line3, &a.town, &a.county, &a.postcode, &a.country}) {
    const std::string p = withoutTrailingSpaces(*part);
    if (p.empty()) continue;
    out = withoutTrailingSpaces(out) + (useCommas ? ", " : " ") + p;
  }
  return rt::cut(out, 400);
}

std::string membershipCertificateAddress(const AddressParts& a, bool useCommas) {
  std::string out = "of " + withoutTrailingSpaces(a.line1);
  for (const std::string* part : {&a.line2, &a.line3, &a.town, &a.county, &a.postcode, &a.country}) {
    const std::string p = withoutTrailingSpaces(*part);
    if (!useCommas) {
      out += " " + p;
    } else if (!p.empty()) {
      // The cut includes the ", " itself: a postcode keeps ", " plus at most 13 characters, and
      // any other part ", " plus at most 48.
      out += rt::cut(", " + p, part == &a.postcode ? 15 : 50);
    }
  }
  return rt::cut(out, 400);
}

void CertificateBatch::add(const std::string& memberFolio, const rt::Decimal& shares, const CertificateRow& values) {
  // A different folio closes the previous member first, so a member's movements must arrive
  // together; a folio that returns later starts a second certificate.
  if (any_ && memberFolio != pending_) close();
  const rt::Decimal sum = any_ ? row_.shares : rt::Decimal();
  // The row takes the values of the member's latest movement; only the share count is summed.
  row_ = values;
  row_.shares = sum + shares;
  pending_ = memberFolio;
  any_ = true;
}

void CertificateBatch::close() {
  // Example: a member with +100 and -30 gets one row of 70 shares. A member whose movements sum to
  // 0 or less gets no row, and next_ does not advance.
  if (any_ && row_.shares.sign() > 0) {
    row_.certNumber = next_++;
    row_.certNo = std::to_string(row_.certNumber);
    rows_.push_back(row_);
  }
  row_ = CertificateRow{};
  any_ = false;
}

std::vector<CertificateRow> CertificateBatch::finish() {
  close();
  return std::move(rows_);
}

}  // namespace tq::members
