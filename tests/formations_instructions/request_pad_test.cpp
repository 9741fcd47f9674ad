// The request for personal authentication data: the letter and subject, and
// the window handing the message to mailout.
#include <gtest/gtest.h>

#include "formations/instructions/request_pad.h"
#include "instructions_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

using tq::ef::PadRequest;

namespace {

// The attention line of the letter upper-cases the name and drops its trailing spaces ("ann smith
// " becomes "ANN SMITH"). The subject keeps the name's case and drops only the trailing spaces.
// Both add LIMITED after the company name and put the reference in brackets. Lines are separated
// by CRLF, and the letter ends with the firm's name and no line break.
TEST(RequestPad, TheLetterAndSubject) {
  PadRequest r{"ann smith  ", "Director and Company Secretary", "Acme Widgets", "Job 7", "Smith, Jones & Co"};
  EXPECT_EQ(tq::ef::padRequestText(r),
            "\r\nFOR THE ATTENTION OF ANN SMITH\r\n\r\n"
            "Re: Incorporation of Acme Widgets LIMITED (Our ref. Job 7)\r\n\r\n"
            "We are in the process of incorporating your new company and in order that we may file the new directors "
            "and secretary information at Companies House, electronically, please would you provide the following as "
            "evidence of your consent to act as a Director and Company Secretary.\r\n\r\n"
            "Please provide THREE of the following items of personal information:\r\n\r\n"
            "The first 3 letters of the name of the town in which you were born\r\n"
            "The last 3 digits of your telephone number\r\n"
            "The last 3 characters of your National Insurance Number\r\n"
            "The last 3 digits of your Passport Number\r\n"
            "The first 3 letters of your mother's maiden name\r\n"
            "The first 3 letters of your eye colour\r\n"
            "The first 3 letters of your father's first forename\r\n\r\n"
            "Your prompt response would be appreciated in order to avoid delay in incorporating the company.\r\n\r\n"
            "Smith, Jones & Co");
  EXPECT_EQ(tq::ef::padRequestSubject(r),
            "Request for Personal Authentication Data re: ann smith, Acme Widgets LIMITED (Our ref. Job 7)");
  // A reference of spaces only counts as no reference, so both the letter and the subject lose the
  // whole "(Our ref. ...)" bracket.
  r.ourRef = "  ";
  EXPECT_EQ(tq::ef::padRequestText(r).find("(Our ref."), std::string::npos);
  EXPECT_EQ(tq::ef::padRequestSubject(r), "Request for Personal Authentication Data re: ann smith, Acme Widgets LIMITED");
}

class RequestPadWindow : public InstructionTest {};

// RequestPAD runs on its own thread so the driver can settle the window, type the recipient and
// press Send. waitThread then shows that RequestPAD returned after the message was handed off.
TEST_F(RequestPadWindow, SendHandsTheMessageOff) {
  rt::ui::TestDriver d;
  const int t = rt::start([](const rt::ThreadParameters&) {
    // The reference is empty here, so the window is opened with no "(Our ref." part.
    tq::ef::RequestPAD({"Ann Smith", "Director", "Acme Widgets", "", "Smith, Jones & Co"});
  });
  d.settle();
  const int w = d.window("Send Email Request for Personal Authentication Data");
  d.type(w, tq::ef::RP_TO, "ann@example.test");
  d.press(w, tq::ef::RP_SEND);
  ASSERT_TRUE(rt::waitThread(t));
  // Pressing Send leads to exactly one recorded mailout run.
  EXPECT_EQ(mailoutRuns(1).size(), 1u);
}

}  // namespace
