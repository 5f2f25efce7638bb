/*
 * A dialog built in code shows the values of a privacy notice in editable fields and prints them
 * through a document template. Three tables carry the details: the typing rules, the places on the
 * panel, and the template boxes with their sources. The caller prefills the edits by name through
 * setValue, and printing reads them back by name, so object names are the link between all the
 * parts.
 */
#include "contracts/frm_privacy.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/document_dialog.h"
#include "common/ui/document_output.h"
#include "common/ui/field_rules.h"
#include "common/ui/module_frame.h"
#include "common/ui/styled_edit.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

namespace {

using T = TypingRule;

// The edits in tab order, which is also the Enter ring.
const FieldRule kEdits[] = {
    {"txtNumContratto", 30},
    {"txtData", 10},
    {"txtDitta", 250},
    {"txtCliente", 120},
    {"txtCodFisc", 16, KeyRule::EnterOnly, T::UpperTrim},
    {"txtDataNasc", 30},
    {"txtComuneNasc", 50},
    {"txtProvNasc", 2, KeyRule::EnterOnly, T::UpperTrim},
    {"txtPrivacy", 120},
    {"txtLuogoFirma", 120},
    {"txtDataFirma", 10},
};

// Entries are matched to kEdits by position alone, so a field added, removed or moved in one table
// needs the same change in the other.
struct EditPlace {
  const char* title;
  int x, y, width;
};
// Title and place of each edit of kEdits, in the white panel.
const EditPlace kPlaces[] = {
    {"Contratto n.", 16, 112, 190},
    {"Data stipula:", 222, 112, 110},
    {"Locatore (Ditta autonoleggio):", 348, 112, 253},
    {"Cognome e nome Cliente:", 16, 166, 314},
    {"Codice fiscale:", 348, 166, 253},
    {"Data di nascita:", 16, 220, 150},
    {"Comune di nascita:", 182, 220, 320},
    {"Prov.", 518, 220, 83},
    {"Titolare privacy:", 16, 274, 585},
    {"Luogo:", 16, 328, 420},
    {"Data:", 452, 328, 149},
};

// The template's value boxes and the edits they show, as typed: no exit rule is applied.
const DocumentOutput kNotice{
    .templateFile = "informativa_privacy",
    .fills =
        {
            {"txtCliente", {Named("txtCliente")}},
            {"txtDataNasc", {Named("txtDataNasc")}},
            {"txtLuogoNasc", {Named("txtComuneNasc")}},
            {"txtProvNasc", {Named("txtProvNasc")}},
            {"txtCodFisc", {Named("txtCodFisc")}},
            {"txtNumContratto", {Named("txtNumContratto")}},
            {"txtDataSti", {Named("txtData")}},
            {"txtDitta", {Named("txtDitta")}},
            {"txtPrivacy", {Named("txtPrivacy")}},
            {"txtData", {Named("txtLuogoFirma"), Fixed(", "), Named("txtDataFirma"), Fixed(".")}},
        },
    .focusedExitRule = false,
    .printFailure =
        "Attenzione: la stampa non è andata a buon fine.\n\r\n\rSi consiglia di "
        "controllare le impostazioni della stampante.",
};

}  // namespace

// Builds the panel, its headings, the edits and the buttons in that order, because later steps
// look up widgets created earlier.
TfrmPrivacy::TfrmPrivacy(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmPrivacy"),
                     QStringLiteral(" Informativa sulla Privacy")) {
  ShapeDocumentDialog(this, 647, 523);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("panScheda"));
  // The panel leaves 12 pixels on either side of the 647 wide dialog, since 12 + 623 + 12 = 647.
  // Its right edge at 635 is also where the print button ends, 485 + 150.
  panel->setGeometry(12, 12, 623, 440);
  // The selector with the object name keeps the white background on the panel itself, so the child
  // widgets do not inherit it.
  panel->setStyleSheet(QStringLiteral("QFrame#panScheda { background: white; }"));
  auto* band = MakeDialogText(panel, QStringLiteral("imgTitolo01"),
                              QStringLiteral("INFORMATIVA PER IL TRATTAMENTO DEI DATI PERSONALI"),
                              76, 14, 530, 34);
  band->setAlignment(Qt::AlignCenter);
  band->setStyleSheet(QStringLiteral("background: #1F4E79; color: #FFD700;"));
  // This bold copy of the band's font is used again for every edit in the loop below.
  QFont bold = band->font();
  bold.setBold(true);
  band->setFont(bold);
  auto* subtitle = MakeDialogText(
      panel, QStringLiteral("imgTitolo02"),
      QStringLiteral("CON NOTIFICAZIONE RIGUARDANTE L'UTILIZZO DI SISTEMI DI GEOLOCALIZZAZIONE "
                     "(GPS)"),
      76, 52, 530, 24);
  subtitle->setAlignment(Qt::AlignCenter);
  // A title picture reads in one line.
  subtitle->setWordWrap(false);
  subtitle->setFont(DesignFont(QStringLiteral("Verdana"), 11));
  MakePicture(panel, QStringLiteral("imgContratto"), PicturePath(QStringLiteral("sez_contratto")),
              24, 28, 32, 32);

  // The loop runs over the length of kEdits, so kPlaces must have at least as many entries or the
  // index reads past its end.
  for (std::size_t i = 0; i < std::size(kEdits); ++i) {
    const EditPlace& place = kPlaces[i];
    const QString name = QString::fromUtf8(kEdits[i].field);
    // The title's name swaps the three-letter prefix, so "txtCliente" gets the label "titCliente".
    MakeDialogText(panel, QStringLiteral("tit") + name.mid(3), QString::fromUtf8(place.title),
                   place.x, place.y, place.width, 18);
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(name);
    // The edit starts 20 pixels below its title: for y 112 the title covers 112 to 130 and the
    // edit 132 to 158, which leaves 8 pixels before the next row at 166.
    edit->setGeometry(place.x, place.y + 20, place.width, 26);
    edit->setFont(bold);
    StyledEditBackground(edit);
  }
  // The rules refer to the edits by name, so the edits must exist by now.
  ApplyFieldRules(this, {.rules = kEdits, .focusFrames = false});

  QPushButton* btnChiudi = MakeDialogButton(this, QStringLiteral("btnChiudi"),
                                            QStringLiteral("Chiudi"), 12, 470, 150, 34);
  QPushButton* btnStampa = MakeDialogButton(this, QStringLiteral("btnStampa"),
                                            QStringLiteral("Stampa"), 485, 470, 150, 34);
  // Qt's default tab order follows creation, which already chains the edits as in kEdits; these
  // two calls continue from the last edit to the buttons.
  setTabOrder(OwnComponent<QLineEdit>(this, QStringLiteral("txtDataFirma")), btnChiudi);
  setTabOrder(btnChiudi, btnStampa);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmPrivacy::btnChiudiClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmPrivacy::btnStampaClick);
}

// A name that matches no edit is ignored without any message, so a misspelt name in the caller
// shows up only as an empty field.
void TfrmPrivacy::setValue(const char* edit, const QString& text) {
  if (auto* e = OwnComponent<QLineEdit>(this, QString::fromUtf8(edit))) e->setText(text);
}

// The fields normally arrive prefilled, so focus starts on the print button rather than on the
// first edit.
void TfrmPrivacy::FormShow() {
  OwnComponent<QPushButton>(this, QStringLiteral("btnStampa"))->setFocus(Qt::OtherFocusReason);
}

// The boxes are filled from the edits as they stand now, so corrections made here reach the paper.
// Mind the names: the dialog's txtData goes to the template's txtDataSti, while the template's
// txtData takes place and date of signing, such as "Roma, 01/03/2024."
void TfrmPrivacy::btnStampaClick() {
  // A failed print has been told; the notice closes either way.
  OutputDocument(kNotice, OutputEnding::Print, {.window = this});
  close();
}

void TfrmPrivacy::btnChiudiClick() { close(); }
