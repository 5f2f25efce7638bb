#pragma once
// The ten criteria by which the warehouse is searched, in the order of their Enter ring, down the
// left column and then down the right one: the article finder and the article import of the
// document rows ask the same.
#include <vector>

#include "common/ui/result_list_window.h"

inline std::vector<FinderCriterion> ArticleCriteria() {
  using enum CriterionColumn;
  return {
      {"txtCodice", "Codice articolo:", "Codice", nullptr, {1, Left}},
      {"txtTipologia", "Tipologia:", "Tipologia", nullptr, {2, Left}},
      {"txtMarca", "Marca:", "Marca", nullptr, {3, Left}},
      {"txtModello", "Modello:", "Modello", nullptr, {4, Left}},
      {"txtDescrizione", "Descrizione:", "Descrizione", nullptr, {5, Left}},
      {"txtAccessori", "Accessori:", "Accessori", nullptr, {1, Right}},
      {"txtFornitore", "Fornitore:", "Fornitore", nullptr, {2, Right}},
      {"txtDocumento", "Estremi documento di acquisto:", "Documento", nullptr, {3, Right}},
      {"txtCollocazione", "Collocazione in magazzino:", "Collocazione", nullptr, {4, Right}},
      {"txtNote", "Note:", "Note", nullptr, {5, Right}},
  };
}
