#pragma once
// The certificates of the last certificate run (SHCERTS) as "sharecerts.csv"
// in the company's folder under the mail-merge folder, for a word processor's
// merge onto the practice's own stationery: share certificates
// (ShareCertsMailmergeExport, which then offers to record the last number
// used) or certificates of membership (MembershipCertsMailmergeExport).
// Called on the thread of the automatic certificates window.
#include <string>

namespace tq {

void ShareCertsMailmergeExport();
void MembershipCertsMailmergeExport();

namespace members {

// <folder>/companies/<company folder>/sharecerts.csv
std::string certificateMergeFile(const std::string& mergeFolder, const std::string& companyName);

// Writes the file named in MERGEFILE anew from SHCERTS, without a window;
// the COMPANY buffer holds the company. Returns the lines written (the
// heading not counted); -1 when the heading could not be written.
long long writeCertificateMergeLines(bool membership);

}  // namespace members
}  // namespace tq
