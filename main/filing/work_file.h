#pragma once
// The workstation's e-filing work files and the instruction counter.
//
// The work record (EFILE_COMPANY_CSV, with the other directorships of Forms
// 288a and 288c, the increase of Form 123 and the annual return's record) is
// the kept copy of the last form filed on this workstation, which the printed
// forms of the records moved (AD03, AD04) read. It is written from the filing
// request and never read back to learn a request. A workstation-wide lock
// keeps two windows of this program from writing it at once, and from
// writing it between another's write and its printed form.
//
// The instruction counter (EFILE_INSTRUCTIONID) is read, raised and written
// in one transaction, retried when another workstation wrote it meanwhile.
#include <cstdint>
#include <string>

#include <vector>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/efiling_work/efile_otherdir_csv.h"
#include "main/filing/form_submission.h"

namespace tq::filing {

struct FilingRequest;
struct FilingForm;

// The next instruction number (1 on an empty counter); 0 when it could not be taken.
int32_t takeInstructionNumber();

// The instruction reference: the clipped account, "/" and the number.
std::string instructionReference(std::string_view account, int32_t number);

// The work record of a request, as it is kept.
EFILE_COMPANY_CSV_RECORD workRecord(const FilingRequest& request);

// The head of a document filed from a kept work record: its company (the
// number normalised in place), its authoriser, and the presenter's contact,
// package reference, envelope number and day signed given.
FormHead workRecordHead(EFILE_COMPANY_CSV_RECORD& row, Series series, std::string_view identifier,
                        std::string_view contactName, std::string_view contactNumber,
                        std::string_view packageReference, int32_t submissionNumber, int32_t dateSigned);

// A request of `form` for the company a kept work record names, with the
// presenter's contact and package reference given; its particulars are the caller's.
FilingRequest workRecordRequest(const EFILE_COMPANY_CSV_RECORD& row, FilingForm form, std::string_view contactName,
                                std::string_view contactNumber, std::string_view packageReference);

// Empties the work files the request's form keeps and writes the request into
// them, under the workstation's lock (taken for the write unless the thread
// holds it). False when a file could not be written.
bool keepWorkRecord(const FilingRequest& request);

// Holds the workstation's work-file lock on this thread for its life (a
// thread that holds it takes it again at no cost).
class WorkFileHold {
 public:
  WorkFileHold();
  ~WorkFileHold();
  WorkFileHold(const WorkFileHold&) = delete;
  WorkFileHold& operator=(const WorkFileHold&) = delete;

 private:
  bool taken_;
};

// A work row for `formRef` with the instruction reference of `number` (also
// left in EFILE_REFERENCE) and the firm, company and contact values the
// e-filing windows hand over in the EFILE_ globals; the caller adds what its
// form needs.
EFILE_COMPANY_CSV_RECORD companyWorkRow(int32_t number, std::string_view formRef);

// Takes the workstation's work-file lock for the calling thread, empties the
// file and writes `row` as its only record. The lock is held until
// readWorkRow() on the same thread (or releaseWorkFile()). False (and the
// lock released) when the file could not be written.
bool writeWorkRow(const EFILE_COMPANY_CSV_RECORD& row);
// The same with the other-directorships work file (EFILE_OTHERDIR_CSV)
// emptied and filled with `others`, under the same lock.
bool writeWorkRow(const EFILE_COMPANY_CSV_RECORD& row, const std::vector<EFILE_OTHERDIR_CSV_RECORD>& others);

// Reads the first row of the work file into the thread's EFILE buffer and
// releases the lock the thread holds (taking it for the read when it holds
// none). False when there is no row.
bool readWorkRow();
// The same, also reading the other-directorships work file into `others`
// before the lock is released.
bool readWorkRow(std::vector<EFILE_OTHERDIR_CSV_RECORD>& others);

// Releases the thread's lock when it holds one.
void releaseWorkFile();
bool holdsWorkFile();

}  // namespace tq::filing
