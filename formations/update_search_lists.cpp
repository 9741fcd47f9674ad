// The catalogue lists of the order form, the favourites and the slots.
#include "dictionary/tables/company_search/es_favourites.h"
#include "dictionary/tables/company_search/srch_category.h"
#include "dictionary/tables/company_search/srch_options.h"
#include "dictionary/tables/company_search/srch_required.h"
#include "dictionary/tables/company_search/srch_type.h"
#include "formations/update_search_state.h"
#include "runtime/core/text.h"
#include "runtime/storage/table.h"

namespace tq::ecorp::search {

namespace {

// Formats an amount to two decimal places. With blankZero set, a zero amount gives an empty cell
// instead of a printed zero. The catalogue lists pass true, while favourites pass false and so
// show zeros.
std::string amount(const rt::Decimal& d, bool blankZero) {
  return blankZero && d.isZero() ? std::string() : d.toString(2);
}

// Rebuilds a whole list control from the rows: a title cell, plus net and VAT cells only when
// prices is true (the options list). replace swaps in the full row set, so no rows survive from an
// earlier filter.
void showCatalogue(rt::ui::ListRows& rows, const std::vector<CatalogueRow>& list, bool prices) {
  std::vector<rt::ui::Row> out;
  for (const CatalogueRow& r : list) {
    rt::ui::Row row;
    row.cells.push_back({r.title});
    if (prices) {
      row.cells.push_back({amount(r.prices.net, true)});
      row.cells.push_back({amount(r.prices.vat, true)});
    }
    out.push_back(std::move(row));
  }
  rows.replace(std::move(out));
}

// Turns a highlighted index into its row id, giving 0 for -1 or any index past the end. refresh
// compares this id with the listed-of values, so an empty parent list filters its child list by id
// 0.
int32_t idAt(const std::vector<CatalogueRow>& list, int index) {
  return index >= 0 && index < int(list.size()) ? list[size_t(index)].id : 0;
}

// Reads the categories of one type through the type-id key, with the wanted id first placed in the
// record buffer. The loop stops at the first record whose type id differs, so only the matching
// run is kept.
void readCategories(SearchForm& f, int32_t typeId) {
  f.categories.clear();
  SRCH_CATEGORY.clear();
  SRCCAT.TYPEID = typeId;
  if (SRCH_CATEGORY.setAt(SRCH_CATEGORY_RECORD::TYPEIDKEY) == rt::kNoError)
    while (SRCH_CATEGORY.next() == rt::kNoError && SRCCAT.TYPEID == typeId)
      f.categories.push_back({SRCCAT.ID, SRCCAT.TITLE.clip(), SRCCAT.DESCRIPTION.str(), {}, {},
                              SRCCAT.DISPLAYORDER.clip()});
  // After each reread the first category is highlighted, or -1 when the type has none. A change of
  // type therefore always resets the category choice.
  f.category = f.categories.empty() ? -1 : 0;
  // Records which type id this list was read for. refresh rereads only when the highlighted type's
  // id no longer matches it.
  f.listedCategoriesOf = typeId;
  showCatalogue(f.categoryRows, f.categories, false);
}

// Follows the same keyed read as readCategories, for the options of one category. It also keeps
// each option's net and VAT price (through pricesIn with ES_CURRENCY) and its view-example field.
void readOptions(SearchForm& f, int32_t categoryId) {
  f.options.clear();
  SRCH_OPTIONS.clear();
  SRCOPT.CATEGORYID = categoryId;
  if (SRCH_OPTIONS.setAt(SRCH_OPTIONS_RECORD::CATEGORYIDKEY) == rt::kNoError)
    while (SRCH_OPTIONS.next() == rt::kNoError && SRCOPT.CATEGORYID == categoryId)
      f.options.push_back({SRCOPT.ID, SRCOPT.TITLE.clip(), SRCOPT.DESCRIPTION.str(),
                           pricesIn(ES_CURRENCY, SRCOPT.PRICENET, SRCOPT.PRICEVAT), SRCOPT.VIEWEXAMPLE.clip(),
                           SRCOPT.DISPLAYORDER.clip()});
  // The option highlight resets to the first row, or to -1 when empty, each time the category
  // changes.
  f.option = f.options.empty() ? -1 : 0;
  f.listedOptionsOf = categoryId;
  showCatalogue(f.optionRows, f.options, true);
}

// The titles of an option, its category and its type.
struct Titles {
  // Ids stay 0 and titles stay empty from the first lookup that fails onward.
  std::string type, category, option;
  int32_t typeId = 0, categoryId = 0;
};

// Climbs from option to category to type by id, and returns early when a get fails. For example, a
// missing category leaves the option title and categoryId filled, but the category title, type
// title and typeId blank.
Titles titlesOf(int32_t optionId) {
  Titles t;
  SRCH_OPTIONS.clear();
  SRCOPT.ID = optionId;
  if (SRCH_OPTIONS.get(SRCH_OPTIONS_RECORD::IDKEY) != rt::kNoError) return t;
  t.option = SRCOPT.TITLE.clip();
  t.categoryId = SRCOPT.CATEGORYID;
  SRCH_CATEGORY.clear();
  SRCCAT.ID = t.categoryId;
  if (SRCH_CATEGORY.get(SRCH_CATEGORY_RECORD::IDKEY) != rt::kNoError) return t;
  t.category = SRCCAT.TITLE.clip();
  t.typeId = SRCCAT.TYPEID;
  SRCH_TYPE.clear();
  SRCTYP.ID = t.typeId;
  if (SRCH_TYPE.get(SRCH_TYPE_RECORD::IDKEY) == rt::kNoError) t.type = SRCTYP.TITLE.clip();
  return t;
}

}  // namespace

// Letter case is ignored by upper-casing both sides, and rfind(c, 0) == 0 is a prefix test. With
// locators {"Alpha","Apple","Beta"}: current 0 and "a" gives 1; current 2 and "a" gives 0 from the
// scan; "z" leaves current as it is.
int stepLocate(const std::vector<std::string>& locators, int current, const std::string& typed) {
  if (typed.empty() || locators.empty()) return current;
  const std::string c = rt::upper(typed);
  auto startsWith = [&](int i) { return rt::upper(locators[size_t(i)]).rfind(c, 0) == 0; };
  if (current >= 0 && current < int(locators.size()) && startsWith(current))
    return current + 1 < int(locators.size()) ? current + 1 : current;
  for (int i = 0; i < int(locators.size()); ++i)
    if (startsWith(i)) return i;
  return current;
}

// Reads every type in title-key order with no filter. Unlike categories and options, it sets no
// listed-of value.
void readTypes(SearchForm& f) {
  f.types.clear();
  SRCH_TYPE.clear();
  if (SRCH_TYPE.set(SRCH_TYPE_RECORD::TITLEKEY) == rt::kNoError)
    while (SRCH_TYPE.next() == rt::kNoError)
      f.types.push_back({SRCTYP.ID, SRCTYP.TITLE.clip(), SRCTYP.DESCRIPTION.str(), {}, {}, SRCTYP.DISPLAYORDER.clip()});
  // The first type is highlighted when any exist. refresh then reads that type's categories.
  f.type = f.types.empty() ? -1 : 0;
  showCatalogue(f.typeRows, f.types, false);
}

// Collects favourites in category-description key order and stores each record number.
// favouriteForm later uses that number to re-fetch the row for editing or deleting.
void readFavourites(SearchForm& f) {
  f.favourites.clear();
  std::vector<FavouriteRow> rows;
  ES_FAVOURITES.clear();
  if (ES_FAVOURITES.set(ES_FAVOURITES_RECORD::CATEGORYDESCRKEY) == rt::kNoError)
    while (ES_FAVOURITES.next() == rt::kNoError)
      rows.push_back({ESF.CATEGORY.clip(), ESF.DESCRIPTION.clip(), ESF.OPTIONID, {}, ES_FAVOURITES.recordNumber()});
  std::vector<rt::ui::Row> shown;
  for (FavouriteRow& r : rows) {
    // Prices are looked up once per favourite after the scan has finished, not while the table is
    // being walked.
    r.prices = optionPrices(r.optionId);
    shown.push_back(rt::ui::Row{{{r.description}, {amount(r.prices.net, false)}, {amount(r.prices.vat, false)}}});
  }
  f.favourites = std::move(rows);
  // Keeps the earlier highlight when it is still in range. For example, highlight 4 with 3 rows
  // becomes 2, and with no rows it becomes -1; the next line turns -1 into 0 once rows exist.
  if (f.favourite >= int(f.favourites.size())) f.favourite = int(f.favourites.size()) - 1;
  if (f.favourite < 0 && !f.favourites.empty()) f.favourite = 0;
  f.favouriteRows.replace(std::move(shown));
}

// Fills the order from one source only. In favourite mode (useFavourites 2) it takes the ids and
// titles of the favourite's option, otherwise it takes the three highlighted catalogue rows.
void takeCurrentRows(SearchForm& f) {
  if (f.useFavourites == 2) {
    const FavouriteRow* fav =
        f.favourite >= 0 && f.favourite < int(f.favourites.size()) ? &f.favourites[size_t(f.favourite)] : nullptr;
    // With no valid favourite highlighted, an empty Titles clears the order's ids and titles to 0
    // and blank.
    Titles t = fav ? titlesOf(fav->optionId) : Titles{};
    f.favType = t.type;
    f.favCategory = t.category;
    f.favOption = t.option;
    f.order.typeId = t.typeId;
    f.order.categoryId = t.categoryId;
    f.order.optionId = fav ? fav->optionId : 0;
    f.order.typeTitle = t.type;
    f.order.categoryTitle = t.category;
    f.order.optionTitle = t.option;
    // Prices are read afresh through optionPrices rather than taken from the stored favourite row.
    f.order.prices = fav ? optionPrices(fav->optionId) : Prices{};
    return;
  }
  auto row = [](const std::vector<CatalogueRow>& list, int i) -> const CatalogueRow* {
    return i >= 0 && i < int(list.size()) ? &list[size_t(i)] : nullptr;
  };
  const CatalogueRow *type = row(f.types, f.type), *category = row(f.categories, f.category),
                     *option = row(f.options, f.option);
  f.typeTitle = type ? type->title : "";
  f.categoryTitle = category ? category->title : "";
  f.optionTitle = option ? option->title : "";
  f.typeDescription = type ? type->description : "";
  f.categoryDescription = category ? category->description : "";
  f.optionDescription = option ? option->description : "";
  f.order.typeId = type ? type->id : 0;
  f.order.categoryId = category ? category->id : 0;
  f.order.optionId = option ? option->id : 0;
  f.order.typeTitle = f.typeTitle;
  f.order.categoryTitle = f.categoryTitle;
  f.order.optionTitle = f.optionTitle;
  f.order.prices = option ? option->prices : Prices{};
}

// Runs the refills top-down, because each list's highlight is the filter of the next list.
// Choosing a new type rereads categories, which moves the category highlight to row 0; that
// changes categoryId, so options are reread too. The slots are laid out last, for the option the
// order now holds.
void refresh(SearchForm& f) {
  const int32_t typeId = idAt(f.types, f.type);
  if (typeId != f.listedCategoriesOf) readCategories(f, typeId);
  const int32_t categoryId = idAt(f.categories, f.category);
  if (categoryId != f.listedOptionsOf) readOptions(f, categoryId);
  takeCurrentRows(f);
  layOutRequirements(f.order.slots, f.order.optionId);
}

}  // namespace tq::ecorp::search
