/*
 * Prints or previews the contract front and the vehicle check sheet, and opens the fixed contract
 * conditions, from one dialog with a button for each task. One table of fields yields two template
 * descriptions, built once and shared by later clicks. A click hands the right description to
 * OutputDocument together with the logo loaded when the dialog was shown, so FormShow has to run
 * before a document is produced. Printing and previewing close the dialog on success; opening the
 * conditions leaves it as it is.
 */
#include "contracts/frm_stampa_lav.h"

#include <QLabel>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_dialog.h"
#include "common/ui/document_output.h"
#include "common/ui/editor_layout.h"
#include "common/ui/firm_logo.h"
#include "common/ui/module_frame.h"
#include "common/ui/windows.h"
#include "contracts/contract_record.h"

namespace {

// A template object, the label before the editor component of the same name on the contract
// front and on the check sheet: nullptr where that template does not show it, "" for the bare
// value.
struct FilledText {
  // One name serves two places, the object in the template and the component in the contract
  // editor, so a rename on one side has to be made on the other as well.
  const char* object;
  const char* front;
  const char* sheet;
};

// The two label columns are independent. txtKmParte has "Km partenza:  " on the front but stands
// bare on the check sheet; txtKmRientro and txtDifetti go to the sheet alone, and the prices, the
// deposit and the clauses to the front alone. The blanks that end a label are part of the output
// and separate it from the value.
const FilledText kFilled[] = {
    {"txtNumContratto", "Contratto autonoleggio senza conducente n. ", "Rif. Contratto n. "},
    {"txtData", "Data stipula:  ", "Data stipula:  "},
    {"txtLuogo", "Luogo:  ", "Luogo:  "},
    {"txtPagamento", "", nullptr},
    {"txtDitta", "", ""},
    {"txtCliente", "Cognome e nome:  ", "Cognome e nome:  "},
    {"txtSesso", "Sesso:  ", "Sesso:  "},
    {"txtIndirizzoRes", "Indirizzo:  ", "Indirizzo:  "},
    {"txtComuneRes", "Città:  ", "Città:  "},
    {"txtProvRes", "Prov.  ", "Prov.  "},
    {"txtCapRes", "CAP:  ", "CAP:  "},
    {"txtCodFisc", "Codice Fiscale:  ", "Codice Fiscale:  "},
    {"txtRecapito", "Tel.  ", "Tel.  "},
    {"txtDataNasc", "Data nasc.  ", "Data nasc.  "},
    {"txtComuneNasc", "Luogo nasc.  ", "Luogo nasc.  "},
    {"txtProvNasc", "Prov.  ", "Prov.  "},
    {"txtTipoPat", "Tipo patente:  ", "Tipo patente:  "},
    {"txtNumPat", "N.  ", "N.  "},
    {"txtEnteRil", "Ente ril.  ", "Ente ril.  "},
    {"txtDataRil", "Data ril.  ", "Data ril.  "},
    {"txtDataSca", "Data scad.  ", "Data scad.  "},
    {"txtConducente", "Conducente supplementare:  ", "Conducente supplementare:  "},
    {"txtVeicolo", "Tipo:  ", "Tipo:  "},
    {"txtMarca", "Marca:  ", "Marca:  "},
    {"txtColore", "Colore:  ", "Colore:  "},
    {"txtAlimentazione", "Alimentazione:  ", "Alimentazione:  "},
    {"txtTarga", "Targa:  ", "Targa:  "},
    {"txtPosti", "Posti:  ", "Posti:  "},
    {"txtImpianti", "Accessori:  ", nullptr},
    {"txtTariffa", "Tipo tariffa:  ", nullptr},
    {"txtConteggio", "Criterio conteggio:  ", nullptr},
    {"txtEccedenza", "Calcolo eccedenza:  ", nullptr},
    {"txtImporto", "Imp. unitario:  € ", nullptr},
    {"txtTotale", "Imp. totale:  € ", nullptr},
    {"txtDataInizio", "Data inizio:  ", "Data inizio:  "},
    {"txtOraInizio", "Ora inizio:  ", "Ora inizio:  "},
    {"txtSedeRit", "Sede ritiro:  ", "Sede ritiro:  "},
    {"txtDataFine", "Data fine:  ", "Data fine:  "},
    {"txtOraFine", "Ora fine:  ", "Ora fine:  "},
    {"txtSedeRic", "Sede riconsegna:  ", "Sede riconsegna:  "},
    {"txtTotGiorni", "Tot. giorni:  ", "Tot. giorni:  "},
    {"txtLivello", "Livello carburante:  ", "Livello carburante:  "},
    {"txtKmParte", "Km partenza:  ", ""},
    {"txtKmRientro", nullptr, ""},
    {"txtDifetti", nullptr, ""},
    {"txtCauzione", "Cauzione:  € ", nullptr},
    {"txtForo", "", nullptr},
    {"txtPrivacy", "", nullptr},
    {"txtAssicurazioni", "", nullptr},
    {"txtNote", "", nullptr},
};

// A bare file name; btnCondizioniClick puts the program folder before it. The document is opened
// as it is, with no fields filled in.
const QString kConditions = QStringLiteral("Condizioni_Contrattuali_NSC.pdf");

// Each box shows its label and the trimmed component of the same name.
DocumentOutput ContractTemplate(ContractDocument document) {
  const bool front = document == ContractDocument::Front;
  DocumentOutput output{
      .templateFile = front ? "contratto_nsc" : "verifica_stato_veicolo",
      .window = kContractEditor,
      .logoBox = "imgLogo",
  };
  // The test is on the pointer, not on the text. An empty label is not null, so txtDitta still
  // gets a fill, with nothing before its value, while txtNote is skipped on the check sheet.
  for (const FilledText& t : kFilled)
    if (const char* label = front ? t.front : t.sheet)
      output.fills.push_back(SameNameFill(t.object, label));
  // The print time has no row in the table because it does not come from an editor field of the
  // same name; both documents get it.
  output.fills.push_back(PrintedAtFill());
  return output;
}

}  // namespace

// Both descriptions are built on the first call, whichever is asked for, and the returned
// reference stays valid until the program ends. They hold names and labels, not values or the
// logo, so a later click can reuse them after the contract on screen has changed.
const DocumentOutput& ContractDocumentOutput(ContractDocument document) {
  static const DocumentOutput front = ContractTemplate(ContractDocument::Front);
  static const DocumentOutput sheet = ContractTemplate(ContractDocument::CheckSheet);
  return document == ContractDocument::Front ? front : sheet;
}

TfrmStampaLav::TfrmStampaLav(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmStampaLav"),
                     QStringLiteral(" Stampa contratto N.S.C.")) {
  ShapeDocumentDialog(this, 363, 468);
  MakeTitlePanel(this, QStringLiteral("imgLogo01"), QRect(23, 16, 317, 193),
                 QStringLiteral("titolo_stampa"), QStringLiteral("Stampa contratto N.S.C."),
                 QStringLiteral("I pulsanti sottostanti stampano il fronte e il retro del "
                                "contratto di autonoleggio senza conducente.\n\nL'ultimo stampa "
                                "la scheda per la verifica dello stato del veicolo alla sua "
                                "riconsegna."));
  // Starts empty. FormShow finds this label again by its name and gives it the firm's logo, so the
  // two names must agree.
  auto* imgLogo = MakeHiddenLabel(this, QStringLiteral("imgLogo"), QString());
  auto* imgTemp = MakeHiddenLabel(this, QStringLiteral("imgTemp"), QString());
  imgTemp->setPixmap(QPixmap::fromImage(DefaultFirmLogo()));
  Q_UNUSED(imgLogo);
  struct Button {
    const char* name;
    const char* text;
    void (TfrmStampaLav::*click)();
  };
  const Button buttons[] = {
      {"btnAnteprima", "Anteprima", &TfrmStampaLav::btnAnteprimaClick},
      {"btnStampa", "Stampa Contratto N.S.C. (fronte)", &TfrmStampaLav::btnStampaClick},
      {"btnCondizioni", "Stampa Condizioni contrattuali (retro)",
       &TfrmStampaLav::btnCondizioniClick},
      {"btnSchedaVerifica", "Stampa Scheda verifica stato veicolo",
       &TfrmStampaLav::btnSchedaVerificaClick},
      {"btnAnnulla", "Chiudi", &TfrmStampaLav::btnAnnullaClick},
  };
  QWidget* previous = nullptr;
  // Each button is 34 high and the step is 48, so the five start at 226, 274, 322, 370 and 418.
  // The last background ends at 414 + 42 = 456, inside the dialog height of 468; a sixth button
  // would need a taller dialog.
  int y = 226;
  for (const Button& b : buttons) {
    // The background takes its name from the button, with "shp" in place of the first three
    // letters: btnStampa gives shpStampa. It is made before the button because Qt stacks later
    // siblings on top.
    MakeShape(this, QStringLiteral("shp") + QString::fromUtf8(b.name).mid(3),
              QRect(18, y - 4, 327, 42),
              QStringLiteral("background: #E6EFF8; border-radius: 4px;"));
    QPushButton* button = MakeDialogButton(this, QString::fromUtf8(b.name),
                                           QString::fromUtf8(b.text), 23, y, 317, 34);
    button->setCursor(Qt::PointingHandCursor);
    // The connection copies the member pointer, so the local table may go away when the
    // constructor ends.
    connect(button, &QPushButton::clicked, this, b.click);
    // Tab follows the order of the table; the first button has no predecessor to be linked to.
    if (previous) setTabOrder(previous, button);
    previous = button;
    y += 48;
  }
}

// The image is kept in logo_ for the documents as well as shown in the label, so both come from
// the same load.
void TfrmStampaLav::FormShow() {
  logo_ = LoadFirmLogo();
  OwnComponent<QLabel>(this, QStringLiteral("imgLogo"))->setPixmap(QPixmap::fromImage(logo_));
}

void TfrmStampaLav::btnAnteprimaClick() {
  // A failure has been reported; the dialog stays for another try.
  if (OutputDocument(ContractDocumentOutput(ContractDocument::Front), OutputEnding::Preview,
                     {.logo = logo_, .asker = this}))
    close();
}

// Uses the same description as the preview and differs only in the ending. A false result keeps
// the dialog open.
void TfrmStampaLav::btnStampaClick() {
  if (OutputDocument(ContractDocumentOutput(ContractDocument::Front), OutputEnding::Print,
                     {.logo = logo_, .asker = this}))
    close();
}

void TfrmStampaLav::btnSchedaVerificaClick() {
  if (OutputDocument(ContractDocumentOutput(ContractDocument::CheckSheet), OutputEnding::Print,
                     {.logo = logo_, .asker = this}))
    close();
}

// The quotes keep a program path that contains blanks in one piece. Nothing from the editor or the
// logo is needed here.
void TfrmStampaLav::btnCondizioniClick() {
  TMisc::Open(QLatin1Char('"') + ProgramFile(kConditions) + QLatin1Char('"'));
}

void TfrmStampaLav::btnAnnullaClick() { close(); }
