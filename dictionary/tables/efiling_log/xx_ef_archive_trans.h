#pragma once
// XX_EF_ARCHIVE_TRANS: the archived e-filing log transactions in the older layout
// read by the conversion program.
#include "dictionary/table_frame.h"
#include "dictionary/tables/efiling_log/log_trans_fields.h"

#define TQ_XX_EF_ARCHIVE_TRANS_FIELDS(TQ_F) TQ_EF_TRANS_FIELDS(TQ_F, 200)

#define TQ_XX_EF_ARCHIVE_TRANS_KEYS(TQ_K) TQ_EF_TRANS_KEYS(TQ_K)

TQ_RECORD(XX_EF_ARCHIVE_TRANS_RECORD, TQ_XX_EF_ARCHIVE_TRANS_FIELDS, TQ_XX_EF_ARCHIVE_TRANS_KEYS)

TQ_TABLE(XX_EF_ARCHIVE_TRANS, XXEFATRAN, XX_EF_ARCHIVE_TRANS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "xx_ArchiveEF_LogTR.tps", .password = rt::PasswordKind::Data, .createWhenMissing = false)
