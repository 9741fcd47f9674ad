#pragma once
// EF_ARCHIVE_TRANS: archived e-filing log transactions, with the fields of
// EF_LOG_TRANS; EFATRAN:REJECTTEXT is text 200.
#include "dictionary/table_frame.h"
#include "dictionary/tables/efiling_log/log_trans_fields.h"

#define TQ_EF_ARCHIVE_TRANS_FIELDS(TQ_F) TQ_EF_TRANS_FIELDS(TQ_F, 200)

#define TQ_EF_ARCHIVE_TRANS_KEYS(TQ_K) TQ_EF_TRANS_KEYS(TQ_K)

TQ_RECORD(EF_ARCHIVE_TRANS_RECORD, TQ_EF_ARCHIVE_TRANS_FIELDS, TQ_EF_ARCHIVE_TRANS_KEYS)

TQ_TABLE(EF_ARCHIVE_TRANS, EFATRAN, EF_ARCHIVE_TRANS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "ArchiveEF_LogTR.tps", .password = rt::PasswordKind::Data)
