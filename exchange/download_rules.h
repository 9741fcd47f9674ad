#pragma once
// What the download of a formed company decides without its window: the
// server folder of a client reference and download code, the files fetched
// and deleted, the download log row and its name on the server, the FTP
// account from the settings, and the texts of its messages.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/net/ftp.h"

namespace tq::exchange {

struct RemoteFolder {
  std::string folderName;  // the client reference, or "TEST"
  std::string code;        // the download code, or its part after "TEST", upper case
  std::string path;        // "/<FOLDER>/<CODE>/"
  bool test = false;
};

// False when the reference or the code is not letters and digits only (they
// name the server folder whose files are deleted).
bool remoteFolder(const std::string& clientReference, const std::string& downloadCode, RemoteFolder& out);

struct DownloadFile {
  const char* server;  // "COMPANY.EXP"
  const char* local;   // relative to the work folder: "company.exp", "docs/Articles.pdf"
  const char* status;  // "Downloading Company File ..."
};
// In the order they are fetched.
const std::vector<DownloadFile>& downloadFiles();
// In the order they are deleted from the server after the import.
const std::vector<const char*>& deletedFiles();

struct DownloadLog {
  std::string date, time, version, registrationName, userName, clientRef, jobNumber;
};
// The one line of the log (quoted values, CR LF).
std::string downloadLogLine(const DownloadLog& log);
// Reads the first line; false when it is not one.
bool readDownloadLog(const std::string& content, DownloadLog& log);
// "<FOLDER>_<CODE>_<yyyymmdd>_<hhmmss>.CSV".
std::string logCopyName(const RemoteFolder& r, int32_t date, int32_t time);

// "are no longer available." with the first download's date, time and user.
std::string noLongerAvailable(const RemoteFolder& r, const DownloadLog& log);

// The formation agent's server: TESSALON_FORMATION_FTP_HOST, _USER (default
// "quellonecorp") and _PASSWORD (no default), and _PLAIN_LOGIN ("1": a server
// that refuses TLS is logged in to without it; default: never); false with
// `problem` when the host or the password is not set.
bool formationServer(rt::net::FtpAccount& account, std::string& problem);

}  // namespace tq::exchange
