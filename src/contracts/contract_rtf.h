#pragma once
// The long-form contract "Contratto_NSC.rtf": the title, the parties, the vehicle, sixteen
// articles with the contract's values written into them, the signatures and the data-protection
// clause, built from the contract editor's values (each already trimmed).
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "common/rtf_writer.h"

// `value` gives the text of a contract-editor component by its name ("txtCliente").
using ContractValue = std::function<QString(const char* component)>;

// The document's pieces, in order; the document is these pieces one after the other.
QList<QByteArray> ContractRtfPieces(const ContractValue& value);
RtfDocument ContractRtf(const ContractValue& value);

// The sixteen articles as plain text, each value given by `value`: the general conditions
// shipped beside the program print them with blanks where the contract's values go.
struct ContractArticle {
  QString title;  // "Art. 1 - Limiti e modalità di utilizzo del veicolo."
  QString text;
};
QList<ContractArticle> ContractArticles(const ContractValue& value);
