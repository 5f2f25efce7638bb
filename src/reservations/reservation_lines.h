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
// the order of their Enter ring.
inline std::vector<FinderCriterion> ReservationCriteria() {
  return {
      {"txtDataRit", "Data partenza (gg/mm/aaaa):", "DataRit"},
      {"txtDataRic", "Data rientro (gg/mm/aaaa):", "DataRic"},
      {"txtVeicolo", "Tipo veicolo:", "Veicolo"},
      {"txtMarca", "Marca:", "Marca"},
      {"txtModello", "Modello:", "Modello"},
      {"txtTarga", "Targa:", "Targa"},
      {"txtCliente", "Cognome e nome cliente:", "Cliente"},
      {"txtCodFisc", "Codice fiscale:", "CodFisc"},
      {"txtSedeRit", "Sede partenza:", "SedeRit"},
      {"txtSedeRic", "Sede rientro:", "SedeRic"},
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
