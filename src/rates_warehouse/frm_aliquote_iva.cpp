/*
 * Builds the dialog for the three VAT rates and carries them between the settings file and its
 * edits. OpenVatRates creates the window, FormShow reads the rates into the edits and keeps a copy
 * in shown_, and btnApplicaClick hands the edited texts to WriteVatRates together with that copy.
 * The copy has to stay as it was read, because it is what tells a rate changed here from one left
 * alone.
 */
#include "rates_warehouse/frm_aliquote_iva.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "rates_warehouse/article_vat.h"

namespace {

// The names are the object names the constructor gives the edits, "txtIva" plus two digits. Five
// characters hold a rate such as "22,00".
const FieldRule kRules[] = {
    {"txtIva01", 5, KeyRule::Amount, TypingRule::None, ExitRule::AmountTwoDecimals},
    {"txtIva02", 5, KeyRule::Amount, TypingRule::None, ExitRule::AmountTwoDecimals},
    {"txtIva03", 5, KeyRule::Amount, TypingRule::None, ExitRule::AmountTwoDecimals},
};

const QString kWriteFailed = QStringLiteral(
    "Attenzione: non è stato possibile salvare le aliquote IVA nel file delle impostazioni."
    "\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella cartella di installazione "
    "del programma.");

}  // namespace

TfrmAliquoteIva::TfrmAliquoteIva(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmAliquoteIva"),
                     QStringLiteral(" Impostazione aliquote IVA")) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  FixClientSize(this, 647, 501);
  PaintPanelGradient(this);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setGeometry(16, 16, 615, 415);
  // The white body behind the title, the band and the note.
  MakeShape(panel, QStringLiteral("shpCorpo"), panel->rect(),
            QStringLiteral("background: white; border: 1px solid #AEB7C2;"));
  // Qt stacks later siblings on top, so shpCorpo has to be made before this title and the band, or
  // it would cover them.
  QLabel* title =
      MakeText(panel, QStringLiteral("imgTitolo"), QStringLiteral("IMPOSTAZIONE ALIQUOTE IVA"),
               QStringLiteral("Verdana"), 20, true, 20, 16);
  title->setStyleSheet(QStringLiteral("color: #1F4E79;"));
  MakeDialogText(panel, QStringLiteral("lblIstruzioni"),
                 QStringLiteral("Indicare tre diverse aliquote IVA da utilizzare nella "
                                "compilazione delle schede di magazzino."),
                 20, 56, 575, 36);
  QLabel* twoDecimals = MakeDialogText(
      panel, QStringLiteral("lblDecimali"),
      QStringLiteral("Scrivere ogni aliquota con due decimali dopo la virgola, ad esempio 22,00."),
      20, 94, 575, 20);
  twoDecimals->setStyleSheet(QStringLiteral("color: red;"));
  MakeDialogText(panel, QStringLiteral("lblEsenti"),
                 QStringLiteral("Per i beni o servizi esenti da IVA non occorre indicare alcun "
                                "valore."),
                 20, 116, 575, 20);

  auto* band = new QFrame(panel);
  band->setObjectName(QStringLiteral("shpIva"));
  band->setGeometry(20, 150, 575, 200);
  // The rule is tied to the name shpIva because a style sheet also reaches child widgets, and
  // QLabel is a QFrame: a plain QFrame rule would restyle the labels in the band too.
  band->setStyleSheet(QStringLiteral("QFrame#shpIva { background: #FCE4C4; border: none; }"));
  QLineEdit* fields[3];
  for (int i = 0; i < 3; ++i) {
    const QString n = TwoDigits(i + 1);
    // The rows start at 14, 76 and 138; the last frame ends at 188, inside the band's height of
    // 200.
    const int y = 14 + i * 62;
    MakeText(band, QStringLiteral("lblNumIva") + n, QStringLiteral("%1.").arg(i + 1),
             QStringLiteral("Verdana"), 20, true, 180, y + 10);
    auto* frame = new QFrame(band);
    frame->setObjectName(QStringLiteral("shpIva") + n);
    frame->setGeometry(220, y, 150, 50);
    frame->setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid #1F4E79; background: white; }"));
    // The edit is a sibling of the frame, not its child, and sits 6 pixels inside it on each side:
    // 226 against 220, and 138 wide against 150.
    fields[i] = MakeDialogField(band, QStringLiteral("txtIva") + n, QStringLiteral("Verdana"), 20,
                                true, 226, y + 6, 138, 38);
    fields[i]->setAlignment(Qt::AlignCenter);
    // The blue frame around it is the field's frame.
    fields[i]->setFrame(false);
    // Only a starting text: FormShow replaces it with the rates read from the file.
    fields[i]->setText(DefaultVatRates().at(i));
    MakeText(band, QStringLiteral("lblPercIva") + n, QStringLiteral("%"), QStringLiteral("Verdana"),
             20, true, 380, y + 10);
    // Chains each edit to the one before it, so Tab goes down the rows.
    if (i > 0) setTabOrder(fields[i - 1], fields[i]);
  }
  txtIva01 = fields[0];
  txtIva02 = fields[1];
  txtIva03 = fields[2];
  // One line under the band.
  MakeDialogText(panel, QStringLiteral("icoNote"),
                 QStringLiteral("Applica e chiudi conferma le impostazioni, Annulla esce senza "
                                "salvare."),
                 20, 372, 575, 20);

  btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 16,
                                448, 160, 36);
  btnApplica = MakeDialogButton(this, QStringLiteral("btnApplica"),
                                QStringLiteral("Applica e chiudi"), 471, 448, 160, 36);
  // The rates mark no focus: no highlight rectangle around their frames.
  ApplyFieldRules(this, {.rules = kRules, .focusFrames = false});
  connect(btnApplica, &QPushButton::clicked, this, &TfrmAliquoteIva::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAliquoteIva::btnAnnullaClick);
}

// Each opening shows what the file holds now; showing never creates it.
void TfrmAliquoteIva::FormShow() {
  // ReadVatRates gives three entries, so the indexes 0 to 2 below are valid.
  shown_ = ReadVatRates();
  txtIva01->setText(shown_[0]);
  txtIva02->setText(shown_[1]);
  txtIva03->setText(shown_[2]);
  txtIva01->setFocus(Qt::OtherFocusReason);
}

void TfrmAliquoteIva::btnApplicaClick() {
  // Must come before the comparison, which works on texts: a field still holding "22" would not
  // equal "22,00".
  ApplyFocusedExitRule(this);
  QLineEdit* const fields[] = {txtIva01, txtIva02, txtIva03};
  // Two equal rates (as texts) put all three back to the defaults, silently.
  const auto same = [](const QLineEdit* a, const QLineEdit* b) {
    return Trim(a->text()) == Trim(b->text());
  };
  // All three are replaced, not just the repeated one: 4,00, 10,00 and 10,00 become 22,00, 10,00
  // and 5,00, and the 4,00 is lost. Two blank fields count as equal as well.
  if (same(txtIva01, txtIva02) || same(txtIva01, txtIva03) || same(txtIva02, txtIva03))
    for (int i = 0; i < 3; ++i) fields[i]->setText(DefaultVatRates().at(i));
  // On failure the dialog stays open with the typed texts, and shown_ is unchanged, so a second
  // try compares with the same rates.
  if (!WriteVatRates({txtIva01->text(), txtIva02->text(), txtIva03->text()}, shown_)) {
    ErrorBox(this, kWriteFailed);
    return;
  }
  close();
}

void TfrmAliquoteIva::btnAnnullaClick() { close(); }

void OpenVatRates(QWidget* owner) { ShowOnDemand<TfrmAliquoteIva>(owner); }
