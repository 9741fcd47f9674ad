#pragma once
// The working files of the scanned-document form and the steps on them: the
// stored PDF's name, the pick-up of a new scan into the working copy, the
// join of "Scan More Pages", the status text. Every copy, rename and delete
// is checked: a step that fails says why and leaves the files it had.
#include <cstdint>
#include <string>

namespace tq::scanning {

// The working files in the temporary folder.
struct WorkFiles {
  std::string scan, temp1, temp2, working, probe;
  explicit WorkFiles(const std::string& tempFolder);
};

// "<data folder>/pdfscans/" and the number as eight digits with ".pdf".
std::string storedPdfPath(const std::string& dataFolder, int64_t documentNumber);

// "3 pages (12k)", "1 page (12k)", blank for none.
std::string scanMessage(int pages, std::uintmax_t bytes);

// File steps; each false with `error` set.
bool removeIfThere(const std::string& path, std::string& error);
bool copyOver(const std::string& from, const std::string& to, std::string& error);
// A rename that falls back to copy and delete across file systems.
bool moveOver(const std::string& from, const std::string& to, std::string& error);

// Whether the working copy can be replaced (a probe by renaming it aside and back).
bool workingCopyWritable(const WorkFiles& f, std::string& error);

// Joins temp1 and temp2 into scan (temp2's pages first when `atFront`),
// with blank document information; scan is replaced only when whole.
bool joinScans(const WorkFiles& f, bool atFront, std::string& error);

struct WorkingCopy {
  int pages = 0;               // 0 when the scan cannot be read
  std::uintmax_t bytes = 0;    // size of the scan
};
// Makes the working copy from the scan: read, written under a work name,
// renamed over the working copy. A scan that cannot be read leaves the
// working copy as it was and gives 0 pages.
WorkingCopy buildWorkingCopy(const WorkFiles& f, std::string& error);

// Sets the stored document information on the working copy, in place.
bool labelWorkingCopy(const WorkFiles& f, const std::string& title, const std::string& subject,
                      const std::string& creator, const std::string& keywords, std::string& error);

}  // namespace tq::scanning
