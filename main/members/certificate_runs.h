#pragma once
// The certificate runs: each fills the workstation's certificate work file
// SHCERTS (one row per certificate) for the certificate report or the
// certificate mail-merge file to take.
//
//   Auto_Print_Share_Certs: a company's share certificates of class SHID for
//     the movements dated FROM_DATE to TO_DATE, numbered from SHCERTNO.
//   Auto_Print_Share_Certs_transfers_incremental / _replacement: the one
//     certificate of member TEMP_MEMBERID for class TEMPID, for the movements
//     of TO_DATE only or up to it.
//   Extract_Guarantee_certs: a certificate of membership for every member who
//     joined from FROM_DATE to CERT_DATE and was still a member on CERT_DATE.
// Each shows the "Processing Records" window while it reads.
#include <string>
#include <vector>

#include "main/members/certificate_rules.h"

namespace tq {

void Auto_Print_Share_Certs();
void Auto_Print_Share_Certs_transfers_incremental();
void Auto_Print_Share_Certs_transfers_replacement();
void Extract_Guarantee_certs();

namespace members {

// Which movements a share certificate run takes.
struct ShareCertificateSelection {
  int32_t company = 0, shareClass = 0, from = 0, to = 0;
  bool includeUnregistered = false;
  std::string onlyFolio;  // one member's certificate; empty: every member
  int32_t firstNumber = 1;
  bool useCommas = false;
};

// The runs without a window (MEMBERS, MOVEMENTS, PERSON, SHARETYPES open).
std::vector<CertificateRow> selectShareCertificates(const ShareCertificateSelection& s);
std::vector<CertificateRow> selectMembershipCertificates(int32_t company, int32_t from, int32_t certificateDate,
                                                         bool useCommas);
// Empties SHCERTS and writes the rows; false (the file left empty) when a row
// cannot be written.
bool writeCertificateRows(const std::vector<CertificateRow>& rows);

}  // namespace members
}  // namespace tq
