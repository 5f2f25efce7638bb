#include "quotes/quote_document.h"

#include <vector>

#include "common/report.h"
#include "common/text.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_output_window.h"
#include "common/ui/document_rows.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_card_print.h"
#include "common/ui/windows.h"
#include "common/value_pieces.h"

namespace {

// A template object and its text: fixed pieces and the editor's components, each trimmed.
struct DocumentText {
  const char* object;
  std::vector<ValuePiece> value;
  // Left empty, prefix included, when this component is empty.
  const char* onlyWith = nullptr;
};

const std::vector<DocumentText> kHeaderTexts = {
    {"txtNumFatt", {Fixed("Preventivo n. "), Named("txtNumFatt")}},
    {"txtData", {Fixed("Data emissione:  "), Named("txtData")}},
    {"txtDitta", {Named("txtDitta")}},
    {"txtViaDitta", {Named("txtViaDitta")}},
    {"txtCittaDitta",
     {Named("txtCapDitta"), Fixed(" "), Named("txtCittaDitta"), Fixed(" "), Named("txtProvDitta")}},
    {"txtIvaDitta",
     {Fixed("P.IVA: "), Named("txtIvaDitta"), Fixed("  C.F. "), Named("txtCodFiscDitta")}},
    {"txtLibero01", {Named("txtLibero01")}},
    {"txtLibero02", {Named("txtLibero02")}},
    {"txtCliente", {Named("txtCliente")}},
    {"txtViaCliente", {Named("txtViaCliente")}},
    {"txtCittaCliente",
     {Named("txtCapCliente"), Fixed(" "), Named("txtCittaCliente"), Fixed(" "),
      Named("txtProvCliente")}},
    {"txtCodFiscCliente", {Fixed("C.F. "), Named("txtCodFiscCliente")}, "txtCodFiscCliente"},
    {"txtIvaCliente", {Fixed("P.IVA: "), Named("txtIvaCliente")}, "txtIvaCliente"},
    {"txtRiferimenti", {Named("txtRiferimenti")}},
    {"txtPagamento", {Fixed("Pagamento: "), Named("txtPagamento")}},
    {"txtBanca", {Fixed("Banca d'appoggio: "), Named("txtBanca")}},
    {"txtIban", {Fixed("IBAN: "), Named("txtIban")}},
    {"txtNote", {Fixed("Note: "), Named("txtNote")}},
};

const char* const kRowColumns[] = {"txtQuant", "txtCodice", "txtDesc",
                                   "txtPrezzo", "txtPercSconto", "txtImporto"};
const char* const kTotals[] = {"txtTotImponibile", "txtPercIva", "txtTotImposta",
                               "txtTotIva", "txtTotEsente", "txtTotFattura"};

const std::vector<DocumentText> kVehicleTexts = {
    {"txtVeicolo", {Fixed("Tipo veicolo:  "), Named("memVeicolo")}},
    {"txtMarca", {Fixed("Marca e modello:  "), Named("memMarca")}},
    {"txtColore", {Fixed("Telaio:  "), Named("memColore")}},
    {"txtImmatricolazione", {Fixed("Data immatricolazione:  "), Named("memImmatricolazione")}},
    {"txtAlimentazione", {Fixed("Alimentazione:  "), Named("memAlimentazione")}},
    {"txtTarga", {Fixed("Targa:  "), Named("memTarga")}},
};

void SetText(Report& report, const QString& object, const QString& text) {
  if (ReportObject* o = report.findObject(object)) o->setText(text);
}

constexpr const char* kQuoteExplanationPrint =
    "Stampa su carta il preventivo con i dati indicati nei campi della scheda.";

}  // namespace

void FillQuoteDocument(Report& report, const QImage& logo) {
  QWidget* editor = FindModuleWindow(QStringLiteral("frmPreventivi"));
  if (!editor) return;
  // The field being typed in is printed as it will be stored.
  ApplyFocusedExitRule(editor);
  auto valueOf = [editor](const QString& name) { return Trim(ComponentText(editor, name)); };
  auto fill = [&](const std::vector<DocumentText>& texts) {
    for (const DocumentText& t : texts) {
      const bool shown = !t.onlyWith || !valueOf(QString::fromUtf8(t.onlyWith)).isEmpty();
      SetText(report, QString::fromUtf8(t.object), shown ? BuildValue(t.value, valueOf) : QString());
    }
  };
  if (ReportObject* picture = report.findObject(QStringLiteral("imgLogo")))
    picture->picture = logo;
  fill(kHeaderTexts);
  for (const char* column : kRowColumns)
    for (int row = 1; row <= kDocumentRows; ++row) {
      const QString name = QString::fromUtf8(RowComponent(column, row));
      SetText(report, name, valueOf(name));
    }
  for (const char* total : kTotals)
    SetText(report, QString::fromUtf8(total), valueOf(QString::fromUtf8(total)));
  fill(kVehicleTexts);
}

const DocumentOutputSetup kQuotePrint{
    .objectName = "frmStampaPrev",
    .caption = " Stampa scheda",
    .action = "Stampa",
    .ending = DocumentEnding::Print,
    .client = {364, 287},
    .heading = "Stampa preventivo",
    .explanation = kQuoteExplanationPrint,
    .reportFile = "preventivo",
    .fill = &FillQuoteDocument,
};

const DocumentOutputSetup kQuotePreview{
    .objectName = "frmAnteprimaPrev",
    .caption = " Anteprima di stampa",
    .action = "Mostra anteprima",
    .ending = DocumentEnding::Preview,
    .client = {364, 287},
    .heading = "Anteprima di stampa",
    .explanation = "Mostra sullo schermo, prima della stampa, il preventivo con i dati indicati "
                   "nei campi della scheda.",
    .reportFile = "preventivo",
    .fill = &FillQuoteDocument,
};

const DocumentOutputSetup kQuotePdf{
    .objectName = "frmCrea_PDF_Prev",
    .caption = " Esporta in PDF",
    .action = "Crea PDF",
    .ending = DocumentEnding::Pdf,
    .client = {363, 299},
    .heading = "Esporta in PDF",
    .explanation = "Esporta in un file PDF il preventivo con i dati indicati nei campi della "
                   "scheda.",
    .reportFile = "preventivo",
    .fill = &FillQuoteDocument,
    .pdfFile = "Preventivo.pdf",
    .pdfInfo = {QStringLiteral("Preventivo"), QStringLiteral("Preventivo"),
                QStringLiteral("FastReport"), QStringLiteral("Quarzolo")},
    .open = &TMisc::Open,
};
