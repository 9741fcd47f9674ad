/*
 * Moves one e-filing header and all its rows between the live tables and the archive tables inside
 * one transaction, so any failed step returns false before the commit. Fields are copied by macros
 * that expand each table's field list into assign calls. The moved header and rows get new ids,
 * one past the highest already in the target tables. moveEntries first scans one header table for
 * ids that match the criteria, and only then moves each header through ArchiveLogEntry or
 * RestoreLogEntry.
 */
#include "main/efiling/log_archive_moves.h"

#include <cstdlib>
#include <type_traits>
#include <vector>

#include "dictionary/tables/efiling_log/ef_archive_header.h"
#include "dictionary/tables/efiling_log/ef_archive_trans.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "functions/efiling/efiling_log.h"
#include "main/efiling/mail_reply_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

// Fields of the same type are assigned directly. Fields of different types go through view(),
// which is how a text field is copied into a field declared differently in the other table.
template <typename A, typename B>
void assign(A& to, const B& from) {
  if constexpr (std::is_same_v<A, B>)
    to = from;
  else
    to = from.view();
}

// Each listed field becomes assign(to.name, from.name), and the type argument is unused.
#define TQ_COPY_FIELD(name, type) assign(to.name, from.name);

template <typename To, typename From>
void copyHeader(To& to, const From& from) {
  TQ_EF_HEADER_IDENTITY_FIELDS(TQ_COPY_FIELD)
  TQ_COPY_FIELD(MEMBER_COMPANYID, x)
  TQ_EF_HEADER_SUBMISSION_FIELDS(TQ_COPY_FIELD)
  TQ_COPY_FIELD(OCT09EMAILREJECTED, x)
  TQ_EF_HEADER_ATTACHMENT_FIELDS(TQ_COPY_FIELD)
  TQ_EF_HEADER_MEMO_FIELDS(TQ_COPY_FIELD)
}

template <typename To, typename From>
void copyTrans(To& to, const From& from) {
  TQ_EF_TRANS_FIELDS(TQ_COPY_FIELD, 0)
}

#undef TQ_COPY_FIELD

// Reads the last record by the given key. An empty table or a failed read gives 0, so the first id
// used is 1.
template <typename Record>
int32_t highest(rt::Table& table, Record& buffer, int32_t Record::*field, int key) {
  table.clear();
  if (table.setEnd(key) != 0 || table.previous() != 0) return 0;
  return buffer.*field;
}

// Moves the header `from` (already in its buffer) and its rows into the other
// pair of tables, in one transaction. `keepHidden`: the target keeps the hidden flag.
template <typename FromH, typename FromT, typename ToH, typename ToT>
bool move(rt::Table& fromHeaders, FromH& fromHeader, rt::Table& fromRows, FromT& fromRow, rt::Table& toHeaders,
          ToH& toHeader, rt::Table& toRows, ToT& toRow, bool keepHidden) {
  // The source header is copied first because reading the source tables later reuses fromHeader's
  // buffer, and the copy supplies both the fields and the old id.
  const FromH source = fromHeader;
  rt::Transaction tx({&fromHeaders, &fromRows, &toHeaders, &toRows}, 10);
  if (!tx.active()) return false;
  // Both ids are computed once. The header takes headerId, and the rows are numbered upward from
  // rowId.
  const int32_t headerId = highest(toHeaders, toHeader, &ToH::EF_LOG_HEADERID, toHeader.BYEF_LOG_HEADERID) + 1;
  int32_t rowId = highest(toRows, toRow, &ToT::EF_LOG_TRANSID, toRow.BYEF_LOG_TRANSID) + 1;
  toHeaders.clear();
  copyHeader(toHeader, source);
  toHeader.EF_LOG_HEADERID = headerId;
  // Archiving clears the hidden flag, and restoring keeps it.
  if (!keepHidden) toHeader.HIDDEN = 0;
  if (toHeaders.add() != 0) return false;
  // All the source rows are gathered before any are deleted, so the key scan never runs over
  // records being removed.
  std::vector<FromT> rows;
  fromRows.clear();
  fromRow.EF_LOG_HEADERID = source.EF_LOG_HEADERID;
  // The scan stops at the first row that belongs to another header.
  if (fromRows.setAt(fromRow.BYEF_LOG_HEADERID) == 0)
    while (fromRows.next() == 0 && fromRow.EF_LOG_HEADERID == source.EF_LOG_HEADERID) rows.push_back(fromRow);
  for (auto& r : rows) {
    toRows.clear();
    copyTrans(toRow, r);
    toRow.EF_LOG_TRANSID = rowId++;
    toRow.EF_LOG_HEADERID = headerId;
    if (toRows.add() != 0) return false;
    fromRows.clear();
    fromRow.EF_LOG_TRANSID = r.EF_LOG_TRANSID;
    // Each source row is re-read by its own id and then deleted.
    if (fromRows.get(fromRow.BYEF_LOG_TRANSID) != 0 || fromRows.deleteRecord() != 0) return false;
  }
  fromHeaders.clear();
  fromHeader.EF_LOG_HEADERID = source.EF_LOG_HEADERID;
  // The source header is deleted only after all its rows have moved.
  if (fromHeaders.get(fromHeader.BYEF_LOG_HEADERID) != 0 || fromHeaders.deleteRecord() != 0) return false;
  // The move succeeds only if the commit returns 0.
  return tx.commit() == 0;
}

}  // namespace

bool ArchiveLogEntry() {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(EF_ARCHIVE_HEADER), d(EF_ARCHIVE_TRANS);
  return move(EF_LOG_HEADER, EFL, EF_LOG_TRANS, EFLTRAN, EF_ARCHIVE_HEADER, EFA, EF_ARCHIVE_TRANS, EFATRAN, false);
}

bool RestoreLogEntry() {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(EF_ARCHIVE_HEADER), d(EF_ARCHIVE_TRANS);
  return move(EF_ARCHIVE_HEADER, EFA, EF_ARCHIVE_TRANS, EFATRAN, EF_LOG_HEADER, EFL, EF_LOG_TRANS, EFLTRAN, true);
}

namespace efiling {

// Ids are collected in a first pass and moved in a second, because each move deletes headers from
// the table being scanned.
int moveEntries(const ArchiveCriteria& c, bool archive, const std::function<void(int)>& progress) {
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), d(EF_ARCHIVE_HEADER), e(EF_ARCHIVE_TRANS);
  rt::Table& headers = archive ? static_cast<rt::Table&>(EF_LOG_HEADER) : static_cast<rt::Table&>(EF_ARCHIVE_HEADER);
  std::vector<int32_t> ids;
  // A floor of 1 avoids dividing by zero. With 200 headers, the 51st record reports 50 * 100 / 200
  // = 25.
  const int total = std::max(1, headers.records());
  int read = 0;
  headers.clear();
  if (headers.set() == 0)
    while (headers.next() == 0) {
      // Progress is reported before counting the record, so it starts at 0 and stays below 100.
      if (progress) progress(read * 100 / total);
      ++read;
      const bool selected = archive ? archiveSelects(c, EFL.COMPANYID, EFL.FILINGSTATUS.view(), EFL.ENVELOPENUMBER, EFL.FORMDATE)
                                    : archiveSelects(c, EFA.COMPANYID, EFA.FILINGSTATUS.view(), EFA.ENVELOPENUMBER, EFA.FORMDATE);
      if (selected) ids.push_back(archive ? EFL.EF_LOG_HEADERID : EFA.EF_LOG_HEADERID);
    }
  int moved = 0;
  for (int32_t id : ids) {
    if (archive) {
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = id;
      // Each id is read again, and headers that can no longer be found or that fail to move are
      // skipped without being counted.
      if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0 && ArchiveLogEntry()) ++moved;
    } else {
      EF_ARCHIVE_HEADER.clear();
      EFA.EF_LOG_HEADERID = id;
      if (EF_ARCHIVE_HEADER.get(EFA.BYEF_LOG_HEADERID) == 0 && RestoreLogEntry()) ++moved;
    }
  }
  // The bar is reset to 0 once the moves are done.
  if (progress) progress(0);
  return moved;
}

}  // namespace efiling

}  // namespace tq
