/*
 * Builds a document editor's window from the tables of its design, then ties typing rules, hints,
 * clicks and archive actions to what it built. Components are found again by object name, so each
 * has to exist before a step looks it up, and the order of making also sets the order of Tab. The
 * totals pass through texts: Compute reads them from the screen, calculates and writes them back.
 * A save computes first and keeps the outcome in computed_, which ValidateSave reads before it
 * lets the record be stored.
 */
#include "common/ui/document_editor_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "common/checks.h"
#include "common/clock.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/record_file.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/import_pictures.h"
#include "common/ui/message_box.h"
#include "common/ui/windows.h"

namespace {

// The issuer's data, kept in the main settings file from one use of the editor to the next.
RememberedFields RememberedSettings(const DocumentDesign& d) {
  // Static, so that the pointer taken from constData stays valid after this returns.
  static const QByteArray file = kMainSettingsFile.toUtf8();
  return {file.constData(), d.rememberedSection, d.remembered, d.closeMessage};
}

constexpr int kCommandSize = 44;
constexpr int kCommandStep = 50;
constexpr int kPositionWidth = 76;
constexpr int kCaptionHeight = 16;
constexpr int kFieldHeight = 22;
const QRect kRowArea{25, 300, 945, 230};
constexpr int kTotalsTop = 550;

// Turns txtCliente into Cliente, from which the caption titCliente gets its name; a name without
// the prefix is kept whole.
QString Word(const char* component) {
  const QString name = QString::fromUtf8(component);
  return name.startsWith(QLatin1String("txt")) ? name.mid(3) : name;
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int x, int y,
                int width) {
  auto* caption = new QLabel(text, parent);
  caption->setObjectName(name);
  caption->setFont(DesignFont(QStringLiteral("Verdana"), 12));
  caption->setGeometry(x, y, width, kCaptionHeight);
  return caption;
}

}  // namespace

// The setup is copied but its design is only pointed to, and the handlers read it as long as the
// window lives, so the tables must outlive the window.
DocumentEditorFrame::DocumentEditorFrame(const DocumentEditorSetup& setup)
    : ArchiveEditorFrame(setup.objectName, setup.caption), setup_(setup) {
  AddYearFileLabel();
  // The design is the whole editor: a frame without one is a mistake in the window's setup.
  if (!setup.design) qFatal("%s: no document design", qPrintable(setup.objectName));
  BuildDocument();
}

void DocumentEditorFrame::BuildDocument() {
  const DocumentDesign& d = *setup_.design;
  // On the window's gradient, which goes on behind the panel.
  QWidget* panel = panContainer();
  for (const DocumentLabel& label : d.hiddenLabels)
    MakeHiddenLabel(panel, QString::fromUtf8(label.name), QString::fromUtf8(label.text));
  for (const DocumentField& f : d.fields)
    if (f.hidden)
      MakeHiddenLabel(panel, QString::fromUtf8(f.component), QString::fromUtf8(f.hidden));

  // The command strip along the top, the record arrows around the position.
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"),
                      QSize(kCommandSize, kCommandSize));
  // x walks along the strip: two commands stand at 10 and 60, a position label after them at 110,
  // and the next command at 110 + 76 + 6 = 192.
  int x = 10;
  for (const DocumentCommand& c : d.commands) {
    if (!c.component) {
      auto* position = new QLabel(panel);
      position->setObjectName(QStringLiteral("lblPosizione"));
      position->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
      position->setAlignment(Qt::AlignCenter);
      position->setGeometry(x, 6, kPositionWidth, kCommandSize);
      x += kPositionWidth + 6;
      continue;
    }
    const QString name = QString::fromUtf8(c.component);
    QWidget* existing = panel->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (existing)
      existing->move(x, 6);
    else
      AddPicture(name, QString::fromUtf8(c.picture), x, 6, kCommandSize, kCommandSize);
    x += kCommandStep;
  }

  // Gathers the surfaces handed to BindHintReset near the end; a new caption, frame or picture
  // that should reset the hint must join the list before that call.
  std::vector<QWidget*> background{this, panel};
  for (const DocumentBlock& block : d.blocks) {
    QFrame* frame = MakeShape(panel, QString::fromUtf8(block.name), block.place,
                              QStringLiteral("background: #F2F4F7; border: 1px solid #AEB7C2;"
                                             " border-radius: 6px;"));
    background.push_back(frame);
  }
  // Block -1 means the panel; any other index must lie below d.blocks.size().
  auto placeIn = [&](int block) -> QWidget* {
    return block < 0
               ? panel
               : OwnComponent<QWidget>(panel, QString::fromUtf8(d.blocks[std::size_t(block)].name));
  };

  // The header fields with their captions, then the row page 1 in the tab order.
  auto addField = [&](const DocumentField& row) {
    // Caption and field stack without a gap: for y = 6 the caption covers 6 to 22 and the field 22
    // to 44, where the next header row starts. A check box bears its caption itself but is lowered
    // by the same 16 pixels, to stand level with the edits beside it.
    const DocumentPlace& f = row.place;
    QWidget* parent = placeIn(f.block);
    const QString name = QString::fromUtf8(row.component);
    QWidget* field = nullptr;
    if (f.kind == EntryKind::CheckBox) {
      auto* box = new QCheckBox(QString::fromUtf8(f.caption), parent);
      box->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
      box->setCursor(Qt::PointingHandCursor);
      box->setGeometry(f.x, f.y + kCaptionHeight, f.width, kFieldHeight);
      field = box;
    } else {
      background.push_back(Caption(parent, QStringLiteral("tit") + Word(row.component),
                                   QString::fromUtf8(f.caption), f.x, f.y, f.width + 40));
      if (f.kind == EntryKind::Combo) {
        auto* combo = new QComboBox(parent);
        MakeProvinceCombo(combo);
        field = combo;
      } else {
        auto* edit = new QLineEdit(parent);
        if (f.centred) edit->setAlignment(Qt::AlignCenter);
        field = edit;
      }
      field->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
      // The text of an editable combo is drawn by its inner line edit. lineEdit() is null for a
      // combo that is not editable, so MakeProvinceCombo must leave it editable.
      if (auto* combo = qobject_cast<QComboBox*>(field)) combo->lineEdit()->setFont(field->font());
      field->setGeometry(f.x, f.y + kCaptionHeight, f.width, kFieldHeight);
    }
    field->setObjectName(name);
  };
  // The outer loop makes the Tab order go block by block, while d.fields keeps the order of the
  // Enter ring. Rows without a caption are no header fields, and those of block -1 wait until the
  // totals are made.
  for (std::size_t block = 0; block < d.blocks.size(); ++block)
    for (const DocumentField& f : d.fields)
      if (f.place.caption && f.place.block == int(block)) addField(f);
  // Each image right of its field, or right of the image before it beside the same field.
  std::map<QWidget*, int> rightEdges;
  for (const CardButton& b : d.buttons) {
    QWidget* beside = OwnComponent<QWidget>(panel, QString::fromUtf8(b.beside));
    // try_emplace leaves an existing edge alone, so a second image goes on from the first. A field
    // at x 8 and 100 wide ends at 107, its first image stands at 111 and ends at 132, the second
    // stands at 136. The design may not put an image beside a field of block -1, which is made
    // later.
    int& right = rightEdges.try_emplace(beside, beside->geometry().right()).first->second;
    auto* button =
        new ImageButton(beside->parentWidget(), QString::fromUtf8(b.component),
                        FieldButtonPicture(objectName(), b.component, b.picture), 22, 22);
    button->move(right + 4, beside->y());
    right = button->geometry().right();
  }
  for (const DocumentPicture& p : d.pictures) {
    const QString path = PicturePath(QString::fromUtf8(p.picture));
    const QSize size = QImageReader(path).size();
    background.push_back(MakePicture(placeIn(p.block), QString::fromUtf8(p.component), path, p.x,
                                     p.y, size.width(), size.height()));
  }

  // The bottom line's status strip, one line.
  QLabel* panInfo = BuildStatusStrip(panel, kDocumentStatusStrip,
                                     QStringLiteral("Pronto per archiviare una nuova scheda..."));
  // The setup holds a plain function, which is given the window here. Without one the callback
  // passed to the rows is empty.
  std::function<void(int)> importArticle;
  if (auto open = setup_.importArticle) importArticle = [this, open](int row) { open(this, row); };
  const DocumentRowsSetup rows{
      .totals = d.totals, .panInfo = panInfo, .importArticle = importArticle};
  // Just the first page for now: the totals and the bottom line are made before the other pages,
  // so that Tab goes from page 1 to them.
  BuildRowPages(this, panel, kRowArea, 1, 1, rows);

  // The totals line, left to right as the editor's design lists it.
  int tx = 25;
  for (const DocumentTotal& total : d.totalsLine) {
    const QString name = QString::fromUtf8(total.component);
    if (name == QLatin1String("cmdCalcola")) {
      auto* compute = new QPushButton(QString::fromUtf8(total.caption), panel);
      compute->setObjectName(name);
      compute->setCursor(Qt::PointingHandCursor);
      compute->setGeometry(tx, kTotalsTop + kCaptionHeight - 2, 96, 28);
      connect(compute, &QPushButton::clicked, this, &DocumentEditorFrame::cmdCalcolaClick);
      tx += 106;
      continue;
    }
    // What stands at a place is told by the component's name: the VAT rate is an edit 70 wide, the
    // fifth total is 150 wide and the rest 110. Starting at 25, a total of 110 sets the next place
    // at 25 + 110 + 12 = 147.
    const bool rate = qstrcmp(total.component, d.vatRate) == 0;
    const bool grand = qstrcmp(total.component, d.totals.names[4]) == 0;
    const int width = rate ? 70 : (grand ? 150 : 110);
    background.push_back(Caption(panel, QStringLiteral("tit") + Word(total.component),
                                 QString::fromUtf8(total.caption), tx, kTotalsTop, width + 60));
    if (rate) {
      auto* edit = new QLineEdit(panel);
      edit->setObjectName(name);
      edit->setAlignment(Qt::AlignCenter);
      edit->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
      edit->setGeometry(tx, kTotalsTop + kCaptionHeight, width, kFieldHeight);
      Caption(panel, QStringLiteral("lblPercento"), QStringLiteral("%"), tx + width + 3,
              kTotalsTop + kCaptionHeight + 3, 14);
      tx += width + 22;
      continue;
    }
    QFrame* frame = MakeShape(panel, QStringLiteral("shp") + Word(total.component),
                              QRect(tx, kTotalsTop + kCaptionHeight, width, kFieldHeight),
                              QStringLiteral("background: #FFF8DC; border: 1px solid #C8C0A0;"));
    background.push_back(frame);
    // A sibling made after the frame, so it is drawn over it. It keeps 2 pixels from the left edge
    // and 4 from the right, so the figures do not touch the border.
    auto* label = new QLabel(QStringLiteral("0,00"), panel);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
    label->setGeometry(tx + 2, kTotalsTop + kCaptionHeight, width - 6, kFieldHeight);
    tx += width + 12;
  }
  for (const DocumentField& f : d.fields)
    if (f.place.caption && f.place.block < 0) addField(f);
  BuildRowPages(this, panel, kRowArea, 2, kRowPages, rows);

  auto* focus = new QPushButton(panel);
  focus->setObjectName(QStringLiteral("btnFocus"));
  focus->hide();
  connect(focus, &QPushButton::clicked, this, &DocumentEditorFrame::btnFocusClick);

  if (d.dialogButton) {
    // Right of the customer block's last field, and after it in the tab order.
    QWidget* last = OwnComponent<QWidget>(this, QStringLiteral("txtRiferimenti"));
    auto* button =
        new QPushButton(QString::fromUtf8(d.dialogButton->caption), last->parentWidget());
    button->setObjectName(QString::fromUtf8(d.dialogButton->component));
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(last->geometry().right() + 7, last->y() - 3, 140, 28);
    // Made after the rows, the button would come last with Tab. These calls put it right behind
    // the references, and the number field right behind the button.
    setTabOrder(last, button);
    setTabOrder(button, OwnComponent<QWidget>(this, QString::fromUtf8(d.numberField)));
  }
  std::function<void(QWidget*)> pickDate;
  if (d.datePickerTag) {
    // Read-only keeps typed text out, so a date comes from the picker or from code. With no tag
    // pickDate stays empty and the field is not locked here.
    Edit(d.dateField)->setReadOnly(true);
    pickDate = [tag = QString::fromUtf8(d.datePickerTag)](QWidget* field) {
      OpenDatePicker(field->window(), tag);
    };
  }
  std::vector<FieldRule> rules;
  std::vector<HeldField> held;
  // One row can feed both lists: the typing rules of the Enter ring, in table order, and the
  // bindings to the record. A field outside the ring that the record keeps goes into the second
  // alone.
  for (const DocumentField& f : d.fields) {
    if (f.typing.inRing)
      rules.push_back({f.component, TypingLimit(*d.layout, f.field, 0, f.typing), f.typing.key,
                       f.typing.typing, f.typing.exit, f.typing.next});
    if (!f.field.empty()) held.push_back({f.component, f.field});
  }
  ApplyFieldRules(this, {.rules = rules, .pickDate = pickDate});
  // After the rules, so that it sees every key first, those the rules discard included.
  if (d.vatKeyBlanksTotals) {
    OnFieldEvents(OwnComponent<QWidget>(this, QString::fromUtf8(d.vatRate)),
                  {.keyDown = [this](QKeyEvent* key) {
                    // Tab and Backtab only move the focus, so the totals still fit the rate. Any
                    // other key blanks them, even one that changes nothing, such as an arrow. The
                    // result is false both ways, as the handler only watches.
                    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
                    for (const char* total : setup_.design->totals.names)
                      OwnComponent<QLabel>(this, QString::fromUtf8(total))->clear();
                    return false;
                  }});
  }
  BindCommandHints(this, panInfo, d.hints);
  if (d.dialogButton) {
    const CommandHint hint[] = {{d.dialogButton->component, d.dialogButton->hint}};
    BindCommandHints(this, panInfo, hint);
  }
  BindHintReset(panInfo, background);

  txtIvaDitta_ = Edit("txtIvaDitta");
  txtCodFiscDitta_ = Edit("txtCodFiscDitta");
  txtIvaCliente_ = Edit("txtIvaCliente");
  txtCodFiscCliente_ = Edit("txtCodFiscCliente");
  static const ClickHandler<DocumentEditorFrame> kClicks[] = {
      {"cmdNumerazione", &DocumentEditorFrame::cmdNumerazioneClick},
      {"btnLogo", &DocumentEditorFrame::btnLogoClick},
      {"btnIvaDitta", &DocumentEditorFrame::btnIvaDittaClick},
      {"btnCodFiscDitta", &DocumentEditorFrame::btnCodFiscDittaClick},
      {"btnIvaCliente", &DocumentEditorFrame::btnIvaClienteClick},
      {"btnCodFiscCliente", &DocumentEditorFrame::btnCodFiscClienteClick},
      {"btnCancDitta", &DocumentEditorFrame::btnCancDittaClick},
      {"impCliente", &DocumentEditorFrame::impClienteClick},
      {"impOggi", &DocumentEditorFrame::impOggiClick},
  };
  BindClicks(this, kClicks);

  // A member, so the joined bindings of header fields and item rows live as long as the window;
  // `held` ends with this function.
  bindings_ = RecordOrderBindings(held, *d.layout, RowBindings());
  AttachEditor({
      .source = ArchiveSource::OwnYearFile(*d.layout),
      .fields = bindings_,
      .required = d.required,
      .beforeSave =
          [this] {
            OwnComponent<QWidget>(this, QStringLiteral("btnFocus"))->setFocus(Qt::OtherFocusReason);
            // Each save computes anew, so the stored totals fit the rows even if the button was
            // not pressed. This must run before the validation, which reads computed_.
            computed_ = Compute();
          },
      .validate = [this] { return ValidateSave(); },
      .appendNotice = QString::fromUtf8(d.appendNotice),
      .accessErrorBox = d.accessErrorBox,
      .attachments = {},
      .focusField = "txtCliente",
      .remembered = RememberedSettings(d),
      .afterClear =
          [this] {
            ShowRowPage(this, 1, false);
            OwnComponent<QWidget>(this, QStringLiteral("txtCliente"))
                ->setFocus(Qt::OtherFocusReason);
          },
      .afterNewCard = [this] { Edit(setup_.design->dateField)->setText(DateText(Now().date())); },
      .numbering = {d.numberField, setup_.numberingTag},
  });
}

QLineEdit* DocumentEditorFrame::Edit(const char* name) const {
  return OwnComponent<QLineEdit>(this, QString::fromUtf8(name));
}

bool DocumentEditorFrame::Compute() {
  const DocumentDesign& d = *setup_.design;
  DocumentTexts texts =
      ReadDocumentTexts(const_cast<DocumentEditorFrame*>(this), d.vatRate, d.totals);
  const bool computed = ComputeDocument(texts);
  // Written back after a failure as well, so the screen shows whatever the computation left in the
  // texts.
  WriteDocumentTexts(this, d.vatRate, d.totals, texts);
  return computed;
}

void DocumentEditorFrame::cmdCalcolaClick() {
  // The field being typed in is taken as it will be stored.
  ApplyFocusedExitRule(this);
  // The result is dropped: a failure brings no warning here and leaves computed_ as it was; it is
  // the save that refuses it.
  Compute();
}

// False stops the save. The date comes first and returns at once, so the user sees one warning at
// a time, with the focus put back on the date to correct it.
bool DocumentEditorFrame::ValidateSave() {
  const DocumentDesign& d = *setup_.design;
  QLineEdit* date = Edit(d.dateField);
  if (!IsValidDate(date->text())) {
    WarningBox(this, QString::fromUtf8(d.dateMessage));
    date->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Totals of "0,00" beside rows with amounts would be stored as if they were right.
  if (!computed_) {
    WarningBox(this, QString::fromUtf8(d.computationMessage));
    return false;
  }
  return true;
}

// Goes through the attached editor, whose afterClear hook brings back page 1 and the focus, so it
// needs BuildDocument to have run.
void DocumentEditorFrame::ClearDocument() { editor().clearCard(true); }

void DocumentEditorFrame::FormShow() { ClearDocument(); }

void DocumentEditorFrame::impOggiClick() {
  // Works on a read-only date field too, since that blocks typing but not setText.
  Edit(setup_.design->dateField)->setText(DateText(Now().date()));
}

void DocumentEditorFrame::btnCancDittaClick() {
  for (const char* name :
       {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
        "txtCodFiscDitta", "txtLibero01", "txtLibero02"}) {
    QWidget* field = OwnComponent<QWidget>(this, QString::fromUtf8(name));
    // setEditText empties only the text shown; clear() on a combo would remove its list of
    // provinces.
    if (auto* combo = qobject_cast<QComboBox*>(field))
      combo->setEditText(QString());
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
      edit->clear();
  }
  OwnComponent<QWidget>(this, QStringLiteral("txtDitta"))->setFocus(Qt::OtherFocusReason);
}

void DocumentEditorFrame::btnFocusClick() {
  QLineEdit* number = Edit(setup_.design->numberField);
  number->setText(Trim(number->text()));
}

void DocumentEditorFrame::cmdNumerazioneClick() {
  OpenNumbering(this, setup_.numberingTag, setup_.numberingCaption);
}

void DocumentEditorFrame::btnLogoClick() { OpenLogo(this); }

void DocumentEditorFrame::btnIvaDittaClick() { OpenVatCheck(this, txtIvaDitta_->text()); }

void DocumentEditorFrame::btnCodFiscDittaClick() {
  OpenTaxCodeCheck(this, txtCodFiscDitta_->text());
}

void DocumentEditorFrame::btnIvaClienteClick() { OpenVatCheck(this, txtIvaCliente_->text()); }

void DocumentEditorFrame::btnCodFiscClienteClick() {
  OpenTaxCodeCheck(this, txtCodFiscCliente_->text());
}

void DocumentEditorFrame::impClienteClick() {
  // The returned value is not used, as the picker fills the customer block itself. With no picker
  // in the setup the click does nothing.
  if (setup_.pickCustomer) setup_.pickCustomer(this, setup_.customerTag);
}
