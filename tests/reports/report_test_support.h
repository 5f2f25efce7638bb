#pragma once
// What the report tests share: command-line PDF tools, a stand-in of the customer editor with
// the components its card reads, and a fixed clock.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QProcess>
#include <optional>

#include "common/clock.h"
#include "common/report_documents.h"
#include "common/text.h"
#include "common/ui/windows.h"

// Standard output of a tool of poppler-utils; nothing when the tool is not installed.
inline std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted() || !process.waitForFinished(60000)) return std::nullopt;
  return process.readAllStandardOutput();
}

// The customer editor as its card sees it: the designed components, by their names.
class CustomerEditorStandIn : public ModuleWindow {
 public:
  static inline const char* const kEdits[] = {
      "txtCognome",      "txtNome",      "txtDitta",      "txtSesso",      "txtRecapito",
      "txtIndirizzoRes", "txtComuneRes", "txtCapRes",     "txtDataNasc",   "txtComuneNasc",
      "txtTelCasa",      "txtTelUff",    "txtTelCel",     "txtPec",        "txtEmail",
      "txtCodFisc",      "txtCarta",     "txtScadeCarta", "txtPartitaIva", "txtIban",
      "txtTipoPat",      "txtNumPat",    "txtEnteRil",    "txtDataRil",    "txtDataSca",
      "txtConducente",   "txtQuestioni", "txtNote",       "txtCodiceDest"};
  static inline const char* const kCombos[] = {"txtProvRes", "txtProvNasc"};

  CustomerEditorStandIn() : ModuleWindow(QStringLiteral("frmClienti"), QStringLiteral("Clienti")) {
    for (const char* name : kEdits) {
      auto* edit = new QLineEdit(this);
      edit->setObjectName(QString::fromUtf8(name));
    }
    for (const char* name : kCombos) {
      auto* combo = new QComboBox(this);
      combo->setEditable(true);
      combo->setObjectName(QString::fromUtf8(name));
    }
  }

  void set(const char* component, const QString& text) {
    QWidget* w = findChild<QWidget*>(QString::fromUtf8(component));
    ASSERT_NE(w, nullptr) << component;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(text);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setEditText(text);
  }
};

// The clock at 5 March 2024, 09:07:03, for as long as the object lives.
struct FixedClock {
  static inline const QDateTime kNow{QDate(2024, 3, 5), QTime(9, 7, 3)};
  FixedClock() {
    SetClock([] { return kNow; });
  }
  ~FixedClock() { SetClock({}); }
};
inline const QString kTimestamp =
    QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03");

struct CardRow {
  QString label;
  QString value;
};

// An information card made straight from texts, on a portrait page: the title, rows 01 to
// rows.size() (label and value), the time of printing in the footer; the rows beyond keep the
// template's texts.
inline Report RecordCardReport(const QString& title, const QList<CardRow>& rows) {
  Report report = LoadReport(QStringLiteral("scheda_informativa"));
  if (!report.isValid()) return report;
  report.page.orientation = PageOrientation::Portrait;
  report.findObject(QStringLiteral("txtTitolo"))->setText(title);
  for (int i = 0; i < rows.size() && i < kCardRowCount; ++i) {
    const QString number = TwoDigits(i + 1);
    report.findObject(QStringLiteral("titCampo") + number)->setText(rows.at(i).label);
    report.findObject(QStringLiteral("txtCampo") + number)->setText(rows.at(i).value);
  }
  report.findObject(QStringLiteral("txtCalce"))->setText(PrintTimestampText());
  return report;
}
