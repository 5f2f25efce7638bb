#include "common/ui/record_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "common/checks.h"
#include "common/program_folder.h"
#include "common/record_file.h"
#include "common/text.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/windows.h"

namespace {

QWidget* Component(QWidget* window, const char* name) {
  auto* w = OwnComponent<QWidget>(window, QString::fromUtf8(name));
  // A name missing from the window is a mistake in its tables: stop at once.
  if (!w) qFatal("No component %s in %s", name, qPrintable(window->objectName()));
  return w;
}

QString TextOf(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  return {};
}

bool IsBlank(const QString& text) { return Trim(text).isEmpty(); }

// The number shown in lblPosizione; nullopt when the text is not a whole number.
std::optional<qint64> PositionNumber(const QLabel* position) {
  bool ok = false;
  const qint64 number = Trim(position->text()).toLongLong(&ok);
  return ok ? std::optional<qint64>(number) : std::nullopt;
}

// A command that ends early closes the archive; on an empty one it says so.
bool EndSilently(RecordFile& file) {
  file.close();
  return true;
}
bool EndOnEmptyArchive(QWidget* window, RecordFile& file) {
  file.close();
  InfoBox(window, EmptyArchiveNotice);
  return true;
}

}  // namespace

const QString& ArchiveFailureMessage(ArchiveFailure failure) {
  return failure == ArchiveFailure::Busy ? ArchiveBusyError : ArchiveAccessError;
}

bool CheckRequiredFields(QWidget* window, std::span<const RequiredField> fields) {
  for (const RequiredField& required : fields) {
    QWidget* field = Component(window, required.component);
    const QString raw = TextOf(field);
    const QString text = Trim(raw);
    const bool refused = required.accepts ? !required.accepts(raw)
                                          : text.isEmpty() || text.size() < required.minLength;
    if (refused) {
      CurrentDesktop().message(window, required.box, QString::fromUtf8(required.message));
      field->setFocus(Qt::OtherFocusReason);
      return false;
    }
  }
  return true;
}

struct RecordEditor::Bound {
  int field;
  QWidget* component;
};

RecordEditor::RecordEditor(QWidget* window, RecordEditorConfig config)
    : window_(window),
      config_(std::move(config)),
      buffer_(*config_.source.layout),
      position_(qobject_cast<QLabel*>(Component(window, "lblPosizione"))) {
  for (const FieldBinding& binding : config_.fields) {
    const int field = config_.source.layout->indexOf(binding.field, binding.repeat);
    if (field < 0)
      qFatal("No field %.*s in the record layout", int(binding.field.size()), binding.field.data());
    bound_.push_back({field, Component(window, binding.component)});
    if (config_.numbering.field && qstrcmp(binding.component, config_.numbering.field) == 0)
      numberField_ = field;
  }
  if (config_.numbering.field && numberField_ < 0)
    qFatal("The number field %s holds no record field", config_.numbering.field);
  if (config_.numbering.field)
    numberEdit_ = qobject_cast<QLineEdit*>(Component(window, config_.numbering.field));
  // Only the user's keys, pastes and drops edit a field: the program's own texts do not.
  if (numberEdit_)
    QObject::connect(numberEdit_, &QLineEdit::textEdited, window, [this] {
      if (proposal_) proposal_->typed = true;
    });
}

RecordEditor::~RecordEditor() = default;

QString RecordEditor::archivePath() const { return config_.source.path(window_); }

void RecordEditor::withArchive(BoxKind errorBox, const std::function<bool(RecordFile&)>& steps) {
  RecordFile file(archivePath(), config_.source.recordSize());
  if (!steps(file))
    CurrentDesktop().message(window_, errorBox, ArchiveFailureMessage(file.failure()));
}

void RecordEditor::setPosition(qint64 number) { position_->setText(QString::number(number)); }

void RecordEditor::focusCardField(const char* name) {
  if (name) Component(window_, name)->setFocus(Qt::OtherFocusReason);
}

bool RecordEditor::showRecord(RecordFile& file, qint64 index) {
  if (!file.seek(index) || !file.read(buffer_.bytes())) return false;
  loadCard();
  setPosition(file.position());
  rememberStored(index);
  file.close();
  return true;
}

void RecordEditor::rememberStored(qint64 index) {
  storedIndex_ = index;
  storedBytes_ = buffer_.bytes();
  proposal_.reset();
}

void RecordEditor::loadCard() {
  for (const Bound& b : bound_) {
    const QString value = buffer_.text(b.field);
    if (auto* edit = qobject_cast<QLineEdit*>(b.component)) {
      edit->setText(value);
      edit->home(false);  // a long value shows its beginning
    } else if (auto* combo = qobject_cast<QComboBox*>(b.component)) {
      combo->setEditText(value);  // the list selection is not touched
    } else if (auto* box = qobject_cast<QCheckBox*>(b.component)) {
      if (const std::optional<bool> ticked = ReadYesNo(value)) box->setChecked(*ticked);
    } else if (auto* label = qobject_cast<QLabel*>(b.component)) {
      label->setText(value);
    }
  }
}

void RecordEditor::storeCard() {
  for (const Bound& b : bound_) {
    if (auto* box = qobject_cast<QCheckBox*>(b.component))
      buffer_.setText(b.field, YesNoText(box->isChecked()));
    else
      buffer_.setText(b.field, TextOf(b.component));
  }
}

void RecordEditor::showStored(const QByteArray& record, qint64 index) {
  buffer_.bytes() = record;
  loadCard();
  setPosition(index + 1);
  rememberStored(index);
}

void RecordEditor::clearCard(bool resetLists) {
  for (const Bound& b : bound_) {
    const QByteArray name = b.component->objectName().toUtf8();
    if (std::any_of(config_.keepOnClear.begin(), config_.keepOnClear.end(),
                    [&](const char* kept) { return name == kept; }) ||
        std::any_of(config_.remembered.fields.begin(), config_.remembered.fields.end(),
                    [&](const RememberedField& kept) { return name == kept.component; }))
      continue;
    if (auto* edit = qobject_cast<QLineEdit*>(b.component)) {
      edit->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(b.component)) {
      if (resetLists) combo->setCurrentIndex(-1);
      combo->setEditText(QString());
    } else if (auto* box = qobject_cast<QCheckBox*>(b.component)) {
      box->setChecked(false);
    } else if (auto* label = qobject_cast<QLabel*>(b.component)) {
      label->clear();
    }
  }
  position_->clear();
  storedIndex_ = -1;
  proposal_.reset();
  if (config_.afterClear) config_.afterClear();
}

void RecordEditor::first() { showEnd(config_.accessErrorBox.first, false); }
void RecordEditor::last() { showEnd(config_.accessErrorBox.last, true); }

void RecordEditor::showEnd(BoxKind errorBox, bool last) {
  withArchive(errorBox, [this, last](RecordFile& file) {
    if (!file.open()) return false;
    const qint64 count = file.count();
    if (count <= 0) return count == 0 && EndOnEmptyArchive(window_, file);
    return showRecord(file, last ? count - 1 : 0);
  });
}

void RecordEditor::previous() {
  withArchive(config_.accessErrorBox.previous, [this](RecordFile& file) {
    if (!file.open()) return false;
    // Record 1 stays on screen, silently, whatever the archive holds.
    if (Trim(position_->text()) == QLatin1String("1")) return EndSilently(file);
    const qint64 count = file.count();
    if (count <= 0) return count == 0 && EndOnEmptyArchive(window_, file);
    // A card that is not stored goes to record 1.
    if (IsBlank(position_->text())) return showRecord(file, 0);
    const std::optional<qint64> number = PositionNumber(position_);
    return number && showRecord(file, *number - 2);
  });
}

void RecordEditor::next() {
  withArchive(config_.accessErrorBox.next, [this](RecordFile& file) {
    if (!file.open()) return false;
    // A card that is not stored counts as position 0, without writing it: a failure further
    // on leaves the position as it was.
    const bool unstored = IsBlank(position_->text());
    const qint64 count = file.count();
    if (count == 0) position_->clear();
    if (count <= 0) return count == 0 && EndOnEmptyArchive(window_, file);
    const std::optional<qint64> number =
        unstored ? std::optional<qint64>(0) : PositionNumber(position_);
    if (!number) return false;
    // The last record stays on screen, silently.
    if (*number >= count) return EndSilently(file);
    return showRecord(file, *number);
  });
}

void RecordEditor::openYear(const QString& year) {
  openedYear_ = year;
  showOpenedYear();
}

void RecordEditor::showOpenedYear() {
  for (const char* name : config_.yearLabels)
    qobject_cast<QLabel*>(Component(window_, name))->setText(openedYear_);
}

void RecordEditor::newCard() {
  const bool numbered = config_.numbering.field;
  QString start;
  qint64 count = -1;
  if (numbered) {
    start = SavedNumberingStart(config_.numbering.tag);
    qobject_cast<QLabel*>(Component(window_, "lblInizio"))
        ->setText(IsBlank(start) ? QStringLiteral("1") : start);
    withArchive(config_.accessErrorBox.newCard, [&count](RecordFile& file) {
      if (!file.open()) return false;
      count = file.count();
      file.close();
      return count >= 0;
    });
    // A failed count leaves the card as it was.
    if (count < 0) return;
  }
  clearCard(true);
  showOpenedYear();
  if (numbered) {
    const std::optional<qint64> number = ProposedDocumentNumber(start, count);
    if (!number) {
      WarningBox(window_, InvalidNumberingStart);
      return;
    }
    proposal_ = Proposal{QString::number(*number), start};
    numberEdit_->setText(proposal_->number);
  }
  if (config_.afterNewCard) config_.afterNewCard();
  focusCardField(config_.focusField);
}

void RecordEditor::save() {
  // The focused field's exit rule first, so that what is stored is never half-typed.
  ApplyFocusedExitRule(window_);
  if (config_.beforeSave) config_.beforeSave();
  if (!CheckRequiredFields(window_, config_.required)) return;
  if (config_.validate && !config_.validate()) return;

  withArchive(config_.accessErrorBox.save, [this](RecordFile& file) {
    if (!file.open()) return false;
    return IsBlank(position_->text()) ? appendCard(file) : overwriteCard(file);
  });
}

bool RecordEditor::appendCard(RecordFile& file) {
  storeCard();
  // A number typed over the proposal is the user's, even the one proposed: stored as it stands.
  const std::optional<Proposal> proposed = proposal_ && !proposal_->typed && numberEdit_ &&
                                                   Trim(numberEdit_->text()) == proposal_->number
                                               ? proposal_
                                               : std::nullopt;
  QString given;
  RecordFile::WriteCheck renumber;
  if (proposed) {
    // Under the append's lock: the records stored now, this desk's and the others'.
    renumber = [&](qint64 index, const QByteArray&, QByteArray& record) {
      const std::optional<qint64> number = ProposedDocumentNumber(proposed->start, index);
      if (!number) return false;
      given = QString::number(*number);
      buffer_.setText(numberField_, given);
      record = buffer_.bytes();
      return true;
    };
  }
  QByteArray record = buffer_.bytes();
  if (file.appendChecked(record, renumber) != RecordFile::Checked::Written) return false;
  buffer_.bytes() = record;
  const qint64 index = file.position() - 1;
  setPosition(file.position());
  rememberStored(index);
  file.close();
  if (proposed && given != proposed->number) {
    numberEdit_->setText(given);
    InfoBox(window_, config_.appendNotice + QStringLiteral("\r\n\r\n") +
                         RenumberedNotice.arg(given, proposed->number));
    return true;
  }
  InfoBox(window_, config_.appendNotice);
  return true;
}

bool RecordEditor::overwriteCard(RecordFile& file) {
  // Overwrite the stored record the card came from; a number that names no record of the
  // file (another workstation may have replaced it) is refused, never appended.
  const std::optional<qint64> number = PositionNumber(position_);
  if (!number || *number < 1 || *number > file.count()) return false;
  const qint64 index = *number - 1;
  storeCard();
  // The version of the record that the user has seen: what this window read or wrote there.
  std::optional<QByteArray> seen;
  if (index == storedIndex_) seen = storedBytes_;
  for (;;) {
    if (!file.seek(index)) return false;
    QByteArray record = buffer_.bytes();
    QByteArray found;
    const RecordFile::Checked written =
        file.writeChecked(record, [&](qint64, const QByteArray& stored, QByteArray& mine) {
          // Nothing is lost when the archive holds what the user saw, or what is written now.
          if (!seen || stored == *seen || stored == mine) return true;
          found = stored;
          return false;
        });
    if (written == RecordFile::Checked::Failed) return false;
    if (written == RecordFile::Checked::Written) {
      setPosition(file.position());
      rememberStored(index);
      file.close();
      InfoBox(window_, OverwriteNotice);
      return true;
    }
    // Asked with the lock released: another desk's save does not wait for this answer. Only
    // the version asked about is overwritten; one changed again meanwhile is asked about again.
    if (CurrentDesktop().message(window_, BoxKind::Confirm, ChangedSinceOpenedQuestion) !=
        BoxAnswer::Yes) {
      buffer_.bytes() = found;
      loadCard();
      rememberStored(index);
      file.close();
      return true;
    }
    seen = found;
  }
}

void RecordEditor::duplicate() {
  if (IsBlank(position_->text())) {
    WarningBox(window_, DuplicateRefused);
    return;
  }
  for (const char* name : config_.attachments)
    qobject_cast<QLabel*>(Component(window_, name))->clear();
  position_->clear();
  // The copy keeps the number it shows, as every other value: it was no proposal.
  storedIndex_ = -1;
  proposal_.reset();
  // Nothing is read or written: the open only proves that the archive can be reached.
  withArchive(config_.accessErrorBox.duplicate, [this](RecordFile& file) {
    if (!file.open()) return false;
    if (config_.afterDuplicate) config_.afterDuplicate();
    focusCardField(config_.focusField);
    file.close();
    InfoBox(window_, DuplicateReady);
    return true;
  });
}
