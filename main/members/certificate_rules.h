#pragma once
// What the certificate windows and runs work out without a screen: which
// companies have no share capital, the number proposed for the next
// certificate, the holder's name and address on a certificate, the
// signatories the seal and the date allow, and the rows of a certificate run
// (one per member, numbered in turn).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::members {

// A company of one of the three types without share capital gets
// certificates of membership instead of share certificates.
bool hasNoShareCapital(std::string_view companyType);

// The next certificate number: one after the number confirmed since the
// company form opened, else one after the company's last certificate number.
int32_t proposedCertificateNumber(int32_t companyLast, int32_t confirmedSinceOpening);

// "Signed By": 1 director and secretary, 2 two directors, 3 secretary only,
// 4 director only, 5 director plus witness.
// Without the seal only the first two and the fifth may be chosen.
int signatoriesAfterSeal(bool seal, int signedBy);
// A witness signs certificates dated from 6 April 2008 (a blank date counts as earlier).
bool witnessAllowed(int32_t certificateDate);
int signatoriesAfterDate(int32_t certificateDate, int signedBy);

// The holder's name: title, forenames and surname, the parts present joined
// by single blanks, then, when the member has a joint holder, a line break,
// "& " and the joint holder's name; cut to 160 characters.
std::string certificateHolderName(std::string_view title, std::string_view forenames, std::string_view surname,
                                  std::string_view jointTitle, std::string_view jointForenames,
                                  std::string_view jointSurname);

// "of " and the address lines: line 1, then every other part present, after
// ", " with `useCommas`, else after a blank; cut to 400 characters.
struct AddressParts {
  std::string line1, line2, line3, town, county, postcode, country;
};
std::string shareCertificateAddress(const AddressParts& a, bool useCommas);
// A certificate of membership: with `useCommas` as above, each part held in
// its own width (the postcode 15, the others 50); without, every part after
// one blank, blank parts included.
std::string membershipCertificateAddress(const AddressParts& a, bool useCommas);

// One certificate of a run.
struct CertificateRow {
  std::string memberName, address, shareType, certNo, paidPerShare, memberLink;
  rt::Decimal shares;
  int32_t certNumber = 0, personId = 0;
};

// Collects the movements of a share certificate run member by member (in the
// order they come) and numbers the certificates from `firstNumber`: a member
// whose movements add up to nothing or less gets no certificate and uses no
// number.
class CertificateBatch {
 public:
  explicit CertificateBatch(int32_t firstNumber) : next_(firstNumber) {}
  // A movement of `memberFolio` with the row values of its member and class.
  void add(const std::string& memberFolio, const rt::Decimal& shares, const CertificateRow& values);
  // Closes the member being collected; returns every certificate.
  std::vector<CertificateRow> finish();

 private:
  void close();
  int32_t next_;
  std::string pending_;
  CertificateRow row_;
  bool any_ = false;
  std::vector<CertificateRow> rows_;
};

}  // namespace tq::members
