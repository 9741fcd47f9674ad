#pragma once
// The controls of the main window "Data Exchange".
namespace rt::ui {
class Window;
}

namespace tq::exchange {

enum DataExchangeControl {
  DX_MENU_FILE = 1,
  DX_MENU_EXIT,
  DX_MENU_IMPORTEXPORT,
  DX_MENU_IMPORT_INTERNET,
  DX_MENU_IMPORT_DISK,
  DX_MENU_EXPORT_DISK,
  DX_MENU_HELP,
  DX_MENU_ABOUT,
  DX_SHEET,
  DX_TAB,
  DX_IMPORT_PROMPT,
  DX_IMPORT,
  DX_EXPORT,
  DX_EXPORT_PROMPT,
  DX_IMPORT_INTERNET,
  DX_IMPORT_INTERNET_PROMPT,
  DX_EXIT,
};

void declareDataExchange(rt::ui::Window& w);

}  // namespace tq::exchange
