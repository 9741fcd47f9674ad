#pragma once
// The scanned-document form's control ids, its state and its declaration.
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/events/document.h"
#include "main/scanning/scan_settings.h"
#include "main/scanning/scanned_document_rules.h"
#include "runtime/ui/window.h"

namespace tq::scanning {

enum ScannedDocumentControls : int {
  SD_DATE_PROMPT = 1, SD_DATE, SD_TYPE_PROMPT, SD_TYPE, SD_SHORT_PROMPT, SD_SHORT, SD_SCANNER, SD_ASK_MORE,
  SD_FEEDER, SD_DUPLEX, SD_AUTO_FEEDER, SD_CANCEL, SD_AT_FRONT, SD_EMAIL, SD_DELETE_PAGE, SD_IMPORT,
  SD_MORE_OPTIONS, SD_MESSAGE, SD_VIEW, SD_NEW_SCAN, SD_SCAN_MORE, SD_OPTIONAL_PROMPT, SD_COMMENTS_PROMPT,
  SD_COMMENTS, SD_SELECT_SCANNER, SD_SAVE,
};

struct ScannedDocumentForm {
  int request = 0;
  int response = 2;
  uint32_t rights = 0;
  bool movesOffered = false;  // the list that opened the form carries out the toolbar's moves
  bool waiting = false, ready = false, append = false, atFront = false;
  uint8_t atFrontCheck = 0;
  int pages = 0;
  ScanSettings settings;
  std::string scannerName, scanMessage;
  std::vector<std::string> types;
  DOCUMENT_RECORD copy{};
  WorkFiles files;
  std::string stored;  // the stored PDF of the document number
  bool deleted = false;
  explicit ScannedDocumentForm(const std::string& tempFolder) : files(tempFolder) {}
};

void declareScannedDocument(rt::ui::Window& w, ScannedDocumentForm& f);

}  // namespace tq::scanning
