/*
 * Decides whether one downloaded message still applies to this installation, by its cease date and
 * time, its distributor restriction and its build against the running build.
 */
#include "main/service_messages/service_message_rules.h"

#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/settings/info.h"
#include "runtime/core/text.h"

namespace tq {

bool serviceMessageApplies(const INFO_RECORD& m, int32_t today, int32_t now) {
  if (m.CEASEDATE != 0 && m.CEASEDATE < today) return false;
  // A cease time of zero keeps the message for the whole of its cease day.
  if (m.CEASEDATE == today && m.CEASETIME != 0 && m.CEASETIME < now) return false;
  if (!m.RESTRICTTODISTRIBUTOR.blank() &&
      !rt::equalNoCase(m.RESTRICTTODISTRIBUTOR.clip(), rt::clip(rt::cut(DISTRIBUTOR_1.view(), 3))))
    return false;
  return m.BUILD.blank() || VERNO < m.BUILD;
}

}  // namespace tq
