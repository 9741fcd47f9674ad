#pragma once
// Writing the e-filing log: its status texts and entry types, the next
// identifiers of instructions and transaction rows, and AddEFLogTrans.
// New identifiers are taken inside the transaction that adds the row and
// taken again when another workstation added the same one first.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// Longest text kept in a body blob of the log.
inline constexpr size_t kBodyLimit = 2500000;

// Instruction statuses (EFL:FILINGSTATUS).
inline constexpr std::string_view kNotSubmitted = "Not Submitted";
inline constexpr std::string_view kSubmittedAwaiting = "Submitted - awaiting response";
inline constexpr std::string_view kPending = "Document processing pending at Companies House";
inline constexpr std::string_view kAccepted = "Accepted";
inline constexpr std::string_view kRejected = "Rejected";
// The parked status as stored: the first 50 characters of its full text.
std::string parkedStatus();
std::string parkedStatusFull();

// Entry types (EFLTRAN:TYPEENTRY).
inline constexpr std::string_view kEntrySubmitted = "Submitted to Companies House";
inline constexpr std::string_view kEntryAccepted = "Accepted by Companies House";
inline constexpr std::string_view kEntryRejected = "Rejected by Companies House";
inline constexpr std::string_view kEntryPending = "Document processing pending at Companies House";
std::string parkedEntryType();

// The form code of a form text: the text before the blank that opens its
// parenthesised title ("AP01 (Appointment ...)" gives "AP01"); a text without
// a title stays whole ("LL AP01").
std::string formCodeOf(std::string_view formText);

// The notes of a row added with a contact reference: "Contact/Ref. " + the
// reference, or its characters 3 to 502 when it begins with "||"; blank
// when the reference is blank.
std::string contactNote(std::string_view contactReference);

// Appends `line` to a notes memo: CR LF first when it is not blank, clipped to
// `limit` characters.
std::string appendNote(std::string_view memo, std::string_view line, size_t limit = 10000);

// Adds the record in the thread's EF_LOG_HEADER / EF_LOG_TRANS buffer under
// the next identifier (one more than the last row in file order), inside one
// transaction, taking the next one again when another workstation took it
// first. 0 when added, else the storage error code.
int addHeaderRow();
int addTransRow();

// Adds the instruction in the EF_LOG_HEADER buffer with the practice's next
// envelope number and the next identifier, both taken in one transaction
// over the settings record and the log (a number another instruction already
// carries is passed over). The envelope number, or 0 when nothing was added.
int32_t addInstructionWithNewEnvelope();

// Writes the instruction in the EF_LOG_HEADER buffer (added under the next
// identifier when `newHeader`, else rewritten over the stored one of its
// identifier) and adds the row in the EF_LOG_TRANS buffer to it under the
// next row identifier, all in one transaction; retried when another
// workstation took an identifier first. 0 when done, else the storage error
// code (nothing written).
int saveInstructionWithRow(bool newHeader);

}  // namespace tq::efiling

namespace tq {

// Appends one transaction row to the instruction `headerId` (see the e-filing
// log's rules: form code without its title, today's date and time, the
// contact reference in the notes).
void AddEFLogTrans(int32_t headerId, int32_t envelopeNumber, uint8_t sendOutgoingEmail, std::string_view subject,
                   std::string_view recipient, std::string_view contactReference, std::string_view entryType,
                   std::string_view blobText, std::string_view emailText, std::string_view form);

}  // namespace tq
