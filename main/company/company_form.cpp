// The company form's working state: the form open on each thread, the
// snapshot of the record and the test whether it has changed.
#include "main/company/company_form.h"

#include "main/company/company_task_panel.h"
#include "runtime/core/text_value.h"

namespace tq::coform {

namespace {
// Each thread holds one form pointer. The form most recently built on a thread becomes its current
// one, and the destructor clears the pointer only while it still points at that form.
thread_local CompanyForm* current = nullptr;

template <class T>
bool same(const T& a, const T& b) {
  // Text fields (those with view()) count as equal when they are identical or equal once both are
  // clipped. All other fields compare with ==.
  if constexpr (requires { a.view(); }) return a.view() == b.view() || (rt::clip(a.view()) == rt::clip(b.view()));
  else return a == b;
}
}  // namespace

CompanyForm::CompanyForm() {
  officers.control = 160;
  shares.control = 170;
  members.control = 180;
  certlog.control = 195;
  mortgages.control = 205;
  debentures.control = 215;
  documents.control = 225;
  officers.sortColumn = 2;
  shares.sortColumn = members.sortColumn = certlog.sortColumn = documents.sortColumn = 1;
  current = this;
}

CompanyForm::~CompanyForm() {
  panel.reset();
  if (current == this) current = nullptr;
}

CompanyForm* currentForm() { return current; }

bool sameRecord(const COMPANY_RECORD& a, const COMPANY_RECORD& b) {
// The field list expands to one test per field, and the first difference ends the comparison.
#define TQ_COFORM_SAME(name, type) \
  if (!same(a.name, b.name)) return false;
  TQ_COMPANY_FIELDS(TQ_COFORM_SAME)
#undef TQ_COFORM_SAME
  return true;
}

void takeSnapshot(CompanyForm& f) { f.snapshot = COM; }

// This compares COM with the copy taken by takeSnapshot. Before any snapshot exists, the copy is
// an empty, value-initialised record.
bool recordChanged(const CompanyForm& f) { return !sameRecord(COM, f.snapshot); }

std::string fullName() {
  std::string longName = rt::clip(COM.CORRESPADDRESS.view());
  // A blank CORRESPADDRESS falls back to the clipped NAME.
  return longName.empty() ? COM.NAME.clip() : longName;
}

}  // namespace tq::coform
