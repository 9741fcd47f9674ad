/*
 * Records one event row for a company. The kept PDF is looked up first. The person the event is
 * about is read next, through the PERSON, DIRECTORS and MEMBERS buffers. The EVENTS buffer is then
 * filled from the arguments, the PDF hand-over date and time, the user and the file's CRC-32, and
 * added under a fresh event id. The person look-ups use other tables, so clearing EVENTS before
 * them does not lose anything.
 */
#include "functions/events/ADDEVENT.h"

#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "runtime/core/crc32.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

// The kept file's full path, or empty when the name is not a file of the Reports folder.
std::string keptFile(std::string_view savedName) {
  // Names with a path separator, "." or ".." give no path, so a stored name can only be an entry
  // directly inside Reports.
  std::string name = rt::clip(savedName);
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
      name == "..")
    return {};
  std::string folder = rt::addSlash(GLO::DATAPATH.clip()) + "Reports";
  // The name is matched without regard to case, and the path is built from the name as found on
  // disk.
  auto found = rt::findFileNoCase(folder, name);
  return found ? rt::joinPath(folder, *found) : std::string();
}

bool readPerson(int32_t personId) {
  // The buffer is cleared so that no field from an earlier read survives a failed get.
  PERSON.clear();
  PER.PERSONID = personId;
  return PERSON.get(PER.BYPERSONID) == 0;
}

std::string personName() {
  std::string first = PER.TITLE.clip() + " " + PER.FORENAMES.clip() + " ";
  // Title and forenames are joined first and moved left, so an empty title leaves no leading
  // blank: "", "John" and "Smith" give "John Smith".
  first = rt::left(first);
  return rt::clip(first + PER.SURNAME.clip() + " " + PER.HONOURS.clip());
}

// The name of the person the event is about, with its suffix; empty when none.
std::string namedPerson(int32_t personId, int32_t directorId, std::string_view memberCoid) {
  // A non-zero personId decides alone: if that person is missing the result is empty, and the
  // officer and member rows are not tried.
  if (personId != 0) return readPerson(personId) ? personName() : std::string();
  if (directorId != 0) {
    DIRECTORS.clear();
    DIR.DIRECTORID = directorId;
    // An officer row whose person row is missing counts as no person at all.
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0 || !readPerson(DIR.PERSONID)) return {};
    return personName() + " [Director/Secretary]";
  }
  if (!rt::clip(memberCoid).empty()) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = memberCoid;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0 || !readPerson(MEM.PERSONID)) return {};
    return personName() + " [Member]";
  }
  return {};
}

}  // namespace

void ADDEVENT(int32_t companyId, int32_t personId, int32_t directorId, std::string_view memberCoid,
              std::string_view description, std::string_view savedPdfFileName, std::string_view reference,
              std::string_view note) {
  rt::TableUse officers(DIRECTORS);
  rt::TableUse events(EVENTS);
  rt::TableUse members(MEMBERS);
  rt::TableUse persons(PERSON);

  std::string path = keptFile(savedPdfFileName);
  EVENTS.clear();
  std::string name = namedPerson(personId, directorId, memberCoid);

  EVE.MANUALLYENTERED = 0;
  EVE.ARCHIVEFLAG = 0;
  EVE.COMPANYID = companyId;
  // A zero PDF_DATE or PDF_TIME from the PDF hand-over falls back to the current clock.
  EVE.DATE = PDF_DATE != 0 ? PDF_DATE : rt::today();
  EVE.TIME = PDF_TIME != 0 ? PDF_TIME : rt::clockNow();
  EVE.REFERENCE = reference;
  // For example, "Appointment" with a named officer becomes "Appointment (John Smith
  // [Director/Secretary])". With no name the description is stored as passed.
  EVE.DESCRIPTION = name.empty() ? std::string(description) : rt::clip(description) + " (" + name + ")";
  EVE.USER = USERLOGNAME2.clip();
  EVE.CRC32 = 0;
  // The name and checksum are stored only for a file found in Reports. A failed CRC read keeps the
  // name with checksum 0.
  if (!path.empty()) {
    EVE.PDF_FILENAME = rt::clip(savedPdfFileName);
    int32_t crc = 0;
    if (rt::fileCrc32(path, crc)) EVE.CRC32 = static_cast<uint32_t>(crc);
  }
  // The note starts with the person's name, then a blank line, then the text passed in.
  EVE.NOTE = name.empty() ? std::string(note) : name + ":\r\n\r\n" + std::string(note);
  EVE.EVENTID = GETNEXTEVENTID();
  EVENTS.add();
}

}  // namespace tq
