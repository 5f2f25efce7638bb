#pragma once
// The PDF manual "Guida.pdf": every help topic of the program, its title as a heading and its
// paragraphs below, laid out by the template "guida".
#include "common/pdf_writer.h"
#include "common/report.h"
#include "common/ui/dialogs/help.h"

// The manual's chapters, in the order of the program's parts.
inline constexpr HelpTopic kGuideTopics[] = {
    HelpTopics::Avvio,           HelpTopics::Clienti,
    HelpTopics::ExpClienti,      HelpTopics::Flotta,
    HelpTopics::ExpFlotta,       HelpTopics::Contratti,
    HelpTopics::ExpContratti,    HelpTopics::Prenotazioni,
    HelpTopics::ExpPrenotazioni, HelpTopics::RiepPrenotazioni,
    HelpTopics::Planner,         HelpTopics::TariffarioMagazzino,
    HelpTopics::Tariffario,      HelpTopics::Listino,
    HelpTopics::ExpTariffario,   HelpTopics::Magazzino,
    HelpTopics::ExpMagazzino,    HelpTopics::Multe,
    HelpTopics::ExpMulte,        HelpTopics::Scadenzario,
    HelpTopics::Scadenze,        HelpTopics::ExpScadenzario,
    HelpTopics::PreventiviDdt,   HelpTopics::ExpPreventivi,
    HelpTopics::ExpDdt,
};

inline const PdfInfo kGuidePdfInfo{QStringLiteral("Guida all'utilizzo del software"),
                                   QStringLiteral("Movira 4.0"), QStringLiteral("Quarzolo"),
                                   QStringLiteral("Quarzolo")};

// The template with one heading band per topic and one paragraph band per paragraph.
inline Report GuideReport(QString* error = nullptr) {
  Report report = LoadReport(QStringLiteral("guida"), error);
  const ReportBand* heading = report.findBand(QStringLiteral("Argomento"));
  const ReportBand* paragraph = report.findBand(QStringLiteral("Paragrafo"));
  if (!heading || !paragraph) {
    if (error && error->isEmpty()) *error = QStringLiteral("modello della guida incompleto");
    return Report();
  }
  const ReportBand headingBand = *heading;
  const ReportBand paragraphBand = *paragraph;
  report.bands.removeIf([](const ReportBand& band) { return band.kind == BandKind::MasterData; });
  for (const HelpTopic& topic : kGuideTopics) {
    ReportBand h = headingBand;
    h.objects.first().setText(QString::fromUtf8(topic.title));
    report.bands.append(h);
    for (const QString& text : HelpParagraphs(topic)) {
      ReportBand p = paragraphBand;
      p.objects.first().setText(text);
      report.bands.append(p);
    }
  }
  return report;
}
