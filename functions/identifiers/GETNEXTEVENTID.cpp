/*
 * Gives a new EVENTS identifier: the last row's identifier plus one, with the caller's buffer and
 * position kept.
 */
#include "functions/identifiers/GETNEXTEVENTID.h"

#include "dictionary/tables/events/events.h"
#include "functions/identifiers/next_identifier.h"

namespace tq {

int32_t GETNEXTEVENTID() { return ids::nextAfterLastRow(EVENTS, EVE, &EVENTS_RECORD::EVENTID); }

}  // namespace tq
