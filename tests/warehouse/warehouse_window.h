#pragma once
// The warehouse editor as the sub-menu opens it, in a fresh program folder.
#include "rates_warehouse/article_record.h"
#include "rates_warehouse/frm_magazzino.h"
#include "support/archive_records.h"
#include "support/editor_window.h"

inline constexpr int kArticleSize = 4877;

inline const QString kArticleAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");

class WarehouseWindowTest : public EditorWindowTest {
 protected:
  WarehouseWindowTest() : EditorWindowTest("frmMagazzino", "Magazzino.pro", kArticleSize) {}

  void SetUp() override {
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmMagazzino*>(editorWindow);
  }

  // Saves a new card with the code and a description; returns the number shown afterwards.
  QString saveNew(const QString& code) {
    click("cmdNuovo");
    set("txtCodice", code);
    set("txtDescrizione", QStringLiteral("Articolo ") + code);
    click("cmdSalva");
    return position();
  }
  // Appends records straight to the archive.
  void addArticles(std::initializer_list<QByteArray> records) {
    AppendToArchive(archivePath(), kArticleSize, records);
  }
  // The field of a stored record.
  QString stored(int index, const char* field) {
    RecordBuffer buffer(TArticoloRecord);
    buffer.bytes() = record(index);
    return buffer.text(field);
  }

  TfrmMagazzino* w = nullptr;
};

inline QByteArray Article(RecordFields fields) { return RecordOf(TArticoloRecord, fields); }

// With MOVIRA_LOOK_DIR set, a picture of the window for a look at its layout.
inline void SaveLook(QWidget* window, const char* name) {
  const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
  if (!look.isEmpty()) window->grab().save(look + "/" + QString::fromUtf8(name) + ".png");
}

// The warehouse editor, as the shared list and export suites open it.
struct WarehouseEditorPlace {
  static constexpr const char* kEditor = "frmMagazzino";
  static constexpr const char* kArchive = "Magazzino.pro";
  static constexpr int kRecordSize = kArticleSize;
  static constexpr const char* kYear = nullptr;
};
