#pragma once
// "Import ecorpation Data via Internet": fetches a formed company's exchange
// files from the formation agent's server, imports the company, removes the
// fetched files from the server and leaves a log row there.
namespace tq::exchange {

enum DownloadControl {
  DL_TEXT1 = 1,
  DL_TEXT2,
  DL_CLIENT_PROMPT,
  DL_CLIENT,
  DL_CODE_PROMPT,
  DL_CODE,
  DL_MESSAGE,
  DL_PROGRESS,
  DL_IMPORT,
  DL_CLOSE,
};

void DownloadFormedCompany();

}  // namespace tq::exchange
