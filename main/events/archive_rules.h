#pragma once
// The two archive runs apart from their windows: the events with their
// attached reports, and the scanned documents of one company. Each selects
// its records, counts them with their files' sizes, and runs: copies files
// into the archive folder (never over an existing file), deletes files and
// records. A file or record whose copy failed is never deleted; failed
// record writes and deletes are counted for the report at the end.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tq::events {

// A copy into the archive folder under `name`: 0 when done, else an error
// number (errno style) with its text. An existing file is never replaced
// (EEXIST); a name that is not one plain file name is refused (EINVAL);
// a missing source gives ENOENT. A half-written copy is removed.
struct CopyResult {
  int code = 0;
  std::string text;
};
CopyResult copyIntoFolder(const std::string& source, const std::string& folder, std::string_view name);

// Asked after a copy error other than a missing source: true to go on.
using CopyErrorQuestion = std::function<bool(const std::string& source, const CopyResult& error)>;
// Told after each record handled: n of total.
using ArchiveProgress = std::function<void(long n, long total)>;

// The question of both windows ("Error copying file").
bool askCopyErrorQuestion(const std::string& source, const CopyResult& error);

struct ArchiveTotals {
  long records = 0;
  long long bytes = 0;
  long kilobytes() const { return long(bytes / 1024); }
};

struct ArchiveOutcome {
  long handled = 0;
  long copied = 0;
  long copyErrors = 0;       // copies that failed (their files and records were kept)
  long keptForCertificate = 0;  // events a share certificate log entry owns: not deleted
  long writeErrors = 0;      // records that could not be written
  long deleteErrors = 0;     // records or files that could not be deleted
  bool stopped = false;      // the user ended the run at a copy error
};

// The report at the end of a run: the "Finished" text, with what failed.
std::string archiveFinishedText(const ArchiveOutcome& o, std::string_view things);

// Events: `companyId` 0 for all companies; the range is inclusive.
struct EventArchiveOptions {
  int32_t companyId = 0;
  int32_t fromDate = 0, toDate = 0;
  bool copy = false;
  std::string folder;
  bool deleteReports = false;
  bool deleteEvents = false;
};
// EVENTS open on the calling thread.
ArchiveTotals countEventArchive(const EventArchiveOptions& o);
// EVENTS and CERTLOG open on the calling thread.
ArchiveOutcome runEventArchive(const EventArchiveOptions& o, const CopyErrorQuestion& ask,
                               const ArchiveProgress& progress = {});

// Scanned documents of the company named `companyName`.
struct ScanArchiveOptions {
  std::string companyName;
  int32_t fromDate = 0, toDate = 0;
  bool copy = false;
  std::string folder;
  bool deleteDocuments = false;
};
// The scanned file of a document: "<data folder>/pdfscans/nnnnnnnn.pdf", the
// data folder being the current folder.
std::string scannedFilePath(int64_t documentNumber);
// The archive name: type, "_", short description, "_", the number in plain digits.
std::string scanArchiveName(std::string_view type, std::string_view shortDescription, int64_t documentNumber);
// DOCUMENT open on the calling thread.
ArchiveTotals countScanArchive(const ScanArchiveOptions& o);
ArchiveOutcome runScanArchive(const ScanArchiveOptions& o, const CopyErrorQuestion& ask,
                              const ArchiveProgress& progress = {});

}  // namespace tq::events
