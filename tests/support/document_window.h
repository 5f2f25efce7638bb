#pragma once
// A document editor (quotes, transport documents) as its sub-menu opens it on the year 2026,
// in a fresh program folder, with the clock held on 5 March 2026 at `time`; helpers to fill the
// rows and read the totals.
#include <QDateTime>

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/ui/record_editor.h"
#include "support/archive_records.h"
#include "support/editor_window.h"

class DocumentWindowTest : public EditorWindowTest {
 protected:
  DocumentWindowTest(const char* windowName, const char* archiveName, int recordSize, QTime time)
      : EditorWindowTest(windowName, archiveName, recordSize), time_(time) {}

  void SetUp() override {
    SetClock([time = time_] { return QDateTime(QDate(2026, 3, 5), time); });
    EditorWindowTest::SetUp();
    set("lblFile", archivePath());
    desktop.messages.clear();
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    SetClock({});
  }

  static QString Row(const char* prefix, int row) {
    return QString::fromUtf8(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
  }
  // Fills a row by code, as an import or a loaded document does.
  void setRow(int row, const QString& quantity, const QString& price,
              const QString& discount = QString()) {
    set(Row("txtQuant", row), quantity);
    set(Row("txtPrezzo", row), price);
    set(Row("txtPercSconto", row), discount);
  }
  QStringList totals() {
    return {text("txtTotImponibile"), text("txtTotImposta"), text("txtTotIva"),
            text("txtTotEsente"), text("txtTotFattura")};
  }

 private:
  QTime time_;
};

// A document editor (quotes, transport documents) through the shared editor suite: its year's
// file named in `lblFile` as its sub-menu names it, and the three fields a save needs.
template <const char* Window, const char* Archive, int RecordSize>
struct DocumentEditorTraits {
  static constexpr const char* kWindow = Window;
  static constexpr const char* kArchive = Archive;
  static constexpr int kRecordSize = RecordSize;
  static constexpr const char* kKeyField = "txtCliente";
  static constexpr bool kDuplicates = false;
  static AccessErrorBoxes Boxes() { return {.first = BoxKind::Warning, .save = BoxKind::Warning}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
  }
  template <class Driver>
  static void Open(const Driver& card) {
    card.set("lblFile", ProgramFile(QString::fromUtf8(Archive)));
  }
  template <class Driver>
  static void Fill(const Driver& card, const QString& key) {
    card.set("txtCliente", key);
    card.set("txtNumFatt", "7");
    card.set("txtData", "05/03/2026");
  }
  // A row description on the second page.
  static constexpr const char* kEuroField = "txtDesc07";
  template <class Driver>
  static void ShowEuroField(const Driver& card) {
    card.click("imgAvanti_A");
  }
};

// The same editor through the numbering suite: its number in txtNumFatt, its start in the
// section `Section` of the settings.
template <class Editor, const RecordLayout* Layout, const char* Section>
struct DocumentNumberingTraits : Editor {
  static constexpr const char* kNumberField = "txtNumFatt";
  static constexpr const char* kNumberingSection = Section;
  static QByteArray Document(const char* number) {
    return RecordOf(*Layout,
                    {{"NumFatt", number}, {"Data", "05/03/2026"}, {"Cliente", "ALTRA POSTAZIONE"}});
  }
  static QString StoredNumber(const QByteArray& record) {
    RecordBuffer buffer(*Layout);
    buffer.bytes() = record;
    return buffer.text("NumFatt");
  }
};

// A document editor on the year 2026, as the shared list and export suites open it.
template <const char* Window, const char* Archive, int RecordSize>
struct DocumentEditorPlace {
  static constexpr const char* kEditor = Window;
  static constexpr const char* kArchive = Archive;
  static constexpr int kRecordSize = RecordSize;
  static constexpr const char* kYear = nullptr;
  template <class Driver>
  static void Open(const Driver& card) {
    DocumentEditorTraits<Window, Archive, RecordSize>::Open(card);
  }
  static QDateTime Now() { return QDateTime(QDate(2026, 3, 5), QTime(9, 30)); }
};

// A document a save accepts, for `customer`, with its notes and its flag.
inline QByteArray DocumentOf(const RecordLayout& layout, const char* customer,
                             const char* notes = "", const char* flag = "No") {
  return RecordOf(layout, {{"NumFatt", "7"},
                           {"Data", "05/03/2026"},
                           {"Cliente", customer},
                           {"Note", notes},
                           {"Saldata", flag}});
}

// A document editor's finder, flagged list and export through the shared suites: the customer
// stands in their lines and grid, the notes stand in no line.
template <class Place, const RecordLayout* Layout, class W>
struct DocumentFinderTraits : Place {
  using Finder = W;
  static constexpr const char* kCountText = "Il presente elenco contiene %1 schede.";
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other) {
    return DocumentOf(*Layout, key, other);
  }
};
template <class Place, const RecordLayout* Layout, class W, const char* FlagValue>
struct DocumentListTraits : Place {
  using List = W;
  static constexpr const char* kCommand = "cmdSospese";
  static constexpr const char* kFlagBox = "chkSaldata";
  static constexpr const char* kFlagValue = FlagValue;
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return DocumentOf(*Layout, key, other, flag);
  }
};
template <class Place, const RecordLayout* Layout, class W, const char* File>
struct DocumentExportTraits : Place {
  using Export = W;
  static constexpr const char* kFile = File;
  static constexpr int kKeyColumn = 7;        // the customer
  static constexpr int kEditableColumn = 24;  // "Note"
  static QByteArray Record(const char* key) { return DocumentOf(*Layout, key); }
};
