// The article finder, the below-minimum list, the inventory and the export, as the warehouse
// editor opens them, through what every finder, flagged list and export does.
#include <string_view>

#include "rates_warehouse/frm_exp_magazzino.h"
#include "rates_warehouse/frm_sottoscorta.h"
#include "rates_warehouse/frm_trova_magazzino.h"
#include "rates_warehouse/frm_valore_totale.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"
#include "support/flagged_list_suite.h"
#include "warehouse_window.h"

struct ArticleFinderTraits : WarehouseEditorPlace {
  using Finder = TfrmTrovaMagazzino;
  static constexpr const char* kCountText = "Il presente elenco contiene %1 schede.";
  static constexpr const char* kKeyComponent = "txtCodice";
  static constexpr const char* kOtherComponent = "txtDescrizione";
  static QByteArray Record(const char* key, const char* other) {
    return Article({{"Codice", key}, {"Descrizione", other}});
  }
};

// The list's "flag" is the stock at or below the minimum: "Sì" gives such an article.
struct BelowMinimumTraits : WarehouseEditorPlace {
  using List = TfrmSottoscorta;
  static constexpr const char* kCommand = "cmdSottoscorta";
  static constexpr const char* kFlagBox = nullptr;
  static constexpr const char* kKeyComponent = "txtCodice";
  static constexpr const char* kOtherComponent = "txtDescrizione";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    const bool below = flag == std::string_view("Sì");
    return Article({{"Codice", key},
                    {"Descrizione", other},
                    {"Giacenza", below ? "2" : "12"},
                    {"Sottoscorta", "5"}});
  }
};

// The inventory's "flag" is a value that reads as a number.
struct InventoryTraits : WarehouseEditorPlace {
  using List = TfrmValoreTotale;
  static constexpr const char* kCommand = "cmdWeb";
  static constexpr const char* kFlagBox = nullptr;
  static constexpr const char* kKeyComponent = "txtCodice";
  static constexpr const char* kOtherComponent = "txtDescrizione";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    const bool valued = flag == std::string_view("Sì");
    return Article({{"Codice", key}, {"Descrizione", other}, {"Valore", valued ? "12,50" : ""}});
  }
};

struct ArticleExportTraits : WarehouseEditorPlace {
  using Export = TfrmExpMagazzino;
  static constexpr const char* kFile = "Magazzino.xls";
  static constexpr int kKeyColumn = 1;       // "Codice articolo"
  static constexpr int kEditableColumn = 6;  // "Accessori"
  static QByteArray Record(const char* key) {
    return Article({{"Codice", key}, {"Descrizione", "Articolo"}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Warehouse, FinderSuite, ArticleFinderTraits);
using ArticleLists = ::testing::Types<BelowMinimumTraits, InventoryTraits>;
INSTANTIATE_TYPED_TEST_SUITE_P(Warehouse, FlaggedListSuite, ArticleLists);
INSTANTIATE_TYPED_TEST_SUITE_P(Warehouse, ExportSuite, ArticleExportTraits);
