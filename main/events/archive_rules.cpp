/*
 * Archives two kinds of records: events with their attached report files, and one company's
 * scanned documents. Each kind has a walker that positions on a key and passes every matching
 * record, through the table buffer, to a callback. The count functions add up record counts and
 * file sizes. The run functions first collect record numbers, then reread each record by number.
 * For each one they copy files with copyIntoFolder, delete files and records, and tally the
 * results in an ArchiveOutcome. The answer to a copy error can stop a run, and progress is
 * reported after each record.
 */
#include "main/events/archive_rules.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "main/events/event_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq::events {

namespace fs = std::filesystem;

namespace {

CopyResult failure(int code) { return {code, std::strerror(code)}; }

bool fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

long long fileSize(const std::string& path) {
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  // An unreadable or missing file counts as 0 bytes.
  return ec ? 0 : static_cast<long long>(n);
}

// Removes a file; true when it is gone (or was never there).
bool removeFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !ec;
}

}  // namespace

CopyResult copyIntoFolder(const std::string& source, const std::string& folder, std::string_view name) {
  // The name is checked before anything is opened, so a refused name creates no file.
  if (!isPlainFileName(name)) return {EINVAL, "The archive name is not a valid file name"};
  std::string target = rt::addSlash(folder) + rt::clip(name);
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return failure(errno);
  // O_EXCL: a file already in the archive folder is never replaced.
  int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) {
    // errno is saved first, because close could overwrite it.
    int e = errno;
    ::close(in);
    return failure(e);
  }
  // Copies in 64 KiB chunks. The inner loop keeps writing until each chunk is fully written,
  // covering short writes.
  std::vector<char> buffer(64 * 1024);
  int error = 0;
  for (;;) {
    ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0) {
      // A read or write interrupted by a signal is retried; the write retries from the same
      // offset.
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
      }
      done += w;
    }
    if (error) break;
  }
  // The data is flushed to disk before success is reported. A flush error, or a close error, makes
  // the copy count as failed.
  if (!error && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && !error) error = errno;
  ::close(in);
  if (error) {
    ::unlink(target.c_str());
    return failure(error);
  }
  return {};
}

bool askCopyErrorQuestion(const std::string& source, const CopyResult& error) {
  // Parts of the message are joined with "||". The result is true only when the user answers Yes,
  // which is also the default button.
  return rt::message("There was an error copying file: " + source + "||" + error.text +
                         " (Error Code: " + std::to_string(error.code) + ")" +
                         "||Do you wish to continue to try and copy remaining files?",
                     "Error copying file", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                     rt::BUTTON_YES) == rt::BUTTON_YES;
}

std::string archiveFinishedText(const ArchiveOutcome& o, std::string_view things) {
  std::string text = "The archive operation has finished.";
  // Only counts above zero add a line, so a run with no failures reports just the two fixed
  // sentences.
  auto line = [&](long n, const std::string& what) {
    if (n > 0) text += "||" + std::to_string(n) + " " + what;
  };
  line(o.copyErrors, std::string(things) + " could not be copied and were left in place.");
  line(o.keptForCertificate, "events were not deleted: they belong to Share Certificate Log entries.");
  line(o.writeErrors, "records could not be written.");
  line(o.deleteErrors, "records or files could not be deleted.");
  return text + "||Press OK button to continue.";
}

// ---- Events ----------------------------------------------------------------

namespace {

struct SelectedEvent {
  int64_t position;
  std::string fileName;
};

// Walks the selected events; `each` sees each one in the buffer.
long walkEvents(const EventArchiveOptions& o, const std::function<void()>& each) {
  EVENTS.clear();
  // With a company set, the company-and-date key starts at that company's events on fromDate.
  // Without one, the date key covers all companies. Time 0 starts the walk at the beginning of the
  // day.
  int key = o.companyId != 0 ? EVE.COIDDATEKEY : EVE.DATEKEY;
  EVE.COMPANYID = o.companyId;
  EVE.DATE = o.fromDate;
  EVE.TIME = 0;
  long n = 0;
  if (EVENTS.setAt(key) != 0) return 0;
  while (EVENTS.next() == 0) {
    // The key is ordered, so the first event of another company, or one dated after toDate, ends
    // the walk. toDate itself is included.
    if (o.companyId != 0 && EVE.COMPANYID != o.companyId) break;
    if (EVE.DATE > o.toDate) break;
    ++n;
    if (each) each();
  }
  return n;
}

}  // namespace

ArchiveTotals countEventArchive(const EventArchiveOptions& o) {
  ArchiveTotals t;
  t.records = walkEvents(o, [&] {
    if (EVE.PDF_FILENAME.blank()) return;
    if (auto path = attachedFilePath(EVE.PDF_FILENAME.view())) t.bytes += fileSize(*path);
  });
  return t;
}

ArchiveOutcome runEventArchive(const EventArchiveOptions& o, const CopyErrorQuestion& ask,
                               const ArchiveProgress& progress) {
  std::vector<SelectedEvent> selected;
  // Record numbers are collected first and each record is reread later, so deletes never happen
  // while walking the key.
  walkEvents(o, [&] { selected.push_back({EVENTS.recordNumber(), EVE.PDF_FILENAME.clip()}); });
  ArchiveOutcome out;
  const long total = long(selected.size());
  for (const SelectedEvent& s : selected) {
    ++out.handled;
    // A record that can no longer be read is counted as handled and skipped.
    if (EVENTS.getRecordNumber(s.position) != 0) {
      if (progress) progress(out.handled, total);
      continue;  // gone meanwhile
    }
    bool keepRecord = false;
    if (!s.fileName.empty()) {
      std::optional<std::string> source = attachedFilePath(s.fileName);
      // When the name yields no path, the error message shows the reports folder joined with the
      // raw name.
      const std::string shown = source ? *source : rt::joinPath(reportsFolder(), s.fileName);
      // A copy is tried when the file exists, or when the name gave no path; that case fails with
      // EINVAL and counts as a copy error. A missing file is skipped silently.
      if (o.copy && (!source || fileExists(*source))) {
        CopyResult r =
            source ? copyIntoFolder(*source, o.folder, s.fileName) : CopyResult{EINVAL, "The file name is not valid"};
        if (r.code == 0) {
          ++out.copied;
          if (o.deleteReports) {
            // The report is deleted only after a good copy. If that delete fails, the event record
            // is kept.
            if (!removeFile(*source)) {
              ++out.deleteErrors;
              keepRecord = true;
            } else {
              // After the report is deleted, the event is flagged as archived and written back. A
              // write error is counted but does not stop the event from being deleted below.
              EVE.ARCHIVEFLAG = 1;
              if (EVENTS.put() != 0) ++out.writeErrors;
            }
          }
        } else if (r.code != ENOENT) {
          ++out.copyErrors;
          keepRecord = true;
          if (!ask(shown, r)) {
            out.stopped = true;
            break;
          }
        }
      } else if (o.deleteReports) {
        // Without copying, the report is removed directly. An invalid name or a failed delete is
        // counted; a file that is already gone is not.
        if (!source || !removeFile(*source)) ++out.deleteErrors;
      }
    }
    if (o.deleteEvents && !keepRecord) {
      // Events owned by a certificate log entry are kept and counted separately.
      if (eventOwnedByCertificate(EVE.EVENTID)) {
        ++out.keptForCertificate;
      } else if (EVENTS.getRecordNumber(s.position) != 0 || EVENTS.deleteRecord() != 0) {
        ++out.deleteErrors;
      }
    }
    if (progress) progress(out.handled, total);
  }
  return out;
}

// ---- Scanned documents ------------------------------------------------------

std::string scannedFilePath(int64_t documentNumber) {
  char name[32];
  // The number is padded to eight digits, so 123 gives 00000123.pdf.
  std::snprintf(name, sizeof name, "%08lld.pdf", static_cast<long long>(documentNumber));
  return rt::joinPath(rt::joinPath(rt::currentFolder(), "pdfscans"), name);
}

std::string scanArchiveName(std::string_view type, std::string_view shortDescription, int64_t documentNumber) {
  // For example, type "Deed", description "Lease" and number 42 give Deed_Lease_42.
  return rt::clip(type) + "_" + rt::clip(shortDescription) + "_" + std::to_string(documentNumber);
}

namespace {

struct SelectedDocument {
  int64_t position;
  int64_t number;
  std::string type, description;
};

long walkDocuments(const ScanArchiveOptions& o, const std::function<void()>& each) {
  DOCUMENT.clear();
  DOC.CONAME = o.companyName;
  long n = 0;
  if (DOCUMENT.setAt(DOC.CONAMEKEY) != 0) return 0;
  const rt::Text<100> name(o.companyName);
  while (DOCUMENT.next() == 0) {
    // Names are compared without case, and the first different name ends the walk.
    if (!rt::equalNoCase(DOC.CONAME.view(), name.view())) break;
    // The key orders by name only, so dates outside the range are skipped rather than ending the
    // walk.
    if (DOC.DATE < o.fromDate || DOC.DATE > o.toDate) continue;
    ++n;
    if (each) each();
  }
  return n;
}

}  // namespace

ArchiveTotals countScanArchive(const ScanArchiveOptions& o) {
  ArchiveTotals t;
  t.records =
      walkDocuments(o, [&] { t.bytes += fileSize(scannedFilePath(rt::Decimal(DOC.DOCUMENTNUMBER).toInt64())); });
  return t;
}

ArchiveOutcome runScanArchive(const ScanArchiveOptions& o, const CopyErrorQuestion& ask,
                              const ArchiveProgress& progress) {
  std::vector<SelectedDocument> selected;
  walkDocuments(o, [&] {
    selected.push_back({DOCUMENT.recordNumber(), rt::Decimal(DOC.DOCUMENTNUMBER).toInt64(), DOC.DOCUMENTTYPE.clip(),
                        DOC.DESCRIPTION_SHORT.clip()});
  });
  ArchiveOutcome out;
  const long total = long(selected.size());
  for (const SelectedDocument& d : selected) {
    ++out.handled;
    const std::string scan = scannedFilePath(d.number);
    bool copyFailed = false;
    // A missing scan file is not an error: the copy is skipped and the record can still be
    // deleted.
    if (o.copy && fileExists(scan)) {
      CopyResult r = copyIntoFolder(scan, o.folder, scanArchiveName(d.type, d.description, d.number));
      if (r.code == 0) {
        ++out.copied;
      } else if (r.code != ENOENT) {
        ++out.copyErrors;
        copyFailed = true;
        if (!ask(scan, r)) {
          out.stopped = true;
          break;
        }
      }
    }
    // A failed copy keeps both the record and its scan file.
    if (o.deleteDocuments && !copyFailed) {
      if (DOCUMENT.getRecordNumber(d.position) != 0 || DOCUMENT.deleteRecord() != 0) {
        ++out.deleteErrors;
      } else if (o.copy && fileExists(scan) && !removeFile(scan)) {
        ++out.deleteErrors;
      }
    }
    if (progress) progress(out.handled, total);
  }
  return out;
}

}  // namespace tq::events
