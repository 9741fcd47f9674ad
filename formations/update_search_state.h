#pragma once
// The working state of the order form, shared by its files.
#include <string>
#include <vector>

#include "formations/search_package.h"
#include "runtime/ui/list_rows.h"

namespace rt::ui {
class Window;
}

namespace tq::ecorp::search {

struct CatalogueRow {
  int32_t id = 0;
  std::string title;
  std::string description;
  Prices prices;            // options
  std::string viewExample;  // options
  std::string locator;      // the field typing in the list looks at
};

struct FavouriteRow {
  std::string category, description;
  int32_t optionId = 0;
  Prices prices;
  int64_t position = 0;
};

// The row a typed character moves a list to: the first whose locator begins
// with it (letter case ignored), or the next one when the highlighted row
// begins with it already; `current` when none does.
int stepLocate(const std::vector<std::string>& locators, int current, const std::string& typed);

struct SearchForm {
  rt::ui::Window* w = nullptr;
  int request = 1;
  int step = 1;
  int useFavourites = 1;  // 1 catalogue, 2 a favourite
  std::vector<CatalogueRow> types, categories, options;
  std::vector<FavouriteRow> favourites;
  int type = -1, category = -1, option = -1, favourite = -1;  // highlighted rows, -1 none
  int32_t listedCategoriesOf = -1, listedOptionsOf = -1;      // the filter values the lists were read for
  rt::ui::ListRows typeRows, categoryRows, optionRows, favouriteRows;
  SearchOrder order;
  std::string summary, compflds;
  std::string typeDescription, categoryDescription, optionDescription;
  std::string typeTitle, categoryTitle, optionTitle;   // from the catalogue lists
  std::string favType, favCategory, favOption;         // from the chosen favourite
  std::string symbol;
  std::string startFolder;
  bool closeAfterSubmit = false;
};

// Lists and slots (update_search_lists.cpp).
void readTypes(SearchForm& f);
void readFavourites(SearchForm& f);
// Refills the lists whose filter value changed and lays out the slots.
void refresh(SearchForm& f);
// The current rows as the order takes them: catalogue or favourite.
void takeCurrentRows(SearchForm& f);

}  // namespace tq::ecorp::search
