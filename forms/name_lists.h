#pragma once
// The catalogue's types and categories: one list window and one record form
// for each of the two name tables. A renamed name reaches the standard forms
// that carry it; a name in use cannot be deleted.
namespace tq::forms {

void BrowseTypes();
void BrowseCategories();
// Request in GLOBALREQUEST, the record in the table's buffer; response in GLOBALRESPONSE.
void UpdateType();
void UpdateCategory();

}  // namespace tq::forms
