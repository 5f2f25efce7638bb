/*
 * Lets the user attach up to three files to a record. Browsing copies the chosen file into the
 * attachment folder at once and puts its name in the slot; "Applica e chiudi" then writes names
 * and descriptions into the labels of the editor that the tag in lblMemory selects. Cancelling
 * closes the window without touching the editor, but files already copied stay in the folder. A
 * slot's text drives its open button through the textChanged signal.
 */
#include "common/ui/dialogs/frm_allega_cartella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/desktop.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/whole_file.h"

namespace {

// Pairs the tag a caller leaves in lblMemory with the name of the editor window to fill. A new
// kind of record needs a row in the table below, or applying finds no editor for it.
struct AttachmentOwner {
  const char* tag;
  const char* window;
};

constexpr AttachmentOwner kAttachmentOwners[] = {
    {"clienti", "frmClienti"},           {"flotta", "frmFlotta"},
    {"contrattinsc", "frmContrattiNSC"}, {"tariffario", "frmTariffario"},
    {"magazzino", "frmMagazzino"},       {"multe", "frmMulte"},
};

const QString kCannotCopy = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati."
    "\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella cartella di installazione "
    "del programma.");

// Copies `source` over `target`; the old target stays whole when the copy fails.
bool CopyReplacing(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  return ReplaceFileWith(
      target,
      [&in](WholeFileWriter& out) {
        while (!in.atEnd()) {
          const QByteArray chunk = in.read(1 << 20);
          // A failed read also returns an empty chunk, so the error is tested before an empty
          // chunk is taken as the end of the file.
          if (in.error() != QFileDevice::NoError || !out.write(chunk)) return false;
          if (chunk.isEmpty()) break;
        }
        return in.error() == QFileDevice::NoError;
      },
      nullptr);
}

QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int y) {
  QLabel* label = MakeDialogText(parent, QString(), text, x, y, 400, 20);
  label->setFont(DesignFont(QStringLiteral("Verdana"), 13));
  return label;
}

}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmAllegaCartella"), QStringLiteral(" Allega file")) {
  RemoveTitleBarButtons(this);
  FixClientSize(this, 640, 410);
  CenterOnScreen(this);

  const QStringList ordinals = {QStringLiteral("1°"), QStringLiteral("2°"), QStringLiteral("3°")};
  for (int i = 0; i < 3; ++i) {
    const QString number = TwoDigits(i + 1);
    // Rows are 114 pixels apart, with tops at 12, 126 and 240. The last description ends at 240 +
    // 76 + 30 = 346, just above the buttons at 360.
    const int top = 12 + i * 114;
    Slot& slot = slots_[i];

    MakeCaption(this, QStringLiteral("Nome %1 file allegato:").arg(ordinals[i]), 16, top);
    slot.file = MakeDialogField(this, QStringLiteral("txtFile") + number, QStringLiteral("Verdana"),
                                12, true, 16, top + 20, 404, 30);
    slot.file->setReadOnly(true);
    slot.file->setStyleSheet(QStringLiteral("QLineEdit { color: grey; }"));
    slot.clear = new ImageButton(this, QStringLiteral("imgCancella") + number,
                                 PicturePath(QStringLiteral("cancella")), 20, 20);
    slot.clear->move(428, top + 25);
    slot.browse = MakeDialogButton(this, QStringLiteral("btnSfoglia") + number,
                                   QStringLiteral("Sfoglia..."), 456, top + 18, 96, 34);
    slot.open = MakeDialogButton(this, QStringLiteral("btnApri") + number, QStringLiteral("Apri"),
                                 560, top + 18, 64, 34);
    // The slot starts empty and textChanged fires only on a change, so the disabled state must be
    // set here.
    slot.open->setEnabled(false);

    MakeCaption(this, QStringLiteral("Descrizione %1 file allegato:").arg(ordinals[i]), 16,
                top + 56);
    slot.desc = MakeDialogField(this, QStringLiteral("txtDesc") + number, QStringLiteral("Verdana"),
                                12, true, 16, top + 76, 608, 30);

    connect(slot.browse, &QPushButton::clicked, this, [this, i] { Browse(i); });
    connect(slot.open, &QPushButton::clicked, this, [this, i] { OpenFile(i); });
    // textChanged also fires when code sets the text, so browsing, clearing and a caller filling
    // the slot all update the open button.
    connect(slot.file, &QLineEdit::textChanged, this, [this, i] { FileNameChanged(i); });
    connect(slot.clear, &ImageButton::clicked, this, [this, i] { ClearFile(i); });
  }

  btnApplica = MakeDialogButton(this, QStringLiteral("btnApplica"),
                                QStringLiteral("Applica e chiudi"), 348, 360, 160, 34);
  btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 520,
                                360, 104, 34);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

void TfrmAllegaCartella::Browse(int slot) {
  // "*" rather than "*.*", which here would hide every file whose name has no dot.
  const QString source =
      CurrentDesktop().chooseOpenFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                      QString(), QStringLiteral("Tutti i file (*)"));
  if (source.isEmpty()) return;
  const QString name = QFileInfo(source).fileName();
  // The file is stored under the trimmed name while the field shows the full one; opening and
  // applying trim again and so reach the same file.
  const QString stored = Trim(name);
  // The record keeps only the bare name: it must not lead out of the attachment folder.
  if (!IsPlainFileName(stored)) {
    WarningBox(this,
               QStringLiteral("Attenzione: il nome del file scelto non può essere usato nella "
                              "cartella dei documenti allegati."));
    return;
  }

  QLineEdit* file = slots_[slot].file;
  // The new name goes into the field before the copy, so a failure below has to put the old one
  // back.
  const QString previous = file->text();
  file->setText(name);

  const QString folder = ProgramFile(kAttachmentFolder);
  const QString target = folder + QLatin1Char('/') + stored;
  if (!QDir().mkpath(folder)) {
    file->setText(previous);
    WarningBox(this, kCannotCopy);
    return;
  }
  // Refusing to overwrite keeps the new name in the field, which then refers to the file already
  // in the folder.
  if (QFileInfo::exists(target) &&
      !ConfirmBox(this,
                  QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un "
                                 "file con lo stesso nome.\r\n\r\nSi vuole sovrascrivere il file "
                                 "esistente?")))
    return;
  // A file chosen from the attachment folder itself is already in place.
  const QString sourcePath = QFileInfo(source).canonicalFilePath();
  // canonicalFilePath resolves links and is empty for a missing file, so the empty test keeps two
  // missing files from counting as the same one.
  if (!sourcePath.isEmpty() && sourcePath == QFileInfo(target).canonicalFilePath()) return;
  if (!CopyReplacing(source, target)) {
    file->setText(previous);
    WarningBox(this, kCannotCopy);
  }
}

void TfrmAllegaCartella::OpenFile(int slot) {
  TMisc::Open(QLatin1Char('"') + ProgramFolder() + kAttachmentFolder + QLatin1Char('/') +
              Trim(slots_[slot].file->text()) + QLatin1Char('"'));
}

void TfrmAllegaCartella::FileNameChanged(int slot) {
  // Blanks alone count as no name, since opening trims them away too.
  slots_[slot].open->setEnabled(!Trim(slots_[slot].file->text()).isEmpty());
}

// Empties only the name: the copied file stays in the folder and the description in its field.
void TfrmAllegaCartella::ClearFile(int slot) { slots_[slot].file->clear(); }

void TfrmAllegaCartella::btnApplicaClick() {
  const QString tag = Trim(lblMemory()->text());
  // The window closes even when the editor is not found, and nothing is written then; a tag
  // outside the table leaves it open.
  for (const AttachmentOwner& owner : kAttachmentOwners) {
    if (tag != QLatin1String(owner.tag)) continue;
    if (QWidget* editor = FindModuleWindow(QLatin1String(owner.window))) {
      for (int i = 0; i < 3; ++i) {
        // Either label may be missing, so each is tested before it is written. An empty slot
        // writes empty texts, which clears a removed attachment in the editor.
        const AttachmentLabels labels = AttachmentLabelsOf(editor, i);
        if (labels.file) labels.file->setText(Trim(slots_[i].file->text()));
        if (labels.desc) labels.desc->setText(Trim(slots_[i].desc->text()));
      }
    }
    close();
    return;
  }
}

void TfrmAllegaCartella::btnAnnullaClick() { close(); }
