/*
 * Downloads the image of the highlighted filing and records it in the EVENTS log; a static object
 * plugs DownloadFilingImage into the filing-history window at start-up. DownloadFilingImage checks
 * the practice account, the image key and any earlier download. It then reopens the kept PDF,
 * fetches again from a recorded address (usePrevious), or makes a new charged request. A new
 * request runs RequestDocumentInfo, documentRequestKeyOf, RequestDocument and documentEndPointOf
 * in that order, and fetches the file by FTP into the temp folder; record then copies it to the
 * Reports folder and adds the events row. Every step reads the current row from SOR and the
 * settings from SUB, and writes through the shared EVE buffer.
 */
#include "main/chdata/filing_images.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/subscription.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "functions/net/GETFTPFILE.h"
#include "functions/paths/GETFILECRC.h"
#include "main/chdata/data_service.h"
#include "main/chdata/document_request.h"
#include "main/chdata/filing_history_rules.h"
#include "main/chdata/filing_history_window.h"
#include "main/common/ShellOpenFile.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/clipboard.h"

namespace tq::chdata {

namespace {

const char* const kProblem = "Problem downloading document";
// The events log keeps the address whole up to its field's width.
constexpr size_t kAddressLimit = decltype(EVENTS_RECORD::XMLDOCUMENTURL)::capacity;

std::string filingImageSetting(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string reportsFile(std::string_view name) {
  return rt::joinPath(rt::joinPath(GLO::DATAPATH.clip(), "Reports"), rt::clip(name));
}

std::string filedOn() { return SOR.S1.clip() + " filed on: " + rt::format(SOR.DATE, "@d06"); }

void fetch(const DocumentAddress& a, const std::string& local) {
  // The transfer is made as the anonymous user and repeated for as long as GETFTPFILE returns 99;
  // its other results are not checked here.
  while (GETFTPFILE(a.host, "anonymous", ftpAnonymousPassword(), a.path, local) == 99) {
  }
}

// The events-log rows of the image key, in key order, as record numbers.
std::vector<int64_t> imageEvents(const std::string& key) {
  // Record numbers are collected because callers reread each row with getRecordNumber after the
  // EVE buffer has moved on.
  std::vector<int64_t> out;
  EVENTS.clear();
  EVE.XMLIMAGEKEY = key;
  if (EVENTS.setAt(EVE.IMAGEKEY) == 0)
    while (EVENTS.next() == 0 && rt::equalNoCase(EVE.XMLIMAGEKEY.clip(), key)) out.push_back(EVENTS.recordNumber());
  return out;
}

void badAnswer(const std::string& sentLabel, const std::string& sent, const std::string& answer,
               const std::string& what) {
  // A blank answer is replaced on the clipboard by a notice, so the clipboard always gets some
  // text to pass on.
  const std::string a = rt::clip(answer);
  rt::ui::setClipboardText(sentLabel + "\r\n" + sent + "\r\n\r\nCompanies House Response:\r\n" +
                           (a.empty() ? std::string("*** There was NO response from Companies House ***") : a));
  rt::message("There was an invalid response from Companies House after requesting the " + what +
                  ".\r\nThe actual response has been copied to the clipboard.",
              kProblem, rt::Icon::Exclamation, rt::BUTTON_OK);
}

void usePrevious(const std::string& key) {
  // Only the first row with a recorded address is used; an unusable address stops the search
  // rather than moving on to the next row.
  for (int64_t r : imageEvents(key)) {
    if (EVENTS.getRecordNumber(r) != 0 || EVE.XMLDOCUMENTURL.clip().empty()) continue;
    DocumentAddress a;
    if (!splitDocumentAddress(EVE.XMLDOCUMENTURL.clip(), a) || EVE.PDF_FILENAME.clip().empty()) {
      rt::message("The download location recorded for this document cannot be used.", kProblem,
                  rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
    // Unlike a new request, this fetch writes straight into the Reports folder under the name
    // recorded earlier.
    const std::string local = reportsFile(EVE.PDF_FILENAME.view());
    fetch(a, local);
    std::error_code ec;
    // The row is read again after the fetch so that put writes the CRC to that row; a missing file
    // stores 0.
    if (EVENTS.getRecordNumber(r) != 0) return;
    EVE.CRC32 = std::filesystem::is_regular_file(local, ec) ? uint32_t(GETFILECRC(local)) : 0;
    if (EVENTS.put() != 0)
      rt::message("The events log could not be updated: " + EVENTS.errorText(), kProblem, rt::Icon::Exclamation);
    return;
  }
}

void record(const std::string& transactionId, const std::string& docRequestKey, const std::string& address,
            const DocumentAddress& a) {
  // Both the kept name and the temp path where the fetched file is looked for pass through
  // getFtpPdfName.
  const std::string pdfName = getFtpPdfName(a.file);
  const std::string temp = getFtpPdfName(rt::joinPath(GLO::TEMPFOLDER.clip(), a.file));
  const std::string kept = reportsFile(pdfName);
  std::error_code ec;
  bool copied = false;
  if (std::filesystem::is_regular_file(temp, ec)) {
    // The Reports folder is created if needed; a failed copy is reported, but the row is still
    // added, with CRC 0.
    std::filesystem::create_directories(reportsFile(""), ec);
    copied = std::filesystem::copy_file(temp, kept, std::filesystem::copy_options::overwrite_existing, ec);
    if (!copied)
      rt::message("The document image could not be copied to " + kept + ": " + ec.message(), kProblem,
                  rt::Icon::Exclamation);
  }
  EVENTS.clear();
  // The company id is the number atoi reads from COID; text that does not start with a number
  // gives 0.
  EVE.COMPANYID = std::atoi(COID.clip().c_str());
  EVE.DATE = rt::today();
  EVE.TIME = rt::clockNow();
  EVE.DESCRIPTION = rt::cut("Companies House Document Image: " + filedOn(), 200);
  EVE.PDF_FILENAME = pdfName;
  EVE.CRC32 = copied && std::filesystem::is_regular_file(kept, ec) ? uint32_t(GETFILECRC(kept)) : 0;
  EVE.XMLUSERID = SUB.XMLUSERID.clip();
  EVE.XMLTRANSACTIONID = transactionId;
  EVE.XMLIMAGEKEY = SOR.S4.clip();
  EVE.XMLDOCREQUESTKEY = docRequestKey;
  EVE.XMLDOCUMENTURL = address;
  EVE.NOTE = "Companies House Document Image:\r\nDocument: " + filedOn() + "\r\nDescription: " + SOR.S2.clip() +
             "\r\n\r\nXML Gateway User ID: " + SUB.XMLUSERID.clip() + "\r\nXML Gateway Transaction ID: " +
             transactionId + "\r\nXML Gateway Document URL: " + address + "\r\n\r\nXML Gateway Image Key: " +
             SOR.S4.clip() + "\r\nXML Gateway Document Request Key: " + docRequestKey;
  EVE.EVENTID = GETNEXTEVENTID();
  if (EVENTS.add() != 0)
    rt::message("The document image could not be recorded in the events log: " + EVENTS.errorText(), kProblem,
                rt::Icon::Exclamation);
}

void fetchFilingImage(const std::string& infoResult, const std::string& docRequestKey, std::string& response) {
  response.clear();
  std::string result = infoResult;
  // The document itself is requested only when the details step's result reads as 0 by atoi, blank
  // included; otherwise that result is kept and the cleared response is what gets read below.
  if (std::atoi(infoResult.c_str()) == 0) result = RequestDocument(docRequestKey, response);
  // The transaction identifier is read from TEMPSTRING once the request is over, for the events
  // row.
  const std::string transactionId = TEMPSTRING.clip();
  const DocumentEndPoint endPoint = documentEndPointOf(response);
  if (!endPoint.found) {
    badAnswer("Document Request Key:", docRequestKey, response, "document download link");
    return;
  }
  // An address longer than the events log keeps is not used: a cut one would fetch another file later.
  const std::string address = endPoint.address.size() <= kAddressLimit ? endPoint.address : std::string();
  DocumentAddress a;
  // A blank or over-long address, a non-zero result, or an address that splitDocumentAddress
  // rejects stops here, before anything is fetched.
  if (rt::clip(address).empty() || std::atoi(result.c_str()) != 0 || !splitDocumentAddress(address, a)) {
    rt::message("There was a problem obtaining the download location of the requested document.", kProblem,
                rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  fetch(a, rt::joinPath(GLO::TEMPFOLDER.clip(), a.file));
  // The charge has been made: the row is recorded whatever the fetch gave.
  record(transactionId, docRequestKey, address, a);
}

void requestFilingImage(std::string& response) {
  // The charge needs an explicit Yes; No is the default button.
  if (rt::message("Document: " + filedOn() + "|Description: " + SOR.S2.clip() +
                      "||You are about to request the above document image from Companies House.||If you click "
                      "\"YES\" your Companies House XML Gateway account will be charged|by Companies House at the "
                      "prevailing rate for a document image.||Do you wish to download the document?",
                  "Companies House Document Image", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES)
    return;
  response.clear();
  const std::string key = SOR.S4.clip();
  const std::string result = RequestDocumentInfo(key, response);
  const std::string docRequestKey = documentRequestKeyOf(response);
  // A blank key means the details answer was no usable DocumentInfo, so the document itself is
  // never requested.
  if (rt::clip(docRequestKey).empty()) {
    badAnswer("Image Key Sent:", key, response, "\"document request key\"");
    return;
  }
  fetchFilingImage(result, rt::clip(docRequestKey), response);
}

}  // namespace

void DownloadFilingImage(std::string& response) {
  rt::TableUse events(EVENTS), settings(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set(-1) != 0 || SUBSCRIPTION.next() != 0) SUBSCRIPTION.clear();
  if (SUB.USEOWNXMLACCOUNT != 1) {
    if (rt::message("Downloading document images from Companies House needs the practice's own Companies House XML "
                    "Gateway account.||You can apply for one by telephone to Companies House, or with the "
                    "application form that the \"CH Application\" button opens.|The account's details are then "
                    "entered in the practice settings.",
                    "Companies House XML Gateway Account", rt::Icon::Exclamation, "OK|CH Application", 1) == 2) {
      // The second button opens the form address from this environment variable when it is set;
      // otherwise nothing opens.
      const std::string form = filingImageSetting("TESSALON_CH_ACCOUNT_FORM_ADDRESS");
      if (!form.empty()) ShellOpenFile(0, form, 0);
    }
    return;
  }
  const std::string key = SOR.S4.clip();
  if (key.empty()) {
    rt::message("This Companies House Document Image is not available for download from Companies House.",
                "Document Image Not Available", rt::Icon::Exclamation, rt::BUTTON_OK);
    return;
  }
  std::string pdf;
  const int status = filingImageStatus(key, &pdf);
  if (status == 1) {
    int32_t when = 0;
    // The date shown is that of the events row whose file is the one found, or 0 when no row
    // matches.
    for (int64_t r : imageEvents(key))
      if (EVENTS.getRecordNumber(r) == 0 && reportsFile(EVE.PDF_FILENAME.view()) == pdf) {
        when = EVE.DATE;
        break;
      }
    // Yes, the default, opens the kept file without a new request; No makes a new charged request.
    if (rt::message("This Companies House document image has already been downloaded on " + rt::format(when, "@d06") +
                        " and has been found in the events log.||Do you wish to wish to use the previously downloaded "
                        "image and avoid a further charge?",
                    "Companies House Document Image already downloaded", rt::Icon::Information,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) == rt::BUTTON_YES)
      ShellOpenFile(0, pdf, 0);
    else
      requestFilingImage(response);
    return;
  }
  if (status == 2) {
    const std::vector<int64_t> rows = imageEvents(key);
    // The date shown is that of the first row in key order, or 0 when that row cannot be read.
    const int32_t when = !rows.empty() && EVENTS.getRecordNumber(rows.front()) == 0 ? EVE.DATE : 0;
    switch (rt::message("This Companies House document image has already been requested on " +
                            rt::format(when, "@d06") +
                            "|and an entry has been found in the events log, however, the image file has not been "
                            "downloaded|or has been deleted.||Do you want to:||   1. Try to download the previously "
                            "requested document (no further charge)|   2. Submit a new request (a further Companies "
                            "House charge will apply)|   3. Cancel|",
                        "Companies House Document Image", rt::Icon::Exclamation, "Use previous|New request|Cancel",
                        1)) {
      case 1: usePrevious(key); break;
      case 2: requestFilingImage(response); break;
      default: break;
    }
    return;
  }
  // There is no earlier row for this key, so this goes straight to the charged request.
  requestFilingImage(response);
}

namespace {

// Constructed with the program's other statics, so the download is in place without any call from
// the window code.
struct PlugImageDownload {
  PlugImageDownload() { setImageDownload(&DownloadFilingImage); }
} plugImageDownload;

}  // namespace

}  // namespace tq::chdata
