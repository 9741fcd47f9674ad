#pragma once
// GETFTPFILE: fetches one Companies House document image by FTP in the
// "Download File" window, trying again every timer tick (4 seconds) after a
// failure, up to 10 attempts; then turns the image into a PDF beside it and
// lets the user open it.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// 99 when the user pressed "Try to download again" (call again with the same
// arguments), otherwise 0. Whether the document arrived is told by the PDF
// file (getFtpPdfName of the local file).
int32_t GETFTPFILE(std::string_view serverHost, std::string_view userName, std::string_view password,
                   std::string_view remoteFile, std::string_view localFile);

// The PDF made from an image: its name without the last four characters
// (the dot and three-letter extension) followed by ".pdf".
std::string getFtpPdfName(std::string_view localFile);

// The password given with the user name "anonymous" when the caller's user
// name is blank: tessalon.ini "Downloads" / "FTP Anonymous Password".
std::string ftpAnonymousPassword();

}  // namespace tq
