#pragma once
// The desktop's print queues (CUPS). A report goes to a queue as the program's own PDF
// document, whose standard fonts every filter chain keeps as text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// A job option as the queue reads it ("copies", "2").
using JobOption = std::pair<QByteArray, QByteArray>;

// Queues the PDF document on `printer` (a queue, or one of its instances "queue/instance")
// under `title`. False with the reason when the queue does not take the job.
bool SendPdfToPrinter(const QString& printer, const QString& title, const QByteArray& pdf,
                      const QList<JobOption>& options, QString* reason);
