/*
 * Fetches one file by FTP in a modal window driven by its timer. The first tick starts an attempt,
 * and each failed transfer sets retry so a later tick tries again, up to 10 failures. A finished
 * transfer is turned into a PDF, and whether that PDF exists decides between the tick with "View
 * Document" and the cross with "Try to download again". ControlClient keeps the account and host
 * between attempts.
 */
#include "functions/net/GETFTPFILE.h"

#include <filesystem>

#include "functions/net/desktop_services.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

enum : int {
  CLOSE = 1, VIEW_DOCUMENT, CROSS, TICK, WAITING, MESSAGE, TRANSFER_PROGRESS, PERCENT, TECHNICAL_INFO, TRY_AGAIN,
};


// Keeps at most the first n characters; shorter text is kept whole.
std::string cut(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }

// The file exists, its name compared without regard to case.
bool fileExistsNoCase(const std::string& path) {
  std::filesystem::path p(path);
  // A name without a folder is looked for in the current folder.
  std::string folder = p.has_parent_path() ? p.parent_path().string() : rt::currentFolder();
  return rt::findFileNoCase(folder, p.filename().string()).has_value();
}

// The account, host and connection state of the FTP control connection.
struct ControlClient {
  std::string user, password, host;
  bool open = false;
};

}  // namespace

std::string getFtpPdfName(std::string_view localFile) {
  std::string f = rt::clip(localFile);
  // For example, "C:\img\doc.tif" gives "C:\img\doc.pdf"; a name shorter than four characters
  // gives just ".pdf".
  return (f.size() >= 4 ? f.substr(0, f.size() - 4) : std::string()) + ".pdf";
}

std::string ftpAnonymousPassword() {
  return rt::getIni("Downloads", "FTP Anonymous Password", "guest@example.com", "tessalon.ini");
}

int32_t GETFTPFILE(std::string_view serverHost, std::string_view userName, std::string_view password,
                   std::string_view remoteFile, std::string_view localFile) {
  const std::string host = cut(serverHost, 255), user = cut(userName, 255), pass = cut(password, 255);
  const std::string remote(remoteFile);  // whole: a cut path names another file
  std::string local = cut(localFile, 255);

  std::string message = "Waiting for document image";
  std::string pdfFile;
  // counter marks that the first attempt has started; errorCount counts failed transfers against
  // retries.
  int32_t percentageComplete = 0, counter = 0, errorCount = 0, returnCode = 0;
  const int32_t retries = 10;
  bool retry = false;

  Window w("Download File", "GETFTPFILE");
  w.at({0, 0, 260, 90}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).timer(400);
  w.add(Kind::Button, CLOSE, "Close", {204, 70, 50, 14}).flags(CF_CANCEL);
  w.add(Kind::Button, VIEW_DOCUMENT, "View Document", {6, 70, 60, 14}).flags(CF_HIDDEN);
  w.add(Kind::Image, CROSS, "f_docprb.ico", {6, 6, 20, 20}).flags(CF_HIDDEN);
  w.add(Kind::Image, TICK, "F_accept.ico", {6, 6, 20, 20}).flags(CF_HIDDEN);
  w.add(Kind::Image, WAITING, "wait.gif", {6, 6, 20, 20});
  w.add(Kind::String, MESSAGE, "", {32, 8, 220, 10}).use(message);
  // The bar and the percent text read percentageComplete on each display and ignore edits.
  w.add(Kind::Progress, TRANSFER_PROGRESS, "", {32, 24, 180, 10}).range(0, 100).use(
      [&] { return std::to_string(percentageComplete); }, [](const std::string&) {});
  w.add(Kind::String, PERCENT, "", {216, 24, 36, 10}).use(
      [&] { return std::to_string(percentageComplete) + "%"; }, [](const std::string&) {});
  w.add(Kind::Button, TECHNICAL_INFO, "Technical Info", {70, 70, 60, 14});
  w.add(Kind::Button, TRY_AGAIN, "Try to download again", {134, 70, 66, 14})
      .tip("Gets the Remote file and stores in the local file")
      .flags(CF_HIDDEN);
  w.open();

  ControlClient client;
  rt::net::AsyncTransfer transfer;

  auto showFailure = [&] {
    message = "Image file NOT downloaded";
    w.hide(WAITING);
    w.hide(TICK);
    w.hide(VIEW_DOCUMENT);
    w.unhide(CROSS);
    w.unhide(TRY_AGAIN);
  };

  auto attempt = [&] {
    // A change of account drops the connection and picks the credentials: a blank user name logs
    // in as "anonymous" with the password from the ini file.
    if (user != client.user || pass != client.password) {
      client.open = false;
      if (rt::clip(user).empty()) {
        client.user = "anonymous";
        client.password = ftpAnonymousPassword();
      } else {
        client.user = user;
        client.password = pass;
      }
      w.display();
    }
    // Only records the host and marks the client open; the transfer started below makes the
    // connection itself.
    if (host != client.host || !client.open) {
      client.host = host;
      client.open = true;
    }
    // A blank local name saves the file under the remote name as given.
    if (rt::clip(local).empty()) local = remote;
    rt::net::Request rq;
    std::string path = rt::clip(remote);
    rq.url = "ftp://" + rt::clip(client.host) + (path.rfind('/', 0) == 0 ? "" : "/") + path;
    rq.user = rt::clip(client.user);
    rq.password = rt::clip(client.password);
    rq.saveTo = rt::clip(local);
    rq.allowProxy = false;  // the FTP client connects directly
    transfer.start(rq, rt::thisThread(), w.id());
  };

  while (true) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_TIMER:
        if (counter == 0) {
          counter = 1;
          attempt();
        } else if (retry && errorCount < retries) {
          retry = false;
          message += "..";
          attempt();
        }
        break;
      case rt::net::EVENT_NET_PROGRESS: {
        auto p = transfer.progress();
        int64_t expected = p.contentLength > 0 ? p.contentLength : 0;
        int64_t transferred = p.bodyReceived;
        if (transferred > 0) message = "Downloading image file";
        // For example, 250 of 1000 body bytes gives 25; an unknown length leaves the bar at 0.
        percentageComplete = expected > 0 ? static_cast<int32_t>(transferred * 100 / expected) : 0;
        break;
      }
      case rt::net::EVENT_NET_DONE: {
        auto r = transfer.result();
        if (!r || !r->ok) {
          // The connection is marked closed so the next attempt reopens it; the cross and the
          // retry button appear only at the 10th failure.
          client.open = false;
          retry = true;
          ++errorCount;
          if (errorCount >= retries) showFailure();
          break;
        }
        percentageComplete = 100;
        message = "Image downloaded/report log entry created";
        desktop::makePdf(rt::clip(local));
        pdfFile = getFtpPdfName(local);
        // Success is judged by whether the PDF exists, not by the transfer alone, matching how the
        // caller learns whether the document arrived.
        if (fileExistsNoCase(pdfFile)) {
          w.hide(WAITING);
          w.hide(CROSS);
          w.hide(TRY_AGAIN);
          w.unhide(TICK);
          w.unhide(VIEW_DOCUMENT);
        } else {
          showFailure();
        }
        break;
      }
      case rt::EVENT_ACCEPTED:
        if (e.control == VIEW_DOCUMENT) {
          desktop::openWithShell(rt::clip(pdfFile));
        } else if (e.control == TECHNICAL_INFO) {
          std::string url = "ftp://" + rt::clip(host) + rt::clip(remote);
          desktop::copyToClipboard(url);
          rt::message("The URL of the document being downloaded (via FTP) is:|" + url +
                          "||The URL has been copied to the Windows clipboard.",
                      "Technical Info", rt::Icon::Information, rt::BUTTON_OK);
        } else if (e.control == TRY_AGAIN) {
          // 99 tells the caller to call again with the same arguments, which gives a fresh set of
          // 10 attempts.
          returnCode = 99;
          w.close();
        } else if (e.control == CLOSE) {
          w.close();
        }
        break;
      default:
        break;
    }
  }
  // Cancels any transfer still running when the window closes.
  transfer.cancel();
  return returnCode;
}

}  // namespace tq
