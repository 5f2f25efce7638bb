#pragma once
// The command set of every archive editor: first, previous, next and last record, new card,
// save and duplicate, on an archive of fixed-size records. The card on screen is the editor's
// whole state; `lblPosizione` holds the one-based number of the stored record it came from,
// or nothing for a card that is not stored. Each editor supplies a table; the steps are here.
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/record.h"
#include "common/record_file.h"
#include "common/ui/archive_source.h"
#include "common/ui/desktop.h"
#include "common/ui/remembered_fields.h"

class QLabel;
class QLineEdit;
class QWidget;

// Messages of the command set, the same in every editor.
inline const QString EmptyArchiveNotice = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString ArchiveAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
// A write, or the making of a missing archive, that another desk's lock held off past the
// wait: nothing is wrong with the folder, and the same command goes through once that desk is
// done.
inline const QString ArchiveBusyError = QStringLiteral(
    "Attenzione: l'archivio è in uso da un'altra postazione.\r\n\r\n"
    "Riprovare tra qualche istante.");
// The message of a step on an archive that failed for that reason.
const QString& ArchiveFailureMessage(ArchiveFailure failure);
inline const QString OverwriteNotice =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString DuplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");
// A saved numbering start that is no whole number from 0 to 99999 (the file edited by hand).
inline const QString InvalidNumberingStart = QStringLiteral(
    "Attenzione: l'inizio della numerazione salvato nel file delle impostazioni non è valido."
    "\r\n\r\nImpostare di nuovo l'inizio della numerazione con un numero intero da 0 a 99999.");
// A save that would overwrite a record changed in the archive since the card was loaded from
// it (by another desk, or by another window of this one) asks first; only Yes overwrites.
inline const QString ChangedSinceOpenedQuestion = QStringLiteral(
    "Attenzione: la scheda corrente è stata modificata in archivio da quando è stata aperta, da "
    "un'altra postazione o da un'altra finestra del programma.\r\n\r\nSi vuole sovrascrivere la "
    "scheda in archivio con la scheda corrente?\r\n\r\nRispondendo No la scheda viene ricaricata "
    "dall'archivio e le modifiche apportate non vengono salvate.");
// Added to the append notice when the number that "Nuovo" proposed was taken meanwhile: %1 is
// the number stored, %2 the one proposed.
inline const QString RenumberedNotice = QStringLiteral(
    "Il documento ha ricevuto il numero %1 al posto del numero %2 proposto, perché nel frattempo "
    "altri documenti sono stati inseriti in archivio.");
inline const QString DuplicateReady = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");

// The hidden labels in which an editor keeps a card's three attached files and their
// descriptions.
inline constexpr const char* kEditorAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03",
                                                          "lblDesc01", "lblDesc02", "lblDesc03"};

// A record field and the component that shows it: a QLineEdit or an editable QComboBox (its
// text), a QCheckBox (a YesNoFlag) or a hidden QLabel (its text).
struct FieldBinding {
  std::string_view field;
  const char* component;
  int repeat = 0;  // which field of a repeated run (zero-based)
};

// A field that a save needs, in check order: when its trimmed text is empty the message is
// shown and the focus goes to the field.
struct RequiredField {
  const char* component;
  const char* message;
  BoxKind box = BoxKind::Warning;
  // With a length, the check fails also when the trimmed text is shorter than that.
  int minLength = 0;
  // A field that must pass this test (its untrimmed text) instead of merely not being blank.
  bool (*accepts)(const QString& text) = nullptr;
};

// Runs the checks in order: the first that fails shows its message, takes the focus to its
// field of `window` and makes the result false.
bool CheckRequiredFields(QWidget* window, std::span<const RequiredField> fields);

// The box that shows ArchiveAccessError (or ArchiveBusyError), command by command.
struct AccessErrorBoxes {
  BoxKind first = BoxKind::Error;
  BoxKind previous = BoxKind::Error;
  BoxKind next = BoxKind::Error;
  BoxKind last = BoxKind::Error;
  BoxKind save = BoxKind::Error;
  BoxKind duplicate = BoxKind::Error;
  BoxKind newCard = BoxKind::Error;  // the count behind a proposed number
};

// A new card that proposes its number: the numbering start saved for the caller tag `tag`
// (read at each "Nuovo" into the window's hidden lblInizio, "1" when blank) plus the records
// already in the archive, counted before the card is emptied. A start that is no whole number
// from 0 to 99999 empties the card and shows InvalidNumberingStart, with no number.
// A card saved with the number proposed gets the number that the same start and the records
// stored at the moment of the save give, so that two desks never store one number twice; a
// number typed over the proposal is stored as typed.
struct NumberProposal {
  const char* field = nullptr;  // nullptr: no number is proposed
  QString tag;
};

struct RecordEditorConfig {
  // A file of the program's folder, or the yearly file named by the window's `lblFile`.
  ArchiveSource source;
  // Every stored field, in the order a record is loaded.
  std::span<const FieldBinding> fields;
  std::span<const RequiredField> required;
  // A save's first steps, before the required fields are checked.
  std::function<void()> beforeSave;
  // Further checks of a save, after the required fields and before the archive is opened;
  // false stops the save (the check has told the user why).
  std::function<bool()> validate;
  QString appendNotice;
  AccessErrorBoxes accessErrorBox;
  // The hidden attachment labels, emptied by a duplicate; empty for an editor that does not
  // duplicate.
  std::span<const char* const> attachments;
  // What a duplicate clears besides the position, once the archive has been reached.
  std::function<void()> afterDuplicate;
  // Where the focus goes after a new card or a duplicate.
  const char* focusField = nullptr;
  // Components that emptying the card leaves as they are, besides the remembered ones.
  std::span<const char* const> keepOnClear;
  // Header fields remembered in the settings file from one use of the editor to the next
  // (read when the window is shown, written when it closes): emptying the card leaves them as
  // they are too.
  RememberedFields remembered;
  // What emptying the card does besides (a document shows its first row page).
  std::function<void()> afterClear;
  // What a new card presets after the card is emptied.
  std::function<void()> afterNewCard;
  // The labels that show the year the window opened (openYear): every new card shows it
  // again, whatever year a card browsed before it held.
  std::span<const char* const> yearLabels;
  NumberProposal numbering;
};

class RecordEditor {
 public:
  // The components are looked up in `window` by name; the record buffer lives as long as the
  // editor, that is, the whole run.
  RecordEditor(QWidget* window, RecordEditorConfig config);
  ~RecordEditor();

  void first();
  void previous();
  void next();
  void last();
  // The year the window opened, shown in the year labels now and on every new card.
  void openYear(const QString& year);
  void newCard();
  void save();
  void duplicate();

  // Empties every field, check box and hidden label of the card and the position. A new card
  // also sets the lists' selection to none; showing the window leaves it.
  void clearCard(bool resetLists);
  // Buffer to card (each value trimmed; a flag other than "Sì"/"No" leaves its box alone).
  void loadCard();
  // Card to buffer (each value trimmed and cut to its field).
  void storeCard();
  // Shows a stored record that another window found (`index` zero-based): the card and its
  // position, so that the next save overwrites that record.
  void showStored(const QByteArray& record, qint64 index);

  RecordBuffer& buffer() { return buffer_; }
  QLabel* position() const { return position_; }
  QString archivePath() const;

 private:
  struct Bound;
  void showEnd(BoxKind errorBox, bool last);
  bool showRecord(RecordFile& file, qint64 index);
  // The buffer as loaded from, or saved at, record `index`.
  void rememberStored(qint64 index);
  bool appendCard(RecordFile& file);
  bool overwriteCard(RecordFile& file);
  void setPosition(qint64 number);
  void focusCardField(const char* name);
  void showOpenedYear();
  // Runs the file steps of one command; a failed step ends it with the message of its failure.
  void withArchive(BoxKind errorBox, const std::function<bool(RecordFile&)>& steps);

  QWidget* window_;
  RecordEditorConfig config_;
  RecordBuffer buffer_;
  QLabel* position_;
  std::vector<Bound> bound_;
  QString openedYear_;
  // The record the card came from as this window last read or wrote it: a save that finds
  // other bytes there would overwrite somebody else's change. -1: none.
  qint64 storedIndex_ = -1;
  QByteArray storedBytes_;
  // The number "Nuovo" proposed and the start it came from, while the card is that new one.
  struct Proposal {
    QString number;
    QString start;
    bool typed = false;  // the user typed in the number field since: the number is theirs
  };
  std::optional<Proposal> proposal_;
  int numberField_ = -1;             // the record field of the proposed number
  QLineEdit* numberEdit_ = nullptr;  // and its component
};
