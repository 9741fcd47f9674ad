#pragma once
// XX_EF_LOG_TRANS: the e-filing log transactions in the older layout read by the
// conversion program: the fields, memos and blob of EF_LOG_TRANS, with
// XXEFLTRAN:REJECTTEXT of text 1000.
#include "dictionary/table_frame.h"
#include "dictionary/tables/efiling_log/log_trans_fields.h"

#define TQ_XX_EF_LOG_TRANS_FIELDS(TQ_F) TQ_EF_TRANS_FIELDS(TQ_F, 1000)

#define TQ_XX_EF_LOG_TRANS_KEYS(TQ_K) TQ_EF_TRANS_KEYS(TQ_K)

TQ_RECORD(XX_EF_LOG_TRANS_RECORD, TQ_XX_EF_LOG_TRANS_FIELDS, TQ_XX_EF_LOG_TRANS_KEYS)

TQ_TABLE(XX_EF_LOG_TRANS, XXEFLTRAN, XX_EF_LOG_TRANS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "xx_EF_LogTR.tps", .password = rt::PasswordKind::Data, .createWhenMissing = false)
