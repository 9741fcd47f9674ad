#pragma once
// EF_LOG_TRANS: transactions of the e-filing log: one record per exchange with the
// gateway or per e-mail for an instruction (EFLTRAN:EF_LOG_HEADERID): envelope
// number, gateway transaction identifier, form number, the kind of entry as text
// (EFLTRAN:TYPEENTRY), the document processing status number, the rejection code,
// text, data iteration, envelope exception code and text, reference, examiner
// contact and comment, date and time, and for an outgoing e-mail its address,
// subject and a flag that it is still to be sent.
#include "dictionary/table_frame.h"
#include "dictionary/tables/efiling_log/log_trans_fields.h"

#define TQ_EF_LOG_TRANS_FIELDS(TQ_F) TQ_EF_TRANS_FIELDS(TQ_F, 4000)

#define TQ_EF_LOG_TRANS_KEYS(TQ_K) TQ_EF_TRANS_KEYS(TQ_K)

TQ_RECORD(EF_LOG_TRANS_RECORD, TQ_EF_LOG_TRANS_FIELDS, TQ_EF_LOG_TRANS_KEYS)

TQ_TABLE(EF_LOG_TRANS, EFLTRAN, EF_LOG_TRANS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "EF_LogTR.tps", .password = rt::PasswordKind::Data)
