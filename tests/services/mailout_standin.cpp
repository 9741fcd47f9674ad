// Stands in for the mail program: writes its arguments and the whole mail drop
// it finds (message record, then one line per attachment) to "mailout.log" in
// the folder named by its first argument, one value per line.
#include <fstream>
#include <string>

#include "dictionary/globals/fil.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "dictionary/tables/layouts/mapi_message.h"

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "", id = argc > 2 ? argv[2] : "";
  std::ofstream log(folder + "mailout.log");
  log << "args " << argc - 1 << "\n" << folder << "\n" << id << "\n";
  FIL::MAPI_MESSAGE = folder + "Email_msg_" + id + ".tps";
  FIL::MAPI_ATTACHMENT = folder + "Email_att_" + id + ".tps";
  if (MAPI_MESSAGE.open() != 0 || MAPI_ATTACHMENT.open() != 0) {
    log << "cannot open the drop\n";
    return 2;
  }
  MAPI_MESSAGE.set();
  if (MAPI_MESSAGE.next() == 0)
    log << MAPMSG.FROM.clip() << "\n" << MAPMSG.TOADDRESS.clip() << "\n" << MAPMSG.SUBJECT.clip() << "\n"
        << MAPMSG.DATE.clip() << "\n" << int(MAPMSG.DONTSHOWMESSAGE) << "\n"
        << MAPMSG.MESSAGETEXT.size() << ":" << MAPMSG.MESSAGETEXT.str() << "\n";
  MAPI_ATTACHMENT.set();
  while (MAPI_ATTACHMENT.next() == 0)
    log << "attachment " << MAPATT.FILENAME.clip() << " | " << MAPATT.PATHNAME.clip() << "\n";
  log << "end\n";
  return 0;
}
