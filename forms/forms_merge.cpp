/*
 * Merges the downloaded standard-forms catalogue at GLO::FORMSEXP into FORMS_STANDARD. Every row
 * is read and checked before any table is written. The rows are then applied one by one, inside a
 * single transaction over FORMS_STANDARD and FORMS_FAVOURITES, while a progress window counts
 * them. Each row is added, updated or deleted by its identifier. Any failure is reported through
 * unusable, rolls the transaction back and returns false, so the catalogue is either merged whole
 * or left unchanged.
 */
#include "forms/forms_merge.h"

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_standard_export.h"
#include "forms/form_actions.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using CatalogueRow = FORMS_STANDARD_EXPORT_RECORD;

void unusable(const std::string& why) {
  rt::message("The forms database that was downloaded cannot be used: " + why +
                  "||The forms catalogue has not been changed.",
              kUnusableTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
}

// Compares the clipped description with kDeletedMarker exactly, including case.
bool deleted(const CatalogueRow& r) { return r.DESCRIPTION.clip() == kDeletedMarker; }

// Reads every row of the downloaded file, checking each; false (after the
// message) when the file or a row cannot be used.
bool readCatalogue(std::vector<CatalogueRow>& rows) {
  const std::string path = GLO::FORMSEXP.clip();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // file_size fails on a missing file and is_regular_file refuses a folder. Both end the read
  // before the export table is opened.
  if (ec || !std::filesystem::is_regular_file(path, ec)) return unusable("the file was not found."), false;
  if (size > uint64_t(kMaxCatalogueBytes)) return unusable("the file is larger than a catalogue can be."), false;
  if (FORMS_STANDARD_EXPORT.open(rt::AccessMode::ReadOnlyShared) != rt::kNoError)
    return unusable(FORMS_STANDARD_EXPORT.errorText() + "."), false;
  int rc = FORMS_STANDARD_EXPORT.set();
  while (rc == rt::kNoError && (rc = FORMS_STANDARD_EXPORT.next()) == rt::kNoError) rows.push_back(FOREXP);
  // The error text is taken before closing, since closing may replace it.
  const std::string error = FORMS_STANDARD_EXPORT.errorText();
  FORMS_STANDARD_EXPORT.close();
  if (rc != rt::kRecordNotAvailable) return unusable(error + "."), false;
  for (const CatalogueRow& r : rows) {
    // Rows are checked only after the whole file was read, so a bad row refuses the entire
    // catalogue. A blank local name is allowed; a non-plain one is refused.
    if (r.ID <= 0) return unusable("a row has no identifier."), false;
    const std::string name = r.LOCALFILENAME.clip();
    if (!name.empty() && !plainFileName(name))
      return unusable("the form " + r.FORMNUMBER.clip() + " names its local copy \"" + name +
                      "\", which is not a plain file name."),
             false;
  }
  return true;
}

void copyRow(const CatalogueRow& r) {
  FOR.ID = r.ID;
  FOR.TYPE = r.TYPE;
  FOR.CATEGORY = r.CATEGORY;
  FOR.DESCRIPTION = r.DESCRIPTION;
  FOR.FORMNUMBER = r.FORMNUMBER;
  FOR.URL = r.URL;
  FOR.LOCALFILENAME = r.LOCALFILENAME;
  // A row without a date is stamped with today's date.
  FOR.DATE = r.DATE != 0 ? r.DATE : rt::today();
}

// A favourite whose override now equals the catalogue's address loses it.
bool dropMatchingOverride(const CatalogueRow& r) {
  FORMS_FAVOURITES.clear();
  FAV.STANDARDFORMID = r.ID;
  int rc = FORMS_FAVOURITES.get(FAV.STANDARDFORMSIDKEY);
  // A form with no favourites row has nothing to clear.
  if (rc == rt::kRecordNotFound) return true;
  if (rc != rt::kNoError) return false;
  if (FAV.URL_OVERIDE.clip() != r.URL.clip() || FAV.URL_OVERIDE.clip().empty()) return true;
  FAV.URL_OVERIDE = "";
  return FORMS_FAVOURITES.put() == rt::kNoError;
}

// A row that would duplicate another form's number in its category and type
// is passed over, as the catalogue's merge always has; any other failure
// ends the merge.
bool written(int rc) { return rc == rt::kNoError || rc == rt::kDuplicateKey; }

// Returns false only to end the whole merge. A deleted row that is absent locally is simply passed
// over.
bool mergeRow(const CatalogueRow& r) {
  FORMS_STANDARD.clear();
  FOR.ID = r.ID;
  int rc = FORMS_STANDARD.get(FOR.IDKEY);
  if (rc != rt::kNoError && rc != rt::kRecordNotFound) return false;
  const bool found = rc == rt::kNoError;
  if (deleted(r)) return !found || FORMS_STANDARD.deleteRecord() == rt::kNoError;
  copyRow(r);
  if (!found) return written(FORMS_STANDARD.add());
  rc = FORMS_STANDARD.put();
  // An update refused as a duplicate key is passed over, and the favourite's override is left as
  // it was.
  if (rc == rt::kDuplicateKey) return true;
  return rc == rt::kNoError && dropMatchingOverride(r);
}

// The "Processing Records" window of the merge: rows merged against the
// rows of the catalogue. The merge cannot be interrupted: it has no Cancel.
class MergeProgress {
 public:
  explicit MergeProgress(size_t total) : total_(total), w_("Processing Records", "UPDATESTANDARDDATABASE") {
    using namespace rt::ui;
    w_.at({0, 0, 200, 60}).flags(WF_MODAL | WF_CENTRED);
    w_.add(Kind::String, 1, "Updating Standard Forms database", {6, 6, 188, 10});
    w_.add(Kind::Progress, 2, "", {6, 20, 188, 10}).range(0, 100).use(percent_);
    w_.add(Kind::String, 3, "", {6, 34, 120, 10}).use(percentText_);
    w_.add(Kind::String, 4, "", {130, 34, 64, 10}).use(countText_);
    w_.open();
  }
  ~MergeProgress() { w_.close(); }
  void row(size_t count) {
    // Redraws only every 50th row and at the last one. With 120 rows it shows 41% at row 50, 83%
    // at row 100, then "Process Completed".
    if (count % 50 != 0 && count != total_) return;
    // A total of 0 shows 100%, avoiding a division by zero.
    percent_ = total_ ? (long long)(count * 100 / total_) : 100;
    percentText_ = std::to_string(percent_) + "% Completed";
    countText_ = std::to_string(count);
    if (count == total_) percentText_ = "Process Completed";
    w_.display();
  }

 private:
  size_t total_;
  long long percent_ = 0;
  std::string percentText_ = "0% Completed", countText_;
  rt::ui::Window w_;
};

}  // namespace

bool UPDATESTANDARDDATABASE() {
  std::vector<CatalogueRow> rows;
  // The catalogue is read before the tables are opened or the transaction starts, so a bad file
  // touches nothing.
  if (!readCatalogue(rows)) return false;
  rt::TableUse favourites(FORMS_FAVOURITES), standard(FORMS_STANDARD);
  rt::Transaction transaction({&FORMS_STANDARD, &FORMS_FAVOURITES}, 2);
  if (!transaction.active()) {
    unusable("the catalogue is in use elsewhere (" + transaction.status().text + ").");
    return false;
  }
  // Created only once the transaction is active. It is destroyed on every return, which closes the
  // window.
  MergeProgress progress(rows.size());
  size_t count = 0;
  for (const CatalogueRow& r : rows) {
    progress.row(++count);
    if (!mergeRow(r)) {
      // The table's error text is taken before rollback, so the message names the error that
      // stopped the merge.
      const std::string error = FORMS_STANDARD.errorText();
      transaction.rollback();
      unusable("the form " + r.FORMNUMBER.clip() + " could not be written (" + error + ").");
      return false;
    }
  }
  // A failed commit is reported as unusable and returns false.
  if (transaction.commit() != rt::kNoError) {
    unusable("the catalogue could not be written (" + transaction.status().text + ").");
    return false;
  }
  return true;
}

}  // namespace tq::forms
