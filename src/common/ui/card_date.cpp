/*
 * Builds a date text from the day, month and year texts of a window, writes it into a label and
 * checks that the date exists. ComposeCardDate resolves the month first, and a step that fails
 * shows a box, moves the focus to the list concerned and ends the call. ForgetListChoices works
 * apart from this, on the combo boxes alone.
 */
#include "common/ui/card_date.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "common/months.h"
#include "common/text.h"
#include "common/ui/document_output.h"
#include "common/ui/message_box.h"
#include "common/ui/windows.h"

namespace {
const QString kValidDateAdvice =
    QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");

QString TextOf(const QWidget* window, const char* name) {
  return Trim(ComponentText(window, QString::fromUtf8(name)));
}

void FocusOn(QWidget* window, const char* name) {
  if (auto* part = OwnComponent<QWidget>(window, QString::fromUtf8(name)))
    part->setFocus(Qt::OtherFocusReason);
}
}  // namespace

void ForgetListChoices(QWidget* window, std::span<const char* const> lists) {
  for (const char* name : lists) {
    auto* combo = OwnComponent<QComboBox>(window, QString::fromUtf8(name));
    if (!combo) continue;
    // Read before the index is cleared: setCurrentIndex(-1) also empties the text of an editable
    // combo, and the typed text would be lost.
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  }
}

bool ComposeCardDate(QWidget* window, const char* day, const char* month, const char* year,
                     const char* date) {
  const QString number = MonthNumberText(TextOf(window, month));
  if (number.isEmpty()) {
    WarningBox(window,
               QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") +
                   kValidDateAdvice);
    FocusOn(window, month);
    return false;
  }
  const QString text =
      TextOf(window, day) + QLatin1Char('/') + number + QLatin1Char('/') + TextOf(window, year);
  // The label is written before the check, so a date that does not exist still stands in it when
  // the result is false.
  if (auto* label = OwnComponent<QLabel>(window, QString::fromUtf8(date))) label->setText(text);
  // The date is always built and read with "/", whatever the desktop's settings.
  if (!IsValidDate(text)) {
    PlainMessageBox(window, QStringLiteral("Attenzione: la data ") + Trim(text) +
                                QStringLiteral(" non esiste.\n\r\n\r") + kValidDateAdvice);
    FocusOn(window, day);
    return false;
  }
  return true;
}
