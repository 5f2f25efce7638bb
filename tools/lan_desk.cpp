// Developer tool for the shared-folder stress test (`make lan-test`).
//
//   movira-lan-desk CARTELLA DESK ISTANZA K [LOG]
//     One program instance of a desk: the customer editor in the program folder CARTELLA saves
//     K new cards, each filled in every field with its own id ("D1I2K07" repeated to the
//     field's size), so that a record made of two cards shows. Each card's id, outcome, time
//     and message go to LOG (or standard error); the last line on standard output is
//     "reported-saved=N failed=M busy=B other=O ms-avg=A ms-max=X" (failed: the access error;
//     busy: the archive in use by another desk).
//
//   movira-lan-desk --check ARCHIVIO ATTESE LOG...
//     Reads the customer archive record by record against the cards the logs say were saved
//     and prints "found=... expected=... torn=... reported-saved=... lost=..." and the rest.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <cstdio>

#include "common/program_folder.h"
#include "common/record.h"
#include "common/ui/desktop.h"
#include "common/ui/record_editor.h"
#include "common/ui/windows.h"
#include "customers/customer_record.h"
#include "shell/startup.h"

namespace {

const QString kAppendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio.");

// Message boxes are recorded and answered Yes/OK; nothing is ever shown or handed out.
class RecordingDesktop final : public Desktop {
 public:
  BoxAnswer message(QWidget* asker, BoxKind kind, const QString& text) override {
    messages << text;
    return kind == BoxKind::Confirm ? BoxAnswer::Yes : BoxAnswer::Ok;
  }
  int runModal(QDialog*) override { return 0; }
  void shellOpen(const QString&) override {}
  QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  bool printReport(QWidget*, const PreparedReport&, QString*) override { return false; }
  bool previewReport(QWidget*, const PreparedReport&, QString*) override { return false; }

  QStringList messages;
};

QString CardId(int desk, int instance, int card) {
  return QStringLiteral("D%1I%2K%3").arg(desk).arg(instance).arg(card, 2, 10, QLatin1Char('0'));
}

// What a card with this id holds in a field: the id repeated and cut to the field's size.
QString FieldValue(const QString& id, int capacity) {
  return id.repeated(capacity / int(id.size()) + 1).left(capacity);
}

// The record the editor stores for the card with this id.
QByteArray ExpectedRecord(const QString& id) {
  RecordBuffer record(kCustomerLayout);
  for (int f = 0; f < kCustomerLayout.fieldCount(); ++f) {
    const FieldDef& field = kCustomerLayout.field(f);
    record.setText(f,
                   field.name == "Ricontatta" ? YesNoText(true) : FieldValue(id, field.capacity));
  }
  return record.bytes();
}

// The id a record claims, read from its surname: the text up to where it repeats.
QString ClaimedId(const QByteArray& record) {
  RecordBuffer buffer(kCustomerLayout);
  buffer.bytes() = record;
  const QString surname = buffer.text("Cognome");
  const qsizetype again = surname.indexOf(QLatin1Char('D'), 1);
  return again > 0 ? surname.left(again) : surname;
}

// Fills every field of the customer editor's card with the card's id.
bool FillCard(QWidget* editor, const QString& id) {
  for (int f = 0; f < kCustomerLayout.fieldCount(); ++f) {
    const FieldDef& field = kCustomerLayout.field(f);
    const QString name = QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
    const QString value = FieldValue(id, field.capacity);
    if (auto* edit = editor->findChild<QLineEdit*>(QStringLiteral("txt") + name)) {
      edit->setText(value);
    } else if (auto* combo = editor->findChild<QComboBox*>(QStringLiteral("txt") + name)) {
      combo->setEditText(value);
    } else if (auto* box = editor->findChild<QCheckBox*>(QStringLiteral("chk") + name)) {
      box->setChecked(true);
    } else if (auto* label = editor->findChild<QLabel*>(QStringLiteral("lbl") + name)) {
      label->setText(value);
    } else {
      return false;
    }
  }
  return true;
}

void Click(QWidget* editor, const char* command) {
  QWidget* c = editor->findChild<QWidget*>(QLatin1String(command));
  QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
}

QString OneLine(QString text) {
  return text.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

int RunDesk(const QString& folder, int desk, int instance, int cards, const QString& logPath) {
  QFile logFile;
  const bool toFile = !logPath.isEmpty();
  if (toFile) {
    logFile.setFileName(logPath);
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
      qWarning("impossibile scrivere %s", qPrintable(logPath));
      return 2;
    }
  } else if (!logFile.open(stderr, QIODevice::WriteOnly | QIODevice::Text)) {
    return 2;
  }
  QTextStream log(&logFile);

  RecordingDesktop desktop;
  SetDesktop(&desktop);
  SetProgramFolder(folder);
  CreateWindowSet();
  QWidget* editor = FindModuleWindow(QStringLiteral("frmClienti"));
  // The offscreen screen is smaller than the editor: room for every command to be clicked.
  editor->setWindowState(Qt::WindowNoState);
  editor->resize(1280, 800);
  editor->show();
  QApplication::setActiveWindow(editor);
  QApplication::processEvents();

  int saved = 0, failed = 0, busy = 0, other = 0;
  double totalMs = 0, maxMs = 0;
  for (int k = 1; k <= cards; ++k) {
    const QString id = CardId(desk, instance, k);
    Click(editor, "cmdNuovo");
    desktop.messages.clear();
    if (!FillCard(editor, id)) {
      qWarning("campo della scheda non trovato");
      return 2;
    }
    QElapsedTimer timer;
    timer.start();
    Click(editor, "cmdSalva");
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    totalMs += ms;
    maxMs = std::max(maxMs, ms);
    const QString said = desktop.messages.join(QStringLiteral(" | "));
    const char* outcome = "other";
    if (desktop.messages == QStringList{kAppendNotice}) {
      outcome = "saved";
      ++saved;
    } else if (desktop.messages == QStringList{ArchiveAccessError}) {
      outcome = "failed";
      ++failed;
    } else if (desktop.messages == QStringList{ArchiveBusyError}) {
      outcome = "busy";
      ++busy;
    } else {
      ++other;
    }
    log << id << '\t' << outcome << '\t' << QString::number(ms, 'f', 2) << '\t' << OneLine(said)
        << '\n';
    log.flush();
  }
  editor->hide();
  DestroyWindowSet();
  SetDesktop(nullptr);
  std::printf("reported-saved=%d failed=%d busy=%d other=%d ms-avg=%.2f ms-max=%.2f\n", saved,
              failed, busy, other, cards > 0 ? totalMs / cards : 0.0, maxMs);
  return 0;
}

int Check(const QString& archivePath, int expected, const QStringList& logs) {
  // Ids that an instance was told were saved, and those it was told were not.
  QSet<QString> reported, refused;
  for (const QString& path : logs) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      qWarning("registro illeggibile: %s", qPrintable(path));
      return 2;
    }
    while (!file.atEnd()) {
      const QList<QByteArray> parts = file.readLine().split('\t');
      if (parts.size() < 2) continue;
      (parts[1] == "saved" ? reported : refused) << QString::fromLatin1(parts[0]);
    }
  }
  // No archive holds no record: where every save was held off, none was made.
  QFile archive(archivePath);
  if (archive.exists() && !archive.open(QIODevice::ReadOnly)) {
    qWarning("archivio illeggibile: %s", qPrintable(archivePath));
    return 2;
  }
  const QByteArray bytes = archive.isOpen() ? archive.readAll() : QByteArray();
  const int size = kCustomerLayout.size();
  QHash<QString, int> found;
  int torn = 0, duplicate = 0, notReported = 0;
  for (qsizetype at = 0; at + size <= bytes.size(); at += size) {
    const QByteArray record = bytes.mid(at, size);
    const QString id = ClaimedId(record);
    if (record != ExpectedRecord(id)) {
      ++torn;
      std::printf("torn record %lld (claims %s)\n", at / size, qPrintable(id));
      continue;
    }
    if (found.contains(id)) ++duplicate;
    found[id] += 1;
    if (!reported.contains(id)) ++notReported;
  }
  int lost = 0;
  for (const QString& id : reported) {
    if (!found.contains(id)) {
      ++lost;
      std::printf("lost %s\n", qPrintable(id));
    }
  }
  std::printf(
      "found=%lld expected=%d torn=%d reported-saved=%lld lost=%d reported-failed=%lld "
      "duplicate=%d found-not-reported=%d tail-bytes=%lld\n",
      qlonglong(found.size()), expected, torn, qlonglong(reported.size()), lost,
      qlonglong(refused.size()), duplicate, notReported, qlonglong(bytes.size() % size));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() >= 3 && args[0] == QLatin1String("--check"))
    return Check(args[1], args[2].toInt(), args.mid(3));
  if (args.size() < 4 || args.size() > 5) {
    qWarning(
        "uso: movira-lan-desk CARTELLA DESK ISTANZA K [LOG]\n"
        "     movira-lan-desk --check ARCHIVIO ATTESE LOG...");
    return 2;
  }
  PrepareApplication(app);
  return RunDesk(args[0], args[1].toInt(), args[2].toInt(), args[3].toInt(), args.value(4));
}
