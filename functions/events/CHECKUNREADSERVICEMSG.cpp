/*
 * Counts the unread service messages by walking every INFO row. A message is skipped when it has
 * ceased, when it is restricted to another distributor, or when it names a build that VERNO is not
 * below. Each message left is counted unless its INFOREAD row exists with the read flag set.
 */
#include "functions/events/CHECKUNREADSERVICEMSG.h"

#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/inforead.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq {

int32_t CHECKUNREADSERVICEMSG() {
  rt::TableUse info(INFO);
  rt::TableUse read(INFOREAD);
  const int32_t today = rt::today(), now = rt::clockNow();
  // Only the first three characters of the distributor code take part in the comparison.
  const std::string distributor = rt::cut(DISTRIBUTOR_1.view(), 3);
  int32_t count = 0;
  INFO.set(-1);
  while (INFO.next() == 0) {
    if (INF.CEASEDATE != 0 && INF.CEASEDATE < today) continue;
    // On the cease date itself, a message ceases at its cease time; a zero time keeps it for the
    // whole day.
    if (INF.CEASEDATE == today && INF.CEASETIME != 0 && INF.CEASETIME < now) continue;
    if (!INF.RESTRICTTODISTRIBUTOR.blank() && !rt::equalNoCase(INF.RESTRICTTODISTRIBUTOR.view(), distributor)) continue;
    if (!INF.BUILD.blank() && !(VERNO < INF.BUILD)) continue;
    INFOREAD.clear();
    INF1.INFOID = INF.ID;
    // A message with no INFOREAD row counts as unread, the same as one whose read flag is 0.
    if (INFOREAD.get(INF1.INFOIDKEY) == 0 && INF1.READ != 0) continue;
    ++count;
  }
  return count;
}

}  // namespace tq
