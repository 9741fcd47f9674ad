#pragma once
// The PDF copies of a company's memorandum and articles and of its
// certificate of incorporation, kept in the data folder's "pdfdocs": "m" or
// "c", the registration number as it is stored (clipped, its letter case
// kept) and ".pdf". The company form's buttons, "Other Files" and the
// exchange export all find them here.
#include <string>
#include <string_view>

namespace tq {

enum class CompanyPdf { MemorandumAndArticles, CertificateOfIncorporation };

// The file name of the copy ("m01234567.pdf"); blank when the registration
// number cannot be part of a file name (blank, or holding a folder separator).
std::string companyPdfName(std::string_view regNo, CompanyPdf which);

// The copy in `dataFolder`'s "pdfdocs" as it is there (folder and file found
// whatever their letter case); blank when there is none, or it is no plain
// file.
std::string companyPdfCopy(const std::string& dataFolder, std::string_view regNo, CompanyPdf which);

}  // namespace tq
