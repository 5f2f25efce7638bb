#pragma once
// The ten criteria by which the warehouse is searched, in the order of their Enter ring: the
// article finder and the article import of the document rows ask the same.
#include <vector>

#include "common/ui/result_list_window.h"

inline std::vector<FinderCriterion> ArticleCriteria() {
  return {
      {"txtCodice", "Codice articolo:", "Codice"},
      {"txtTipologia", "Tipologia:", "Tipologia"},
      {"txtMarca", "Marca:", "Marca"},
      {"txtModello", "Modello:", "Modello"},
      {"txtDescrizione", "Descrizione:", "Descrizione"},
      {"txtAccessori", "Accessori:", "Accessori"},
      {"txtFornitore", "Fornitore:", "Fornitore"},
      {"txtDocumento", "Estremi documento di acquisto:", "Documento"},
      {"txtCollocazione", "Collocazione in magazzino:", "Collocazione"},
      {"txtNote", "Note:", "Note"},
  };
}
