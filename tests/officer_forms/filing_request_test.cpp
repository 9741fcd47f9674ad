// A filing request built directly, with no window and no work file, gives
// the body the e-filing window files for the same officer.
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/presenters.h"
#include "main/filing/filing_request.h"
#include "main/filing/handover.h"
#include "main/filing/submission.h"
#include "main/officer_forms/body_rules.h"
#include "main/officer_forms/efile_window_rules.h"
#include "main/officer_forms/efile_windows.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace {

using namespace tq;
namespace of = tq::officer_forms;

// Checks that a filing request written out field by field gives the same body that the appointment
// window produces for the fixture's director. The window path is run in authority mode, and the
// document passed to the authority hook is captured. Both texts are then compared with each other
// and with the logged body.
class FilingRequestTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    addCompanyWithPresenter();
    // Authority mode makes the window hand its document to the hook and stop there, with no
    // gateway send.
    PRE.USECONSENTRY = 1;
    PRE.ASKFORAUTHORITY = 1;
    ASSERT_EQ(PRESENTERS.put(), 0);
    addDirector();
    handOverDirector();
    // The form stub only needs to write a PDF for the authority request to use.
    registerProcedure("FORM_AP01", [this](const rt::ThreadParameters&) {
      PDF_FILENAME = folder() + "/form.pdf";
      std::ofstream(PDF_FILENAME.str()) << "%PDF-1.4\n%%EOF\n";
    });
  }
  void TearDown() override {
    filing::submissionHooks() = {};
    OfficerFormsTest::TearDown();
  }
  // The document the appointment window hands to the client-authority request.
  std::string windowDocument() {
    std::string document;
    // Only the document argument is kept, and TearDown clears the hook again.
    filing::submissionHooks().requestAuthority = [&](std::string_view, std::string_view, std::string_view,
                                                     std::string_view d, int32_t, uint8_t) { document = d; };
    filing::startWithHandOver(proc::Efile_AP01);
    driver().settle();
    driver().press(driver().window("eFile Officer Appointment"), EFO_EFILE);
    driver().settle();
    return document;
  }
};

// The appointment of the fixture's director as a value, written out in full.
filing::FilingRequest appointment() {
  filing::FilingRequest r;
  // The form, company, presenter and particulars mirror the fixture's records, so any field that
  // differs shows up as a change in the body.
  r.form = of::filedForm(of::Family::Appointment, "AP01");
  r.company.id = 7;
  r.company.number = "1234";
  r.company.name = "Acme Ltd";
  r.company.authenticationCode = "AB12CD";
  r.presenter = {"ACC1", "Presenter 1", "", 1, "Presenter 1", "01234 567890"};
  r.packageReference = "0000";
  filing::OfficerParticulars o;
  o.appointmentType = "0";
  o.appointmentDate = "01/10/2009";
  o.corporate = "0";
  o.title = "Mr";
  o.forenames = "John";
  o.surname = "Smith";
  o.dateOfBirth = "02/03/1960";
  o.nationality = "British";
  o.occupation = "Engineer";
  o.address1 = "2 Low Rd";
  o.town = "York";
  o.country = "United Kingdom";
  o.countryIso = "GB";
  o.serviceAddress1 = "<RegOffAddr>";
  o.padCode1 = "1";
  o.padData1 = "LON";
  o.padCode2 = "3";
  o.padData2 = "123";
  // The three authentication codes and values together make the three entries that the window's
  // checks require.
  o.padCode3 = "9";
  o.padData3 = "JOH";
  r.particulars = o;
  return r;
}

TEST_F(FilingRequestTest, AnAppointmentBuiltDirectlyGivesTheBodyTheWindowFiles) {
  const std::string filed = windowDocument();
  ASSERT_FALSE(filed.empty());
  // The document is kept without its last line break.
  EXPECT_EQ(rt::clip(filing::formBody(appointment(), 0, rt::today())), filed);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  // The log stores the same document that went to the authority request.
  EXPECT_EQ(log[0].body, filed);
}

}  // namespace
