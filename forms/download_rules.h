#pragma once
// What the forms program's single-file download decides without a window:
// the verdict on a received answer (the markers looked for in its start) and
// the texts of its messages.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms {

// Results of DOWNLOADFILE.
enum : uint8_t {
  DOWNLOAD_ENDED = 0,       // saved, or a problem reported (or passed over) and nothing written
  DOWNLOAD_LINK_OPENED = 9,  // the user chose "Open Link": the address was opened instead
  DOWNLOAD_CANCELLED = 99,  // the user pressed "Cancel"
};

// The examined length of an answer.
inline constexpr size_t kExaminedLength = 2000;

// The text the checks examine: the answer (header lines followed by body)
// when shorter than 2000 bytes, else a notice of its size followed by its
// first bytes, the whole cut to 2000.
std::string examinedText(std::string_view headers, std::string_view body);

struct Verdict {
  bool refused = false;
  std::string type = "PDF";  // the last marker found names it
};

// The markers, looked for without regard to case in the examined text; the
// last one found gives the verdict.
Verdict judgeAnswer(std::string_view examined);

// The messages (`copyExists`: a file lies at the target already).
std::string refusedText(const std::string& verdict, bool copyExists);
std::string transferErrorText(int error, const std::string& errorText, bool copyExists);
inline constexpr std::string_view kProblemTitle = "Problem Downloading Form";
inline constexpr std::string_view kErrorTitle = "Error downloading file";
inline constexpr std::string_view kCancelTitle = "Download Cancelled";
inline constexpr std::string_view kCancelText =
    "The download of the form was cancelled by you.|If there is a local copy of the form that has been previously "
    "downloaded, it will now be opened.  Press \"OK\" to continue.";

// The largest answer a download keeps; a larger one is ended as a transfer error.
inline constexpr long long kMaxDownloadBytes = 64LL * 1024 * 1024;

}  // namespace tq::forms
