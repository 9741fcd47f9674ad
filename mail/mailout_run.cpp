#include "mail/mailout_run.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/globals/fil.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "dictionary/tables/layouts/mapi_message.h"
#include "mail/desktop_mail.h"
#include "mail/mail_settings.h"
#include "mail/mailout_rules.h"
#include "mail/send_window.h"
#include "mail/to_address_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/guid.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::mail {

namespace fs = std::filesystem;

namespace {

struct Attachment {
  std::string path, name, copy;  // the file, its plain name, the copy sent under that name
};

struct Run {
  std::string folder, id, messageFile, attachmentFile;
  MailSettings settings;
  bool smtp = false;
  bool dontShow = false;
  std::string from, to, subject, text;
  std::vector<Attachment> attachments;
  std::string copies;  // the private folder of the copies; blank when none was made
};

void refuse(const std::string& text) { rt::message(text, "Error", rt::Icon::Exclamation); }

bool isLogSwitch(const std::string& a) {
  for (auto s : {"/netnolog", "/nettalklog", "/nettalklogerrors", "/neterrors", "/netall"})
    if (rt::equalNoCase(a, s)) return true;
  return false;
}

// The folder and identifier of the command line; the log switches may stand anywhere.
void readArguments(Run& r) {
  std::vector<std::string> plain;
  for (size_t i = 1; i < rt::commandArgumentCount(); ++i)
    if (!isLogSwitch(rt::commandArgument(i))) plain.push_back(rt::commandArgument(i));
  r.folder = plain.size() > 0 ? rt::clip(plain[0]) : "";
  r.id = plain.size() > 1 ? rt::clip(plain[1]) : "";
}

// Opens the hand-off; false (after the refusal) when it cannot be read.
bool openHandOff(Run& r) {
  if (r.folder.empty() || r.id.empty() || !validIdentifier(r.id)) return refuse(kNoLocation), false;
  r.messageFile = messageFileName(r.folder, r.id);
  r.attachmentFile = attachmentFileName(r.folder, r.id);
  std::error_code ec;
  if (!fs::is_regular_file(r.messageFile, ec) || r.attachmentFile.size() > 254)
    return refuse(missingFileMessage(r.messageFile)), false;
  FIL::MAPI_MESSAGE = r.messageFile;
  FIL::MAPI_ATTACHMENT = r.attachmentFile;
  if (MAPI_MESSAGE.open() != 0)
    return refuse(unreadableMessage(r.messageFile, MAPI_MESSAGE.errorCode(), MAPI_MESSAGE.errorText())), false;
  MAPI_MESSAGE.set();
  if (MAPI_MESSAGE.next() != 0) {
    refuse(unreadableMessage(r.messageFile, MAPI_MESSAGE.errorCode(), MAPI_MESSAGE.errorText()));
    MAPI_MESSAGE.close();
    return false;
  }
  r.from = MAPMSG.FROM.clip();
  r.to = MAPMSG.TOADDRESS.clip();
  r.subject = MAPMSG.SUBJECT.clip();
  r.text = rt::clip(MAPMSG.MESSAGETEXT.str());
  r.dontShow = MAPMSG.DONTSHOWMESSAGE == 1;
  MAPI_MESSAGE.close();
  return true;
}

// The attachment rows in file order; a missing attachment file means none.
void readAttachments(Run& r) {
  std::error_code ec;
  if (!fs::is_regular_file(r.attachmentFile, ec) || MAPI_ATTACHMENT.open() != 0) return;
  MAPI_ATTACHMENT.set();
  while (MAPI_ATTACHMENT.next() == 0) {
    Attachment a;
    a.path = MAPATT.PATHNAME.clip();
    a.name = plainAttachmentName(MAPATT.FILENAME.clip(), a.path);
    r.attachments.push_back(a);
  }
  MAPI_ATTACHMENT.close();
}

// Under SMTP each file is copied under its plain name into a new folder of
// this run's own (one sub-folder per file, so equal names do not meet); when
// a copy fails the file itself is handed on, so the transport's report names
// the file the user knows.
void copyAttachments(Run& r) {
  if (r.attachments.empty()) return;
  for (int tries = 0; tries < 5 && r.copies.empty(); ++tries) {
    std::string guid = rt::createGuid();
    std::string name = "mailout_";
    for (char c : guid)
      if (std::isxdigit(static_cast<unsigned char>(c))) name += c;
    std::error_code ec;
    const std::string folder = (fs::path(r.folder) / name).string();
    if (fs::create_directory(folder, ec)) {
      fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
      r.copies = folder;
    }
  }
  for (size_t i = 0; i < r.attachments.size(); ++i) {
    Attachment& a = r.attachments[i];
    a.copy = a.path;  // without a folder of its own the file goes under its own name
    if (r.copies.empty()) continue;
    std::error_code ec;
    const fs::path own = fs::path(r.copies) / std::to_string(i + 1);
    fs::create_directory(own, ec);
    a.copy = (own / a.name).string();
    if (!fs::copy_file(a.path, a.copy, fs::copy_options::overwrite_existing, ec) || ec) a.copy = a.path;
  }
}

void sendBySmtp(Run& r) {
  const MailSettings& s = r.settings;
  SmtpSend p{s.username, s.password, s.server, s.port, senderLine(s.fromName, s.fromEmail), r.to, s.bcc,
             r.subject, r.text, {}, s.ssl, s.replyTo};
  for (auto& a : r.attachments) p.attachments.push_back(a.copy);
  if (EF_MAILOUT(p) == 1 && !r.dontShow)
    rt::message(sentMessage(r.to, s.bcc, r.subject), "Email Sent", rt::Icon::Information);
}

void sendByMapi(Run& r) {
  if (!r.dontShow)
    rt::message("An email will be placed in your email \"Outbox\".||Please check and, if necessary, connect to|the "
                "internet and \"Send\" the message.",
                "Message sent to Outbox", rt::Icon::Exclamation);
  DesktopMail m{r.to, r.subject, r.text, {}};
  for (auto& a : r.attachments) m.attachments.push_back(a.path);
  sendByDesktop(m);
}

// Deletes the two hand-off files and what this run copied; the attached files stay.
void cleanUp(const Run& r) {
  std::error_code ec;
  fs::remove(r.messageFile, ec);
  fs::remove(r.attachmentFile, ec);
  if (!r.copies.empty()) fs::remove_all(r.copies, ec);
}

}  // namespace

int MAIN() {
  Run r;
  readArguments(r);
  if (!openHandOff(r)) return 1;
  r.settings = readMailSettings();
  r.smtp = rt::equalNoCase(rt::clip(r.settings.method), "SMTP");
  if (r.smtp && r.to.empty()) {
    r.to = GETTOADDRESS();
    if (r.to.empty()) return 1;  // the hand-off stays
  }
  readAttachments(r);
  if (r.smtp) {
    copyAttachments(r);
    sendBySmtp(r);
  } else {
    sendByMapi(r);
  }
  cleanUp(r);
  return 0;
}

}  // namespace tq::mail
