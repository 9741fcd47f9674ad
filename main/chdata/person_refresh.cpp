/*
 * Rewrites each director and member record of the person in the PERSON buffer with that person's
 * filed-as name and, on a full refresh, the authentication items, then can record export links and
 * hand each written record to a change-file writer. Record keys are gathered in one walk and each
 * record is then fetched by its own key and written. Counts go into a RefreshResult, and the
 * PERSON buffer is put back from a copy at the end.
 */
#include "main/chdata/person_refresh.h"

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/events/WRITEOZLX.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chdata {

namespace {

// Hands the record in the buffer to its change-file writer; one file for all.
template <typename Writer>
void handOver(Writer writer, int32_t companyId, RefreshResult& r) {
  // Reads the record's company so that a missing company or one marked NOSYNCOUT gets no
  // hand-over.
  COMPANY.clear();
  COM.COMPANYID = companyId;
  if (COMPANY.get(COM.COMPANYIDKEY) != 0 || COM.NOSYNCOUT != 0) return;
  // The count is shared by directors and members, so a single header comes before the first
  // counted data line of either kind.
  if (r.syncLines == 0 && writer("header", 2) != 0) return;
  if (writer("data", 2) == 0) ++r.syncLines;
}

}  // namespace

// The second argument is ignored; officers always get the full copy without export links.
RefreshResult RefreshPersonOfficerRecords(uint8_t syncOut, uint8_t) {
  return refreshPersonRecords(syncOut != 0, false, false);
}

RefreshResult refreshPersonRecords(bool syncOut, bool filedAsOnly, bool exportLinks) {
  rt::TableUse directors(DIRECTORS), members(MEMBERS), persons(PERSON), companies(COMPANY), links(OZL_EXPORT);
  RefreshResult r;
  const PERSON_RECORD person = PER;
  // Lines go to a file only when the caller asks and change files are switched on globally.
  const bool toFile = syncOut && GLO::ENABLESYNCOUT != 0;

  std::vector<int32_t> directorIds;
  DIRECTORS.clear();
  DIR.PERSONID = person.PERSONID;
  // The key is ordered by person, so the walk stops at the first record of another person.
  if (DIRECTORS.setAt(DIR.PERSONIDKEY) == 0)
    while (DIRECTORS.next() == 0 && DIR.PERSONID == person.PERSONID) directorIds.push_back(DIR.DIRECTORID);
  for (int32_t id : directorIds) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    // A record that has gone since the walk is skipped and counted neither way.
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
    DIR.FILEDAS = person.FILEDAS.clip();
    // On a full refresh PAD_2 and PAD_4 are blanked even for officers that do not use the default
    // items.
    if (!filedAsOnly) {
      DIR.PAD_2 = "";
      DIR.PAD_4 = "";
    }
    if (!filedAsOnly && DIR.USEDEFAULTPAD) {
      DIR.PAD_1 = person.PAD_1.clip();
      DIR.PAD_3 = person.PAD_3.clip();
      DIR.PAD_5 = person.PAD_5.clip();
      DIR.PAD_6 = person.PAD_6.clip();
      DIR.PAD_7 = person.PAD_7.clip();
      DIR.PAD_8 = person.PAD_8.clip();
      DIR.PAD_9 = person.PAD_9.clip();
    }
    // A failed write is counted and gets no export link or hand-over.
    if (DIRECTORS.put() != 0) {
      ++r.failed;
      continue;
    }
    ++r.written;
    if (exportLinks) WRITEOZLX("D", DIR.UNIQUEREF.clip());
    if (toFile) handOver([](const char* m, int a) { return DirectorSyncOut(m, a); }, DIR.COMPANYID, r);
  }

  // Members are fetched again by their text key MEMBER_COMPANYID.
  std::vector<std::string> memberKeys;
  MEMBERS.clear();
  MEM.PERSONID = person.PERSONID;
  if (MEMBERS.setAt(MEM.PERSONIDKEY) == 0)
    while (MEMBERS.next() == 0 && MEM.PERSONID == person.PERSONID) memberKeys.push_back(MEM.MEMBER_COMPANYID.clip());
  for (const std::string& key : memberKeys) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = key;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) continue;
    // Members take only the filed-as name.
    MEM.FILEDAS = person.FILEDAS.clip();
    if (MEMBERS.put() != 0) {
      ++r.failed;
      continue;
    }
    ++r.written;
    if (exportLinks) WRITEOZLX("M", MEM.UNIQUEREF.clip());
    if (toFile) handOver([](const char* m, int a) { return MemberSyncOut(m, a); }, MEM.COMPANYID, r);
  }
  // One close through the director writer ends the shared file, and only when a line was written.
  if (r.syncLines > 0) DirectorSyncOut("close", 2);
  PER = person;
  return r;
}

}  // namespace tq::chdata
