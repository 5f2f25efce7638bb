#include "common/ui/document_report_fill.h"

#include "common/report.h"
#include "common/text.h"
#include "common/ui/document_rows.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_card_print.h"
#include "common/ui/windows.h"

namespace {

const char* const kRowColumns[] = {"txtQuant", "txtCodice", "txtDesc",
                                   "txtPrezzo", "txtPercSconto", "txtImporto"};
const char* const kTotals[] = {"txtTotImponibile", "txtPercIva", "txtTotImposta",
                               "txtTotIva", "txtTotEsente", "txtTotFattura"};

void SetText(Report& report, const QString& object, const QString& text) {
  if (ReportObject* o = report.findObject(object)) o->setText(text);
}

}  // namespace

std::vector<DocumentText> DocumentHeaderTexts(const char* numberPrefix) {
  return {
      {"txtNumFatt", {Fixed(numberPrefix), Named("txtNumFatt")}},
      {"txtData", {Fixed("Data emissione:  "), Named("txtData")}},
      {"txtDitta", {Named("txtDitta")}},
      {"txtViaDitta", {Named("txtViaDitta")}},
      {"txtCittaDitta",
       {Named("txtCapDitta"), Fixed(" "), Named("txtCittaDitta"), Fixed(" "),
        Named("txtProvDitta")}},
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
}

void FillDocumentFromEditor(Report& report, const QImage& logo, const DocumentFill& fill) {
  QWidget* editor = FindModuleWindow(QString::fromUtf8(fill.editor));
  if (!editor) return;
  // The field being typed in is printed as it will be stored.
  ApplyFocusedExitRule(editor);
  auto valueOf = [editor](const QString& name) { return Trim(ComponentText(editor, name)); };
  auto put = [&](std::span<const DocumentText> texts) {
    for (const DocumentText& t : texts) {
      const bool shown = !t.onlyWith || !valueOf(QString::fromUtf8(t.onlyWith)).isEmpty();
      SetText(report, QString::fromUtf8(t.object),
              shown ? BuildValue(t.value, valueOf) : QString());
    }
  };
  if (ReportObject* picture = report.findObject(QStringLiteral("imgLogo")))
    picture->picture = logo;
  put(fill.header);
  for (const char* column : kRowColumns)
    for (int row = 1; row <= kDocumentRows; ++row) {
      const QString name = QString::fromUtf8(RowComponent(column, row));
      SetText(report, name, valueOf(name));
    }
  for (const char* total : kTotals)
    SetText(report, QString::fromUtf8(total), valueOf(QString::fromUtf8(total)));
  put(fill.footer);
}
