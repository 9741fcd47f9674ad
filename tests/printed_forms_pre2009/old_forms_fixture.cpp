/*
 * Extends the printed-forms fixture with the presenter explanation text, a program version and the
 * select-form window's running flag set to 1. It replaces the margins hook and the form 190 window
 * hook with lambdas that count each call and write the test's chosen answers into the globals that
 * the forms read after the prompt. CANCELFLAG becomes "Y" when marginsCancel is set and "N"
 * otherwise. lastText reads back the last PDF handed to the print options.
 */
#include "old_forms_fixture.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "reports/forms2009/form_run.h"

void OldFormsTest::SetUp() {
  FormsTest::SetUp();
  tq::CHPRESENTER = "You do not have to give any contact information in the box opposite, but if you do, it will help "
                    "Companies House to contact you if there is a query on the form.";
  GLO::VERSION = "tessalon 9.1";
  GLO::STATFORMTHREADRUNNING = 1;
  auto& h = tq::forms2009::hooks();
  h.margins = [this] {
    ++marginsAsked;
    tq::PRESENTER_FLAG = promptPresenterFlag;
    tq::CANCELFLAG = marginsCancel ? "Y" : "N";
  };
  h.f190Window = [this](const std::string& title) {
    ++f190Asked;
    f190Title = title;
    tq::PRESENTER_FLAG = promptPresenterFlag;
    tq::SINGLEFLAG = singleFlag;
    tq::DUPLICATEFLAG = duplicateFlag;
    tq::TEMPTEXT = debentures;
    tq::CANCELFLAG = marginsCancel ? "Y" : "N";
  };
}

// Returns an empty string when no PDF has been handed yet, so tests can search it without checking
// the size first.
std::string OldFormsTest::lastText() const { return handed.empty() ? std::string() : pdfText(handed.back().pdf); }
