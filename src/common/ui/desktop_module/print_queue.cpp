/*
 * Sends a finished PDF to a CUPS queue as one job: the job is created, its document started, the
 * bytes written in pieces and the document finished. The first failure is kept in `failure`, which
 * stops the writing and is not replaced by later ones. A job that fails after its creation is
 * cancelled before the reason is handed back.
 */
#include "common/ui/desktop_module/print_queue.h"

#include <cups/cups.h>

#include <algorithm>
#include <vector>

namespace {

// Takes the text of the last CUPS error, so it must be called before another CUPS request replaces
// it.
QString Refusal(const QString& queue) {
  return QStringLiteral("la stampante \"%1\" non ha accettato il lavoro (%2).")
      .arg(queue, QString::fromLocal8Bit(cupsLastErrorString()));
}

}  // namespace

bool SendPdfToPrinter(const QString& printer, const QString& title, const QByteArray& pdf,
                      const QList<JobOption>& options, QString* reason) {
  // The queue takes its own name; an instance only names a set of saved options.
  const QString queue = printer.section(QLatin1Char('/'), 0, 0);
  if (queue.isEmpty()) {
    if (reason) *reason = QStringLiteral("nessuna stampante disponibile.");
    return false;
  }
  // These entries only point into the bytes held by `options`, which must stay unchanged until the
  // job is created.
  std::vector<cups_option_t> list;
  list.reserve(size_t(options.size()));
  for (const JobOption& option : options)
    list.push_back({const_cast<char*>(option.first.constData()),
                    const_cast<char*>(option.second.constData())});
  const QByteArray name = queue.toLocal8Bit();
  const QByteArray jobTitle = title.toLocal8Bit();

  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(),
                                int(list.size()), list.empty() ? nullptr : list.data());
  if (job <= 0) {
    if (reason) *reason = Refusal(queue);
    return false;
  }
  QString failure;
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                        CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
    failure = Refusal(queue);
  // The document goes in pieces, as the connection takes them.
  constexpr qsizetype kPiece = 64 * 1024;
  // A document of 100000 bytes goes as 65536 and then 34464; an earlier failure skips the loop.
  for (qsizetype at = 0; failure.isEmpty() && at < pdf.size(); at += kPiece)
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at,
                             size_t(std::min(kPiece, pdf.size() - at))) != HTTP_STATUS_CONTINUE)
      failure = Refusal(queue);
  // Finishing also closes a document cut short; the queue then drops the job.
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK && failure.isEmpty())
    failure = Refusal(queue);
  if (failure.isEmpty()) return true;
  cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
  if (reason) *reason = failure;
  return false;
}
