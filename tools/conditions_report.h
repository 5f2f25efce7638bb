#pragma once
// The contract conditions "Condizioni_Contrattuali_NSC.pdf" printed on the back of the
// contract: the sixteen articles of the long-form contract, with blanks where the values of
// each contract go, laid out by the template "condizioni_contrattuali".
#include "common/pdf_writer.h"
#include "common/report.h"
#include "contracts/contract_rtf.h"

inline const PdfInfo kConditionsPdfInfo{QStringLiteral("Condizioni contrattuali"),
                                        QStringLiteral("Noleggio senza conducente"),
                                        QStringLiteral("Movira 4.0"), QStringLiteral("Movira 4.0")};

inline Report ConditionsReport(QString* error = nullptr) {
  Report report = LoadReport(QStringLiteral("condizioni_contrattuali"), error);
  const ReportBand* title = report.findBand(QStringLiteral("Articolo"));
  const ReportBand* text = report.findBand(QStringLiteral("Testo"));
  if (!title || !text) {
    if (error && error->isEmpty()) *error = QStringLiteral("modello delle condizioni incompleto");
    return Report();
  }
  const ReportBand titleBand = *title;
  const ReportBand textBand = *text;
  report.bands.removeIf([](const ReportBand& band) { return band.kind == BandKind::MasterData; });
  const auto blank = [](const char*) { return QStringLiteral("__________"); };
  for (const ContractArticle& article : ContractArticles(blank)) {
    ReportBand t = titleBand;
    t.objects.first().setText(article.title);
    report.bands.append(t);
    ReportBand p = textBand;
    p.objects.first().setText(article.text);
    report.bands.append(p);
  }
  return report;
}
