#pragma once
// How a reservation shows in the lists and grids of the other windows: its list line (finder,
// contract import) and its grid row (export, summaries).
#include <QString>
#include <vector>

#include "common/list_line.h"
#include "common/ui/export_window.h"
#include "common/ui/result_list_window.h"

// Make and model, plate, customer and phone in fixed columns, then pick-up and return date and
// time: 151 characters with a ten-character return date.
inline std::vector<LineColumn> ReservationListLine() {
  return {ListColumn("Marca Modello", 26),
          ListText("  Targa: "),
          ListColumn("Targa", 12),
          ListText("  "),
          ListColumn("Cliente", 25),
          ListText("  Tel. "),
          ListColumn("Recapito", 15),
          ListText("  Da: "),
          ListColumn("DataRit", 10),
          ListText("  Ore: "),
          ListColumn("OraRit", 5),
          ListText("  A: "),
          ListRest("DataRic"),
          ListText("  Ore: "),
          ListColumn("OraRic", 5)};
}

// The ten criteria of a reservation search (the finder, the contract's reservation import), in
// the order of their Enter ring, down the left column and then down the right one.
inline std::vector<FinderCriterion> ReservationCriteria() {
  using enum CriterionColumn;
  return {
      {"txtDataRit", "Data partenza (gg/mm/aaaa):", "DataRit", nullptr, {1, Left}},
      {"txtDataRic", "Data rientro (gg/mm/aaaa):", "DataRic", nullptr, {2, Left}},
      {"txtVeicolo", "Tipo veicolo:", "Veicolo", nullptr, {3, Left}},
      {"txtMarca", "Marca:", "Marca", nullptr, {4, Left}},
      {"txtModello", "Modello:", "Modello", nullptr, {5, Left}},
      {"txtTarga", "Targa:", "Targa", nullptr, {1, Right}},
      {"txtCliente", "Cognome e nome cliente:", "Cliente", nullptr, {2, Right}},
      {"txtCodFisc", "Codice fiscale:", "CodFisc", nullptr, {3, Right}},
      {"txtSedeRit", "Sede partenza:", "SedeRit", nullptr, {4, Right}},
      {"txtSedeRic", "Sede rientro:", "SedeRic", nullptr, {5, Right}},
  };
}

// The spreadsheet file of the export and of the summaries, and its worksheet.
inline constexpr const char* kReservationSheetFile = "Prenotazioni_Veicoli.xls";
inline constexpr const char* kReservationSheetName = "Prenotazioni Veicoli";

// Grid columns 1 to 18 of a reservation (column 0 is the row number "N."), with the width of
// each in the grid and in the spreadsheet; five of them may be edited before exporting.
std::vector<ExportColumn> ReservationGridRow();

// The pick-up order within the year: month digits of the pick-up date, day, hour, minutes
// ("03070905" for 07/03 at 09:05); an empty part makes the key shorter.
QString ReservationSortKey(const QString& dataRit, const QString& giornoRit, const QString& oreRit,
                           const QString& minutiRit);
