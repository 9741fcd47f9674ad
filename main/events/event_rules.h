#pragma once
// The stored-file rules of an event and the rules of the event form apart
// from its window: where the attached report lives, whether its name is one
// plain file name, what the form's message line and buttons show, how a
// document address splits into host and remote file, and the numbering of a
// new entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tq::events {

// True for one plain file name: not blank, no "/" or "\", not "." or "..",
// no control character. Only such a name is ever joined to a folder.
bool isPlainFileName(std::string_view name);

// The data folder's "Reports" folder (GLO:DATAPATH).
std::string reportsFolder();
// The attached file of an event: `<data folder>/Reports/<name>` (an existing
// entry whose name differs only in case is used); nothing when the name is
// blank or not a plain file name.
std::optional<std::string> attachedFilePath(std::string_view pdfFileName);

// What the form shows about the attached file.
struct AttachedFileFacts {
  bool nameSet = false;       // EVE:PDF_FILENAME not blank
  bool exists = false;        // the file is in the Reports folder
  bool checksumDiffers = false;
  bool archived = false;      // EVE:ARCHIVEFLAG
  bool documentUrl = false;   // EVE:XMLDOCUMENTURL not blank
  bool chargedDocument = false;  // EVE:XMLDOCREQUESTKEY not blank
  bool insert = false;
};

struct EventFormState {
  std::string message;          // LOC:PDFNOTFOUND
  bool viewEnabled = true;      // "View/Print Report" and the file name
  bool showDownload = false;    // "Download Document Image"
  std::string viewText = "View/Print Report";
  bool printEntryEnabled = true;  // "View/Print Log Entry"
};
EventFormState eventFormState(const AttachedFileFacts& f);

inline constexpr std::string_view kChecksumWarning = "WARNING! - PDF report file is NOT the same as originally saved";
inline constexpr std::string_view kFileNotFound = "PDF report file not found";
inline constexpr std::string_view kArchived = "PDF report has been archived";
std::string documentImageNotFound();

// The identifier for a new entry: one more than the highest EVE:EVENTID (1
// in an empty file); nothing, with the error in EVENTS, on a read error.
std::optional<int32_t> nextEventIdByKey();

// True when a share certificate log entry owns the event `eventId` (CERTLOG open).
bool eventOwnedByCertificate(int32_t eventId);

}  // namespace tq::events
