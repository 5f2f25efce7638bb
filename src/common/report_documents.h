#pragma once
// The printed documents that several windows share: the information card of the archive
// editors ("Scheda informativa") and the printout of a result list ("Riepilogo dati").
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/pdf_writer.h"
#include "common/report.h"

inline constexpr int kCardRowCount = 24;

// The card's PDF files carry these in their document information.
inline const PdfInfo kRecordCardPdfInfo{QStringLiteral("Scheda informativa"),
                                        QStringLiteral("Scheda informativa"),
                                        QStringLiteral("Quarzolo"), QStringLiteral("Quarzolo")};

// Height of one line of the list in the printout, in the template's units.
inline constexpr double kListLineHeight = 12.822;

// The list printout: the title, every line of the list in order, the date of printing in the
// footer. The list's band grows with its lines and goes on over as many pages as it needs.
Report ListReport(const QString& title, const QStringList& lines);
