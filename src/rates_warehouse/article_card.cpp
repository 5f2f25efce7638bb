/*
 * Lays out the article card as a list of captions and editor fields, which the shared card printer
 * turns into paper or a PDF. The texts come from the window frmMagazzino and not from the archive,
 * so changes not yet saved appear on the card. Height, width, length and expiry come from
 * memConsumo, memAderenza, memRumore and memOnde, the labels that the extra data dialog fills.
 */
#include "rates_warehouse/article_card.h"

#include "common/ui/dialogs/open_url.h"
#include "common/ui/record_card_print.h"

namespace {

// Some labels differ from the editor's own (purchase date and document, ordering terms,
// minimum stock, VAT rate); the amounts print as shown, without a currency sign.
const RecordCardSetup kArticleCard{
    .window = "frmMagazzino",
    .title = "SCHEDA ARTICOLO",
    .rows =
        {
            {"Codice articolo:", {Named("txtCodice")}},
            {"Tipologia:", {Named("txtTipologia")}},
            {"Marca:", {Named("txtMarca")}},
            {"Modello:", {Named("txtModello")}},
            {"Descrizione:", {Named("txtDescrizione")}},
            {"Accessori:", {Named("txtAccessori")}},
            {"Fornitore:", {Named("txtFornitore")}},
            {"Recapito preferenziale:", {Named("txtRecapiti")}},
            {"Data acquisto:", {Named("txtData")}},
            {"Documento acquisto:", {Named("txtDocumento")}},
            {"Modalità ordine merce:", {Named("txtOrdine")}},
            {"Giacenza:", {Named("txtGiacenza")}},
            {"Costo:", {Named("txtCosto")}},
            {"Valore (costo x giacenza):", {Named("txtValore")}},
            {"Preavviso sottoscorta:", {Named("txtSottoscorta"), Fixed(" pezzi rimasti")}},
            {"Prezzo:", {Named("txtPrezzo")}},
            {"Aliquota IVA:", {Named("txtPercIva")}},
            {"Prezzo con IVA:", {Named("txtPrezzo_con_Iva")}},
            {"Collocazione in magazzino:", {Named("txtCollocazione")}},
            {"Altezza:", {Named("memConsumo")}},
            {"Larghezza:", {Named("memAderenza")}},
            {"Lunghezza:", {Named("memRumore")}},
            {"Scadenza:", {Named("memOnde")}},
            {"Note:", {Named("txtNote")}},
        },
    .pdfFile = "Articolo.pdf",
    .open = &TMisc::Open,
};

}  // namespace

// Both commands pass the same kArticleCard and differ only in the ending, so a row added or
// renamed there changes the printed card and the PDF alike.
bool PrintArticleCard() { return PrintRecordCard(kArticleCard, CardEnding::Print); }
bool ExportArticleCardPdf() { return PrintRecordCard(kArticleCard, CardEnding::Pdf); }
