#pragma once
// UpdateForms_User: the record form "User defined Form" of one user-defined
// form (request in GLOBALREQUEST, the row in the FORMS_USER buffer; response
// in GLOBALRESPONSE). A new entry is added when the form opens, so that it
// has its identifier while it is edited, and removed again when it is not
// completed.
namespace tq::forms {

void UpdateForms_User();

}  // namespace tq::forms
