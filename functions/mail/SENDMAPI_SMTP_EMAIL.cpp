#include "functions/mail/SENDMAPI_SMTP_EMAIL.h"

#include <filesystem>
#include <mutex>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/mm.h"
#include "dictionary/queues/attachment_queue.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "dictionary/tables/layouts/mapi_message.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/pdf/stamp.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"

namespace tq {
namespace {

// One drop is written at a time: the file-name globals are process-wide.
std::mutex dropMutex;

}  // namespace

std::string mailDropIdentifier(int32_t date, int32_t time) { return dateStamp(date) + "_" + timeStamp(time); }

void SENDMAPI_SMTP_EMAIL(uint8_t dontShowMessage, uint8_t wait) {
  std::string folder = rt::clip(GLO::TEMPFOLDER.str());
  std::string id;
  {
    std::lock_guard<std::mutex> lock(dropMutex);
    // Two hand-offs within one hundredth of a second would share a name: the
    // second waits for the next clock reading.
    for (;;) {
      id = mailDropIdentifier(rt::today(), rt::clockNow());
      std::error_code ec;
      if (!std::filesystem::exists(ADDSLASH(folder) + "Email_msg_" + id + ".tps", ec)) break;
      rt::yieldThread();
    }
    FIL::MAPI_ATTACHMENT = ADDSLASH(folder) + "Email_att_" + id + ".tps";
    FIL::MAPI_MESSAGE = ADDSLASH(folder) + "Email_msg_" + id + ".tps";
    {
      rt::TableUse message(MAPI_MESSAGE);
      rt::TableUse attachments(MAPI_ATTACHMENT);
      MAPI_MESSAGE.clear();
      MAPMSG.FROM = MM::FROM.str();
      MAPMSG.TOADDRESS = MM::TOADDRESS.str();
      MAPMSG.SUBJECT = MM::SUBJECT.str();
      MAPMSG.DATE = MM::DATE.str();
      MAPMSG.DONTSHOWMESSAGE = dontShowMessage;
      MAPMSG.MESSAGETEXT = rt::cut(MM::MESSAGETEXT.str(), 10000);
      MAPI_MESSAGE.add();
      // The caller owns the queue: read it without moving its buffer.
      for (size_t i = 1; i <= ATTACHMENTQUEUE.records(); ++i) {
        ATTACHMENTQUEUE_RECORD saved = ATTACHMENTQUEUE.buffer();
        ATTACHMENTQUEUE.get(i);
        MAPI_ATTACHMENT.clear();
        MAPATT.PATHNAME = ATTACHMENTQUEUE.PATHNAME.str();
        MAPATT.FILENAME = ATTACHMENTQUEUE.FILENAME.str();
        ATTACHMENTQUEUE.buffer() = saved;
        MAPI_ATTACHMENT.add();
      }
    }
  }
  std::string program = ADDSLASH(GLO::PROGPATH.str()) + "mailout";
  // An argument list: the folder reaches mailout whole, blanks and all.
  int result = rt::shell::run(program, {folder, id}, wait != 0);
  if (result < 0)
    rt::message("Could not run " + program + "|RUNCODE = " + std::to_string(result), "Error", rt::Icon::Exclamation,
                rt::BUTTON_OK);
}

}  // namespace tq
