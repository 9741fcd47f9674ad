/*
 * Implements the event rules. A file name is checked before it is joined to the Reports folder.
 * The form state comes from the attached-file facts, checked in a fixed order in which later
 * checks overwrite the message. The next event id and certificate ownership are read through the
 * EVENTS and CERTLOG record buffers.
 */
#include "main/events/event_rules.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

namespace tq::events {

bool isPlainFileName(std::string_view name) {
  // The checks run on the clipped name, so a name that clips to empty is refused like a blank one.
  std::string n = rt::clip(name);
  if (n.empty() || n == "." || n == "..") return false;
  for (char c : n)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

std::string reportsFolder() { return rt::addSlash(GLO::DATAPATH.clip()) + "Reports"; }

std::optional<std::string> attachedFilePath(std::string_view pdfFileName) {
  if (!isPlainFileName(pdfFileName)) return std::nullopt;
  std::string name = rt::clip(pdfFileName), folder = reportsFolder();
  if (auto found = rt::findFileNoCase(folder, name)) return rt::joinPath(folder, *found);
  return rt::joinPath(folder, name);
}

std::string documentImageNotFound() {
  return "Companies House document image not found - click \"Download Document Image\" button";
}

EventFormState eventFormState(const AttachedFileFacts& f) {
  EventFormState s;
  // The message is overwritten step by step. For example, with checksumDiffers and archived both
  // set, the archived message is the one shown.
  if (f.checksumDiffers) s.message = kChecksumWarning;
  if (f.archived) {
    s.message = kArchived;
    s.viewEnabled = false;
  } else if (f.nameSet && !f.exists) {
    s.message = kFileNotFound;
    s.viewEnabled = false;
  }
  // This check comes after the not-found one, so an entry with a document address replaces "PDF
  // report file not found" with the download prompt.
  if (!f.archived && f.documentUrl && !f.exists) {
    s.showDownload = true;
    s.message = documentImageNotFound();
  }
  if (f.chargedDocument) s.viewText = "View Document Image";
  if (f.insert) s.printEntryEnabled = false;
  // A blank name wins over the charged-document caption set just above.
  if (!f.nameSet) {
    s.viewText = "No Saved Report";
    s.viewEnabled = false;
  }
  return s;
}

std::optional<int32_t> nextEventIdByKey() {
  // The caller's record buffer is saved and restored, including on the error return.
  EVENTS_RECORD saved = EVE;
  int rc = EVENTS.setEnd(EVE.BYEVENTID);
  if (rc == 0) rc = EVENTS.previous();
  int32_t next = rc == 0 ? EVE.EVENTID + 1 : 1;
  EVE = saved;
  // An empty file ends with kRecordNotAvailable and counts as a good read, giving 1.
  if (rc != 0 && rc != rt::kRecordNotAvailable) return std::nullopt;
  return next;
}

bool eventOwnedByCertificate(int32_t eventId) {
  // The buffer is cleared so that only EVENTLOGID takes part in the key lookup.
  CERTLOG.clear();
  CERTLOG.EVENTLOGID = eventId;
  return CERTLOG.get(CERTLOG.EVENTLOGIDKEY) == 0;
}

}  // namespace tq::events
