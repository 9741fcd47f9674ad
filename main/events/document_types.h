#pragma once
// The practice's document types of the scanned-documents register:
// BrowseDoctype, the window "Document Types" (one open at a time), and its
// record form UpdateDoctype (by GLOBALREQUEST, on the list's thread).
namespace tq {

void BrowseDoctype();
void UpdateDoctype();

namespace doctypes {

// Control ids of the list and of the form.
enum : int { INTRO = 1, LIST, NEW, OPEN, DELETE, CLOSE, FORM_PROMPT = 101, FORM_NAME, FORM_OK, FORM_CANCEL };

}  // namespace doctypes

}  // namespace tq
