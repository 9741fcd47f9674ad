#pragma once
// ScannedDocument: the form of one row of a company's scanned documents
// (request in GLOBALREQUEST: 1 insert, 2 change, 3 delete, 6 view; the row in
// the thread's DOCUMENT buffer; the company's name in COMP_NAME). Its pages
// are scanned, imported, added to and deleted in working files of the
// temporary folder; "Save" moves the working copy to "pdfscans". A file step
// that fails is told and the record stays unsaved.
namespace tq::scanning {

void ScannedDocument();

}  // namespace tq::scanning
