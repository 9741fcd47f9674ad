/*
 * Writes the log of printed certificates in one transaction over EVENTS and CERTLOG, and locates
 * the events row that the print options added. An own event, when given, is added first so that
 * the log rows can point at it. Any failure rolls back everything and shows a message.
 */
#include "reports/sharedocs/certificate_record.h"

#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "functions/identifiers/next_identifier.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::sharedocs::cert {

int32_t eventAddedSince(int32_t before, int32_t company) {
  // The current EVENTS record is saved and restored, so the caller's buffer is unchanged.
  EVENTS_RECORD saved = EVE;
  int32_t found = 0;
  // Only the newest row is checked: if another company's event was added after this one's, the
  // result is 0.
  if (EVENTS.setEnd(-1) == 0 && EVENTS.previous() == 0 && EVE.EVENTID > before && EVE.COMPANYID == company)
    found = EVE.EVENTID;
  EVE = saved;
  return found;
}

bool recordCertificates(const std::vector<LogEntry>& entries, bool writeLog, int32_t date, int32_t printOptionsEvent,
                        const OwnEvent* own) {
  // With nothing to write, success is returned without opening a transaction.
  if (!own && (!writeLog || entries.empty())) return true;
  rt::Transaction t({&EVENTS, &CERTLOG}, 30);
  int failed = t.active() ? 0 : t.status().code;
  std::string error = t.active() ? std::string() : t.status().text;
  int32_t ownId = 0;
  if (!failed && own) {
    EVENTS.clear();
    EVE.EVENTID = ownId = GETNEXTEVENTID();
    EVE.COMPANYID = own->company;
    EVE.DATE = own->date;
    EVE.TIME = rt::clockNow();
    EVE.USER = own->user;
    EVE.DESCRIPTION = own->description;
    EVE.NOTE = own->note;
    if (EVENTS.add() != 0) failed = EVENTS.errorCode(), error = EVENTS.errorText();
  }
  if (!failed && writeLog) {
    // Falls back to the own event's identifier; with neither event, the rows get 0.
    const int32_t eventId = printOptionsEvent != 0 ? printOptionsEvent : ownId;
    for (const LogEntry& e : entries) {
      // Each identifier is taken inside the transaction, after the previous row was added.
      const int32_t id = ids::nextAfterLastRow(CERTLOG, static_cast<CERTLOG_RECORD&>(CERTLOG), &CERTLOG_RECORD::ID);
      CERTLOG.clear();
      CERTLOG.ID = id;
      CERTLOG.DATE = date;
      CERTLOG.COID = e.company;
      CERTLOG.MEMCOID = e.memberCoid;
      CERTLOG.EVENTLOGID = eventId;
      CERTLOG.SHARETYPEDESCRIPTION = e.description;
      CERTLOG.CERTIFICATENUMBER = rt::trimLeft(e.numberText);
      CERTLOG.CERPREFIX = e.prefix;
      CERTLOG.CERTSUFFIX = e.suffix;
      CERTLOG.NUMBERSHARES = e.shares;
      CERTLOG.PERSONID = e.person;
      CERTLOG.COMPANYNAME = e.companyName;
      CERTLOG.CANCELLEDFLAG = 0;
      // The first failing add stops the loop; rows already added are undone by the rollback below.
      if (CERTLOG.add() != 0) {
        failed = CERTLOG.errorCode(), error = CERTLOG.errorText();
        break;
      }
    }
  }
  // A failed commit that reports no status code still counts as a failure, recorded as -1.
  if (!failed && t.commit() != 0) failed = t.status().code ? t.status().code : -1, error = t.status().text;
  if (failed) {
    t.rollback();
    rt::message("The certificate was printed but could not be recorded: " + error + " (" + std::to_string(failed) +
                    ").  Please add it to the certificate log by hand.",
                "Certificate Log", rt::Icon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace tq::sharedocs::cert
