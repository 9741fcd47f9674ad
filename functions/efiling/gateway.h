#pragma once
// CommunicateWithCH: posts one complete GovTalk envelope to the Companies House
// XML gateway over HTTPS (the server's certificate checked), while the window
// "Communicating with Companies House" shows the prompt and offers Cancel;
// turns the answer into an outcome code (gateway_answer.h) and writes one line
// of the communications log. With the workstation's "eFilingDebug" switch the
// transcript, its secrets masked, goes to the clipboard.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// Controls of the wait window "Communicating with Companies House".
enum CommunicateWithCH_CONTROL { GATEWAYWAIT_PROMPT = 1, GATEWAYWAIT_PICTURE, GATEWAYWAIT_CANCEL };

int32_t CommunicateWithCH(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                          std::string& answer, std::string& errorText, uint8_t hidden = 0, uint8_t noOkLine = 0);

// Post with the envelope's check first: an envelope whose text was cut off at
// its capacity is never sent; gives 999999 and a log line instead.
int32_t CommunicateWithCH(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                          bool envelopeCutOff, std::string& answer, std::string& errorText, uint8_t hidden = 0,
                          uint8_t noOkLine = 0);

// Post whose answer may be longer than the standard 50,000 characters, up to
// `answerCapacity`. An answer beyond it is never handed on cut: the outcome is
// 999992 (unrecognised response), `answer` holds its first `answerCapacity`
// characters for the details and `errorText` says why.
int32_t CommunicateWithCH(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                          size_t answerCapacity, std::string& answer, std::string& errorText, uint8_t hidden);

// The problem text of the thread's company's registration number (empty when
// it is acceptable), for the form checks before filing.
std::string CheckCoNumberFormat();

namespace efiling {

// The presenter ID that names the sender in transcripts and log lines: the
// thread's presenter's, or in Test mode the test ID + " (Test Presenter ID)".
std::string presenterLabel();

// A form submission (an envelope whose body holds a FormHeader) without a
// PackageReference, or with a blank one: it is never sent. CommunicateWithCH
// refuses it with this text (shown unless hidden) and the outcome 999999.
bool lacksPackageReference(std::string_view envelope);
inline constexpr const char* kNoPackageReferenceText =
    "This form was not sent to Companies House: the e-filing package reference of this workstation is blank.||"
    "Companies House needs the package reference in every form it receives. Please set it up (the "
    "TESSALON_PACKAGE_REF setting) and send the form again from the eFiling Log.";

// The transcript of an exchange up to the submission.
std::string transcriptHead(std::string_view presenter, std::string_view email, std::string_view address,
                           std::string_view envelope);

}  // namespace efiling

}  // namespace tq
