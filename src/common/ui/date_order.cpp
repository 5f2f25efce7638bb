/*
 * Checks that a period's end is not before its start, and shows a box naming both dates when it
 * is.
 */
#include "common/ui/date_order.h"

#include "common/text.h"
#include "common/ui/message_box.h"

bool DatesInOrder(QWidget* asker, const QString& start, const QString& end,
                  const DateOrderWords& words) {
  // Equal dates pass, so a period of a single day is accepted.
  if (ReadDate(start) <= ReadDate(end)) return true;
  PlainMessageBox(asker,
                  QStringLiteral("Attenzione: la data di %1 (%2) non può essere anteriore a quella "
                                 "di %3 (%4).\n\r\n\r%5 è necessario indicare un intervallo di "
                                 "tempo valido.")
                      .arg(QString::fromUtf8(words.end), Trim(end), QString::fromUtf8(words.start),
                           Trim(start), QString::fromUtf8(words.purpose)));
  return false;
}
