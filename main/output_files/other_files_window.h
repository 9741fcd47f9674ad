#pragma once
// otherfiles: the window "Other Files for this Company" for the company in
// the thread's COMPANY buffer (COMP_NAME, COMP_NUMBER, CLIENTREF set); one
// in the process: a second call brings the open one forward.
namespace tq::output_files {

enum OtherFilesControls : int {
  OF_NAME = 1, OF_NUMBER_PROMPT, OF_NUMBER, OF_CLIENT_PROMPT, OF_CLIENT, OF_USER_PROMPT, OF_USER, OF_CHOOSE,
  OF_RESET, OF_TREE, OF_FOLDER_PROMPT, OF_FOLDER, OF_COUNT_PROMPT, OF_COUNT, OF_FILES, OF_OPEN_PROMPT, OF_OPEN_NAME,
  OF_OPEN, OF_CLOSE,
};

void otherfiles();

}  // namespace tq::output_files
