/*
 * Builds the four default e-mail bodies about a client's authority to e-file and stores them in
 * global settings. They are the request, the receipt for a valid authority, the reply to a
 * response that was not recognised and the reply to one that no longer applies. The sentence about
 * automatic processing is kept once in kAutomatic, and every line break is a carriage return
 * followed by a line feed.
 */
#include "functions/efiling/SetDefaultAuthorityEmails.h"

#include <cstdlib>
#include <string>

#include "dictionary/globals/glo.h"

namespace tq {

namespace {

std::string readerAddress() {
  const char* v = std::getenv("TESSALON_PDF_READER_URL");
  // An unset or empty environment variable falls back to the built-in download page.
  return v && *v ? v : "https://get.adobe.com/reader/";
}

constexpr const char* kAutomatic =
    "Please note that replies to this email will be processed automatically by computer.";

}  // namespace

void SetDefaultAuthorityEmails() {
  // queries ends in a line break; the request body drops those last two characters before adding
  // its own blank line, while the receipt keeps them.
  const std::string queries =
      std::string(kAutomatic) +
      " If you have any queries, please DO NOT reply to this email, but contact us to discuss.\r\n";
  GLO::DEFAULTAUTHEMAILBODY =
      "We intend to electronically file the information as per the attached form.\r\n\r\nIf you accept the contents "
      "of this form, and authorise us to submit the information to Companies House on your behalf, please REPLY to "
      "this email, and type I AGREE on the FIRST line of your reply, ensuring that the ID# reference in the subject "
      "remains unchanged. You DO NOT need to sign or return the attached form.\r\n\r\n" +
      queries.substr(0, queries.size() - 2) +
      "\r\n\r\nYou may need to download the FREE Adobe Reader to open the attached file. This can be found at " +
      readerAddress() + "\r\n";
  GLO::DEFAULTAUTHACKEMAILBODY =
      "Thank you for giving us authority to electronically file the form described below.\r\n\r\nThis form has now "
      "been processed, and will be submitted to Companies House. No further action is necessary on your "
      "part.\r\n\r\nPlease keep this email as a receipt, should you have any queries.\r\n\r\n" +
      queries;
  GLO::DEFAULTREJECTACKEMAILBODY =
      "We have received an email in response to our request for authority to electronically file the form described "
      "below, however, the response could not be recognised as a valid authority.\r\n\r\nIf you accept the contents "
      "of this form, and authorise us to submit the information to Companies House on your behalf, please reply to "
      "the original email, and type I AGREE on the first line of your reply, ensuring that the ID# reference in the "
      "subject remains unchanged.\r\n\r\nIf, on the other hand, you do not accept the contents of the form, please "
      "contact us to discuss.\r\n\r\n" +
      std::string(kAutomatic) + "\r\n";
  GLO::DEFAULTIGNOREACKEMAILBODY =
      "We have received an email in response to our request for authority to electronically file the form described "
      "below, however, this form can no longer be authorised automatically, either because it has been authorised "
      "already, or because authorisation is no longer applicable.\r\n\r\nIf you intended to authorise this form, but "
      "have not had a receipt email acknowledging this, please contact us as soon as possible to discuss.\r\n\r\n" +
      std::string(kAutomatic) + "\r\n";
}

}  // namespace tq
