/*
 * Builds the long rental contract as RTF from a fixed list of pieces, where each piece is a run of
 * literal RTF parts mixed with the names of editor components. The list holds no contract data: a
 * caller's `value` function supplies the text of each named component while the output is made, so
 * one list serves all calls. The same pieces leave in three forms: as separate byte arrays, as one
 * joined document, and, for the articles alone, as plain text. Formatting runs on from piece to
 * piece, and the plain-text form finds the articles by position, so both the order and the number
 * of pieces matter.
 */
#include "contracts/contract_rtf.h"

#include <QRegularExpression>
#include <string>
#include <vector>

namespace {

// Fixed texts, and the values of the contract components named.
using Piece = std::vector<RtfPart>;

const char* const kUnderline48 = "________________________________________________";
const char* const kUnderline42 = "__________________________________________";

// An article: its title piece, its text piece and the paragraph mark that closes it.
void AddArticle(std::vector<Piece>& pieces, Piece title, Piece text) {
  // Exactly three pieces go in for each article, and ContractArticles counts on it: it steps
  // through the list in threes to reach each title and the text after it. An article that pushed a
  // fourth piece would shift the titles of those that follow.
  pieces.push_back(std::move(title));
  pieces.push_back(std::move(text));
  pieces.push_back({{"\\par"}});
}

// Used from Art. 4 on. Title(4, "Furto o sinistro.") gives "\par \pard\qc\b Art. 4 - Furto o
// sinistro.", and leaves bold switched on, so the text piece after it has to start with \b0. No
// colour or font is set here: the heading takes over those in force at the end of the article
// before it.
Piece Title(int number, const char* title) {
  return {{"\\par \\pard\\qc\\b Art. " + std::to_string(number) + " - " + title}};
}

// The customer's signature block.
void AddCustomerSignature(std::vector<Piece>& pieces) {
  // Pushes five pieces without any alignment or weight of their own, so the block looks like the
  // paragraph before it. It is used twice, after the approval of the clauses and after the
  // data-protection text, and both of those end justified and in regular weight.
  pieces.push_back({{"\\par"}});
  pieces.push_back({{"\\par IL CLIENTE"}});
  pieces.push_back({{"\\par"}});
  pieces.push_back({{"\\par "}, {kUnderline42}});
  pieces.push_back({{"\\par FIRMA"}});
}

// Pieces are appended strictly in document order. The record fields that are not written into the
// contract are KmRientro, Difetti, Note, DaSaldare and the attachments. A piece added or removed
// before Art. 1 changes the index of each article, and kFirstArticlePiece must then change with
// it.
std::vector<Piece> MakePieces() {
  std::vector<Piece> p;
  // The first brace opens the group that holds the whole document, and it is closed only by the
  // last piece of the list. A single piece is therefore not a readable RTF file by itself. The
  // three font entries are all Verdana, so the \f0, \f1 and \f2 switches further down do not
  // change the typeface.
  p.push_back(
      {{"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2"
        "\\fcharset0 Verdana;}{\\f1\\fnil Verdana;}{\\f2\\fnil\\fcharset0 Verdana;}}"}});
  // The empty entry before the first semicolon is colour 0, the reader's default; black is colour
  // 1. The \cf0 and \cf1 in the pieces choose between these two.
  p.push_back({{"{\\colortbl ;\\red0\\green0\\blue0;}"}});
  // Centring and bold begin here and are not switched off until the paragraph about the rental
  // firm, which opens with \pard\qj and \b0. The contract number, the date and the ruled line in
  // between rely on that and set neither.
  p.push_back(
      {{"\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs24 CONTRATTO DI NOLEGGIO DI AUTOVEICOLO "
        "SENZA CONDUCENTE\\cf1\\f1"}});
  // Sizes are in half-points: \fs20 sets the number and date in 10 point, under the 12-point title
  // set with \fs24.
  p.push_back({{"\\par \\cf0\\f0\\fs20 N. "},
               RtfValue("txtNumContratto"),
               {" del "},
               RtfValue("txtData"),
               {"\\cf1\\f1\\fs16"}});
  p.push_back({{"\\par \\fs24 "}, {kUnderline48}});
  p.push_back({{"\\par"}});
  // A value is put in bold by ending the part before it with "\b " and starting the part after it
  // with "\b0 ". One space after a control word only ends that word and is not printed. Where the
  // text needs a real space after the value there are two, as in "\b0  (denominata".
  p.push_back({{"\\par \\pard\\qj\\cf0\\b0\\f0\\fs20 Con il presente contratto, la ditta di "
                "autonoleggio \\b "},
               RtfValue("txtDitta"),
               {"\\b0  (denominata di seguito Locatore)\\cf1\\b\\f1"}});
  p.push_back({{"\\par"}});
  // There is no \b in this heading because the piece with the firm's name ends with one. If that
  // ending were dropped, the heading would print in regular weight.
  p.push_back({{"\\par \\pard\\qc\\cf0\\f0 CONCEDE IN NOLEGGIO\\cf1\\f1\\fs24"}});
  p.push_back({{"\\par"}});
  // With Roma, RM and 01/02/1980 the birth details print as "nato a Roma (RM) il 01/02/1980": the
  // doubled space after \b0 leaves one before the bracket, while the single space in "\b0 ) il"
  // leaves none before the closing one. The paragraph ends in regular weight, which the first line
  // of the vehicle list relies on.
  p.push_back({{"\\par \\pard\\qj\\cf0\\b0\\f0\\fs20 al Sig. \\b "},
               RtfValue("txtCliente"),
               {"\\b0  (denominato di seguito Cliente), nato a \\b "},
               RtfValue("txtComuneNasc"),
               {"\\b0  (\\b "},
               RtfValue("txtProvNasc"),
               {"\\b0 ) il \\b "},
               RtfValue("txtDataNasc"),
               {"\\b0 , sesso: \\b "},
               RtfValue("txtSesso"),
               {"\\b0 , codice fiscale: \\b "},
               RtfValue("txtCodFisc"),
               {"\\b0 , e residente a \\b "},
               RtfValue("txtComuneRes"),
               {"\\b0  (\\b "},
               RtfValue("txtProvRes"),
               {"\\b0 ), CAP: \\b "},
               RtfValue("txtCapRes"),
               {"\\b0 , in \\b "},
               RtfValue("txtIndirizzoRes"),
               {"\\b0 , recapito telefonico: \\b "},
               RtfValue("txtRecapito"),
               {"\\b0 , titolare della patente di guida di tipo \\b "},
               RtfValue("txtTipoPat"),
               {"\\b0 , n. \\b "},
               RtfValue("txtNumPat"),
               {"\\b0 , rilasciata dalla \\b "},
               RtfValue("txtEnteRil"),
               {"\\b0  in data \\b "},
               RtfValue("txtDataRil"),
               {"\\b0 , con scadenza in data \\b "},
               RtfValue("txtDataSca"),
               {"\\b0 , il veicolo di seguito indicato:"}});
  p.push_back({{"\\par"}});
  // Of the four spaces after \par the first ends the control word and the other three print as the
  // indent of the bullet. In the same way the two spaces after \b leave one between the label and
  // the value.
  p.push_back({{"\\par    \\bullet  Tipo:\\b  "}, RtfValue("txtVeicolo")});
  // The value of the line above was left in bold, so this line and those below it in the list
  // switch to \b0 before the bullet. The four spaces now follow \b0, and the indent stays at
  // three.
  p.push_back({{"\\par \\b0    \\bullet  Marca e modello:\\b  "}, RtfValue("txtMarca")});
  // \lang2057 stays in force over the plate and the seats. The fuel line brings back \lang1040,
  // the default language declared in the header as \deflang1040, so these lines cannot be
  // reordered without moving the switches too.
  p.push_back({{"\\par \\lang2057\\b0    \\bullet  Targa:\\b  "}, RtfValue("txtTarga")});
  p.push_back({{"\\par \\b0    \\bullet  Posti:\\b  "}, RtfValue("txtPosti")});
  p.push_back(
      {{"\\par \\lang1040\\b0    \\bullet  Alimentazione:\\b  "}, RtfValue("txtAlimentazione")});
  p.push_back({{"\\par \\b0    \\bullet  Colore:\\b  "}, RtfValue("txtColore")});
  p.push_back({{"\\par"}});
  // The string literals of a part are joined by the compiler with nothing between them, so each
  // line of text must carry its own space at the break. The closing \b is what puts the heading of
  // Art. 1 in bold.
  p.push_back(
      {{"\\par \\pard\\qj\\b0 alle condizioni particolari e a quelle generali stese nei "
        "seguenti articoli, che gli interessati dichiarano di accettare e che potranno "
        "essere derogate solo con specifico accordo scritto tra le parti.\\cf1\\b\\f1"}});
  p.push_back({{"\\par"}});

  // This title is piece 21 of the list, counting from 0, the value held in kFirstArticlePiece. It
  // has no \b of its own, since bold is already on. The text ends in \cf1\f2, and so the next
  // title has to set colour and font again.
  AddArticle(
      p,
      {{"\\par \\pard\\qc\\cf0\\f0 Art. 1 - Limiti e modalità di utilizzo del veicolo.\\cf1\\f1"}},
      {{"\\par \\pard\\qj\\cf0\\b0\\f0 Il Cliente si impegna a utilizzare il veicolo noleggiato "
        "esclusivamente per uso privato: è escluso il trasporto di persone o di merci a titolo "
        "oneroso, come ogni altro impiego commerciale del mezzo. Il Cliente non può manomettere "
        "il veicolo, i suoi impianti e i suoi dispositivi, né modificarne in alcun modo le "
        "caratteristiche; si impegna a condurlo con la massima diligenza, nel rispetto del Codice "
        "della Strada e delle norme di comune prudenza, e risponde in proprio delle conseguenze "
        "delle infrazioni commesse durante il noleggio. Il Cliente è tenuto a restituire il "
        "veicolo al termine del noleggio nel luogo e all'ora convenuti. È fatto divieto al "
        "Cliente di sublocare il veicolo, di cederlo a qualsiasi titolo a terzi o di farne un uso "
        "diverso da quello pattuito, pena la risoluzione immediata del presente contratto e il "
        "risarcimento di ogni danno. Il veicolo potrà essere condotto esclusivamente dal Cliente "
        "o dal Conducente Supplementare, Sig. \\b "},
       RtfValue("txtConducente"),
       {"\\b0 , purché in possesso di valida patente di guida rilasciata da almeno un anno. Il "
        "Conducente Supplementare guida il veicolo sotto la piena responsabilità del Cliente, che "
        "risponde del suo operato come del proprio per tutta la durata del noleggio.\\cf1\\f2"}});
  // Unlike Art. 1, this title needs \cf0\b\f0 written out: the text before it ended in regular
  // weight, in colour 1 and font 2. The text of this article ends in the same way, so the title of
  // Art. 3 repeats the three switches.
  AddArticle(
      p, {{"\\par \\pard\\qc\\cf0\\b\\f0 Art. 2 - Stato del veicolo al momento del ritiro."}},
      {{"\\par \\pard\\qj\\b0 Il Cliente dichiara di avere esaminato il veicolo e di riceverlo in "
        "perfetto stato di funzionamento, di manutenzione e di pulizia, con pneumatici il cui "
        "battistrada non è inferiore a 3 mm, e munito dei documenti richiesti per la circolazione "
        "in Italia e nei Paesi dell'Unione Europea, nonché delle seguenti polizze assicurative in "
        "corso di validità e franchigie: \\b "},
       RtfValue("txtAssicurazioni"),
       {"\\b0 . Il Cliente ha altresì appurato che il veicolo noleggiato è fornito dei seguenti "
        "accessori: \\b "},
       RtfValue("txtImpianti"),
       {"\\b0 . Al ritiro del veicolo, il chilometraggio registrato è pari a km \\b "},
       RtfValue("txtKmParte"),
       {"\\b0 .\\cf1\\f2"}});
  // The text ends without touching colour or font, so \cf0 and \f0 stay in force from here on.
  // That is why the titles after this one can be made by Title(), which sets just centring and
  // bold.
  AddArticle(
      p, {{"\\par \\pard\\qc\\cf0\\b\\f0 Art. 3 - Proprietà del bene locato."}},
      {{"\\par \\pard\\qj\\b0 Il veicolo oggetto del presente contratto è e resta di esclusiva "
        "proprietà del Locatore, o comunque nella sua piena disponibilità, per tutta la durata del "
        "noleggio. Il Cliente non acquista sul veicolo alcun diritto diverso dal suo godimento "
        "temporaneo alle condizioni qui stabilite. In caso di pignoramento, sequestro o di "
        "qualsiasi altro atto di terzi che riguardi il veicolo, il Cliente è tenuto a dichiarare "
        "che il veicolo è di proprietà altrui ed è condotto in forza di un contratto di noleggio, "
        "e a informarne per iscritto il Locatore entro 24 (ventiquattro) ore dal fatto, perché "
        "questi possa tutelare i propri diritti. Le spese sostenute dal Locatore per ottenere la "
        "restituzione del veicolo in conseguenza di fatti imputabili al Cliente restano a carico "
        "di quest'ultimo."}});
  AddArticle(
      p, Title(4, "Furto o sinistro."),
      {{"\\par \\pard\\qj\\b0 In caso di furto, anche parziale, del veicolo, il Cliente deve darne "
        "notizia al Locatore entro 24 (ventiquattro) ore e sporgere denuncia all'autorità "
        "competente, inviandone copia al Locatore. Ogni sinistro, anche di lieve entità, deve "
        "essere descritto per iscritto dal Cliente sul foglio di viaggio custodito tra i documenti "
        "del veicolo, con l'indicazione del luogo, dell'ora, delle persone e dei veicoli coinvolti "
        "e degli eventuali testimoni, e comunicato al Locatore non appena possibile. I danni "
        "derivanti da sinistri non denunciati, o denunciati in modo incompleto, sono addebitati "
        "per intero al Cliente."}});
  AddArticle(
      p, Title(5, "Danni a cose o animali."),
      {{"\\par \\pard\\qj\\b0 Il Locatore non risponde in alcun caso degli animali e delle cose "
        "trasportati o lasciati a bordo del veicolo, né dei danni che questi dovessero subire o "
        "causare durante il noleggio o dopo la riconsegna. Il Cliente è tenuto a risarcire i danni "
        "arrecati a terzi, a persone, cose o animali, che non siano coperti dalle polizze "
        "assicurative indicate nel presente contratto o che eccedano i massimali e le franchigie "
        "in esse previsti. Il Locatore si riserva di ispezionare il veicolo entro 15 (quindici) "
        "giorni dalla sua riconsegna e di addebitare al Cliente, con comunicazione scritta, i "
        "danni che non fossero stati rilevati al momento della restituzione del mezzo, qualora "
        "siano riconducibili al periodo del noleggio. Il Cliente potrà in ogni caso fornire la "
        "prova che i danni non dipendono da un suo comportamento."}});
  AddArticle(
      p, Title(6, "Reperibilità del Cliente."),
      {{"\\par \\pard\\qj\\b0 Per tutta la durata del noleggio il Cliente e il Conducente "
        "Supplementare devono essere reperibili 24 (ventiquattro) ore su 24 al recapito "
        "telefonico indicato nel presente contratto. Qualora il Locatore non riesca a mettersi in "
        "contatto con il Cliente dopo due tentativi di chiamata effettuati ad almeno un'ora di "
        "distanza l'uno dall'altro, il Locatore potrà trattenere l'intero deposito cauzionale e "
        "avviare le procedure per il recupero del veicolo, le cui spese saranno interamente a "
        "carico del Cliente."}});
  // Carries more values than the other articles: the rate, both ends of the rental, the days and
  // the total. They are printed as the editor gives them, with no arithmetic here, so the number
  // of days and the total agree only as far as the fields do. The minimum of one day stated in the
  // text matches cmdCalcolaClick in the editor, which shows 1 for a rental that starts and ends on
  // the same date.
  AddArticle(
      p, Title(7, "Ritiro e riconsegna del veicolo e tariffe applicate."),
      {{"\\par \\pard\\qj\\b0 Il veicolo è concesso in noleggio alle tariffe in vigore presso il "
        "Locatore alla data della sottoscrizione del presente contratto. La tipologia di tariffa "
        "scelta dal Cliente è quella \\b "},
       RtfValue("txtTariffa"),
       {"\\b0  il cui conteggio è effettuato secondo il seguente criterio: \\b "},
       RtfValue("txtConteggio"),
       {"\\b0 . La tariffa unitaria applicata per il noleggio stabilita tra le parti è pari ad "
        "euro \\b "},
       RtfValue("txtImporto"),
       {"\\b0 . Le eccedenze saranno calcolate nel seguente modo: \\b "},
       RtfValue("txtEccedenza"),
       {"\\b0 . Il periodo minimo di noleggio è pari a giorni 1 (uno). Il noleggio avrà inizio in "
        "data \\b "},
       RtfValue("txtDataInizio"),
       {"\\b0 , giorno in cui il veicolo dovrà essere ritirato dal Cliente alle ore \\b "},
       RtfValue("txtOraInizio"),
       {"\\b0  presso la sede \\b "},
       RtfValue("txtSedeRit"),
       {"\\b0 . Il noleggio terminerà in data \\b "},
       RtfValue("txtDataFine"),
       {"\\b0 , giorno in cui il veicolo dovrà essere riconsegnato dal Cliente entro le ore \\b "},
       RtfValue("txtOraFine"),
       {"\\b0  presso la sede \\b "},
       RtfValue("txtSedeRic"),
       {"\\b0 . Il noleggio avrà pertanto una durata complessiva di giorni \\b "},
       RtfValue("txtTotGiorni"),
       {"\\b0  per un importo totale dovuto dal Cliente al Locatore di euro \\b "},
       RtfValue("txtTotale"),
       {"\\b0 . Il pagamento degli importi dovuti dal Cliente al Locatore dovrà avvenire secondo "
        "le seguenti modalità: \\b "},
       RtfValue("txtPagamento"),
       {"\\b0 . Al termine della locazione il Cliente dovrà riconsegnare il veicolo nello stato in "
        "cui lo ha ricevuto, salvo il normale deperimento d'uso; le riparazioni dei danni che "
        "eccedono la normale usura saranno addebitate al Cliente. In caso di mancata o ritardata "
        "riconsegna non giustificata, il Cliente resta custode del veicolo e responsabile di ogni "
        "danno a esso arrecato fino alla sua effettiva restituzione."}});
  // The currency is part of the fixed text before the value, as it is for the unit price and the
  // total in Art. 7, so the amount fields should hold the figure alone.
  AddArticle(
      p, Title(8, "Cauzione."),
      {{"\\par \\pard\\qj\\b0 Per il noleggio del veicolo il Cliente è obbligato a depositare la "
        "somma di euro \\b "},
       RtfValue("txtCauzione"),
       {"\\b0  che verrà trattenuta dal Locatore al momento della firma del presente contratto a "
        "titolo di deposito cauzionale. Detta somma, che non è fruttifera, sarà restituita entro "
        "15 (quindici) giorni dalla data di fine noleggio e comunque dopo l'integrale pagamento "
        "dei corrispettivi pattuiti."}});
  AddArticle(
      p, Title(9, "Manutenzione e riparazione del veicolo."),
      {{"\\par \\pard\\qj\\b0 L'assistenza tecnica al veicolo è prestata dal Locatore o da "
        "un'officina da questi autorizzata, senza che il Locatore assuma alcuna responsabilità per "
        "i danni che dovessero derivare al Cliente o a terzi dal fermo del mezzo o dai tempi della "
        "riparazione. Il Cliente non deve in alcun caso utilizzare il veicolo quando esso presenti "
        "guasti o anomalie di funzionamento, e deve darne immediata notizia al Locatore. In "
        "qualità "
        "di custode del veicolo, il Cliente è tenuto a vigilare costantemente sul suo stato, "
        "controllando in particolare le spie del cruscotto, la pressione dei pneumatici e i "
        "livelli dei liquidi. Qualora il veicolo subisca un guasto che non possa essere riparato "
        "sul posto, il Cliente dovrà, d'intesa con il Locatore, farlo condurre, se necessario con "
        "un carro attrezzi, presso la sede del Locatore, presso il centro di assistenza "
        "autorizzato più vicino o nel luogo che il Locatore indicherà. Le spese di traino e di "
        "riparazione dei guasti dovuti al normale uso del mezzo sono a carico del Locatore; quelle "
        "dei guasti imputabili al Cliente restano a carico di quest'ultimo. Nessuna riparazione "
        "potrà essere eseguita senza il preventivo consenso del Locatore."}});
  AddArticle(
      p, Title(10, "Operazioni a carico del Cliente."),
      {{"\\par \\pard\\qj\\b0 Sono a carico del Cliente le piccole operazioni di manutenzione "
        "ordinaria durante il noleggio: il rabbocco degli oli, del liquido di raffreddamento e "
        "dell'acqua della batteria, e la riparazione o la sostituzione dei pneumatici forati o "
        "tagliati, da eseguirsi con i materiali prescritti dalle case costruttrici. Sono altresì a "
        "carico del Cliente le riparazioni dei guasti provocati da negligenza, da uso improprio "
        "del veicolo o da sovraccarico."}});
  // The value printed here is the fuel level at pick-up, taken from the same field that offers the
  // editor's choices from "Riserva" to "Pieno". The cleaning charge, on the other hand, is fixed
  // text and does not come from the record.
  AddArticle(
      p, Title(11, "Stato del veicolo al momento della riconsegna."),
      {{"\\par \\pard\\qj\\b0 Il veicolo deve essere riconsegnato lavato e pulito, sia "
        "all'esterno sia all'interno; in caso contrario sarà addebitato al Cliente un importo di "
        "euro 50,00 (IVA esclusa) a titolo di spese di pulizia. Il carburante deve essere "
        "presente nel serbatoio nella stessa quantità rilevata al momento della consegna, cioè "
        "come al momento del ritiro, al seguente livello: \\b "},
       RtfValue("txtLivello"),
       {"\\b0 . In caso di riconsegna del veicolo con livello di carburante inferiore a quello "
        "previsto, il costo del carburante mancante, calcolato al prezzo corrente, sarà aggiunto "
        "al corrispettivo del noleggio, maggiorato delle spese di rifornimento."}});
  AddArticle(
      p, Title(12, "Ammende e contravvenzioni."),
      {{"\\par \\pard\\qj\\b0 Le ammende e le sanzioni per le infrazioni alle norme sulla "
        "circolazione stradale commesse durante il noleggio sono a carico del Cliente, che si "
        "impegna a rimborsare al Locatore quanto questi avesse dovuto anticipare a tale titolo, "
        "insieme alle spese sostenute. Qualora il veicolo venga sottoposto a fermo o a sequestro "
        "per fatto del Cliente, il Locatore avrà diritto a ricevere, per ogni giorno di fermo, "
        "l'importo della tariffa giornaliera minima in vigore, fino a un massimo pari al valore "
        "commerciale del veicolo."}});
  AddArticle(
      p, Title(13, "Osservanza di leggi e regolamenti."),
      {{"\\par \\pard\\qj\\b0 Il Cliente si impegna a osservare le leggi e i regolamenti vigenti "
        "e a non utilizzare il veicolo, né a consentire che altri lo utilizzino: per attività "
        "illecite o per il trasporto di cose di illecita provenienza; per gare, competizioni, "
        "prove di velocità o di resistenza; su piste o circuiti; alla guida senza una patente "
        "valida; sotto l'effetto di bevande alcoliche, di sostanze stupefacenti o di farmaci che "
        "ne riducano la capacità di guida. Ogni violazione del presente articolo comporta la "
        "risoluzione del contratto."}});
  AddArticle(
      p, Title(14, "Assenza di dichiarazioni mendaci."),
      {{"\\par \\pard\\qj\\b0 Il Cliente dichiara che i dati da lui forniti per la stipula del "
        "presente contratto sono veritieri e che i documenti esibiti sono autentici, o copie "
        "conformi agli originali, e in corso di validità. Ogni dichiarazione mendace sarà "
        "perseguita a norma di legge."}});
  AddArticle(
      p, Title(15, "Risoluzione del contratto."),
      {{"\\par \\pard\\qj\\b0 Ai sensi dell'articolo 1456 del Codice civile, il Locatore potrà "
        "risolvere anticipatamente il presente contratto in caso di uso improprio del veicolo, di "
        "insolvenza del Cliente o di suo fallimento, riprendendo possesso del veicolo ovunque si "
        "trovi. Il Cliente potrà a sua volta risolvere il contratto qualora il veicolo o le sue "
        "dotazioni risultino inidonei all'uso pattuito, restituendo il veicolo al Locatore."}});
  // The last of the sixteen: its title is piece 66, its text 67 and its closing mark 68. An
  // article added after it needs a higher kArticles and a new number in the approval clause below.
  AddArticle(
      p, Title(16, "Foro di competenza."),
      {{"\\par \\pard\\qj\\b0 Il presente contratto è regolato dalla legge italiana. Per quanto "
        "non espressamente previsto si fa rinvio alle norme in materia di noleggio, alle norme "
        "sulla circolazione stradale e alle disposizioni del Codice civile. Per qualsiasi "
        "controversia relativa all'interpretazione, all'esecuzione o alla risoluzione del "
        "presente contratto sarà competente in via esclusiva il Tribunale del Foro di \\b "},
       RtfValue("txtForo"),
       {"\\b0 ."}});

  // With Roma as place and 12/03/2024 as date this prints "Roma, 12/03/2024.", using the same date
  // component as the top of the contract. With no \pard, the line keeps the justified setting and
  // the regular weight of Art. 16, and so do the signature lines under it.
  p.push_back({{"\\par "}, RtfValue("txtLuogo"), {", "}, RtfValue("txtData"), {"."}});
  p.push_back({{"\\par"}});
  p.push_back({{"\\par Letto, confermato e sottoscritto."}});
  p.push_back({{"\\par"}});
  p.push_back({{"\\par IL LOCATORE"}});
  p.push_back({{"\\par"}});
  p.push_back({{"\\par "}, {kUnderline42}});
  p.push_back({{"\\par FIRMA"}});
  p.push_back({{"\\par"}});
  // The article numbers are typed out as fixed text and are not derived from kArticles, so they
  // must be kept in step by hand with the articles above.
  p.push_back(
      {{"\\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente dichiara di "
        "aver letto attentamente e di approvare e accettare tutti gli articoli del "
        "presente contratto e, specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, "
        "10, 11, 12, 13, 14, 15, 16."}});
  AddCustomerSignature(p);
  p.push_back({{"\\par"}});
  // \pard\qc\b centres the heading and makes it bold; the next piece undoes both with \pard\qj\b0.
  // Without that reset the whole clause, and the second signature block after it, would be centred
  // and bold.
  p.push_back({{"\\par \\pard\\qc\\b TRATTAMENTO DEI DATI PERSONALI"}});
  p.push_back(
      {{"\\par \\pard\\qj\\b0 Ai sensi del Regolamento UE 2016/679 (Regolamento Generale sulla "
        "Protezione dei Dati), il Cliente, con la sottoscrizione della presente, dichiara di "
        "essere stato informato che i dati da lui forniti potranno formare oggetto di "
        "trattamento nel rispetto di detta normativa. Titolare del trattamento, ai sensi "
        "della Legge, è \\b "},
       RtfValue("txtPrivacy"),
       {"\\b0 . Tali dati saranno utilizzati per la stipula e la gestione dei contratti di "
        "noleggio, per la tenuta dell'archivio dei clienti, per i sistemi di pagamento e per "
        "le comunicazioni relative alle violazioni del Codice della Strada commesse durante "
        "il noleggio; potranno essere comunicati alle autorità e agli enti che ne facciano "
        "richiesta per legge e ai soggetti che collaborano con il Locatore per le medesime "
        "finalità. Il trattamento avverrà con strumenti cartacei e informatici, con modalità "
        "idonee a garantirne la sicurezza e la riservatezza, e i dati saranno conservati per "
        "il tempo previsto dalla legge. Il Cliente potrà in ogni momento esercitare i diritti "
        "che il Regolamento gli riconosce, chiedendo al Titolare l'accesso ai propri dati, il "
        "loro aggiornamento, la loro rettifica o la loro cancellazione, e opponendosi al "
        "trattamento per motivi legittimi."}});
  AddCustomerSignature(p);
  p.push_back({{"\\par \\pard\\cf1\\b\\f1"}});
  // The brace closes the group opened by the first piece, so this piece has to stay last: RTF
  // readers take the document to end here.
  p.push_back({{"\\par }"}});
  return p;
}

// Built on the first call and kept for the rest of the run. Sharing it is possible because the
// pieces hold component names and not values, so a later call with another contract starts from
// the same unchanged list.
const std::vector<Piece>& Pieces() {
  static const std::vector<Piece> pieces = MakePieces();
  return pieces;
}

// Appends one piece to the document it is given and hands that document back. Left out, the
// document starts empty, which gives the piece alone; passed in, it grows by one piece. Both
// public builders go through here, so the separate pieces and the joined document are encoded
// alike.
RtfDocument Build(const Piece& piece, const ContractValue& value, RtfDocument document = {}) {
  AppendRtfParts(document, piece, value, RtfFixed::Ascii);
  return document;
}

// The printed text of a piece: control words dropped, values as `value` gives them.
QString PlainText(const Piece& piece, const ContractValue& value) {
  // Takes a backslash, the letters, the digits if there are some, and at most one space, which is
  // the space RTF itself does not print. "\b0  il cui" becomes " il cui", with the printed space
  // kept. Braces would not be removed, but the article pieces contain none.
  static const QRegularExpression controlWord(QStringLiteral("\\\\[a-z]+\\d* ?"));
  QString text;
  // The control words are stripped from the fixed parts alone. A value is added as it comes, so a
  // backslash typed into a field is kept in the plain text.
  for (const RtfPart& part : piece)
    text += part.value ? value(part.text.c_str())
                       : QString::fromStdString(part.text).remove(controlWord);
  return text.trimmed();
}

// The articles stand between the introduction and the place and date.
constexpr int kFirstArticlePiece = 21;
// Has to equal the number of AddArticle calls. One more than that would make the loop take piece
// 21 + 3 * 16 = 69, the place and date, for the title of a seventeenth article.
constexpr int kArticles = 16;

}  // namespace

// The numbers in the titles come from the text of the pieces and not from the loop counter.
// Passing a `value` that returns blanks yields the general conditions; passing the editor's values
// yields the articles of one contract.
QList<ContractArticle> ContractArticles(const ContractValue& value) {
  QList<ContractArticle> articles;
  for (int i = 0; i < kArticles; ++i) {
    // The index skips two pieces after each title: for i = 3 it is 21 + 9 = 30, the title of Art.
    // 4, with the text at 31 and the paragraph mark, which is not used, at 32.
    const std::size_t title = kFirstArticlePiece + 3 * i;
    articles.append({PlainText(Pieces()[title], value), PlainText(Pieces()[title + 1], value)});
  }
  return articles;
}

QList<QByteArray> ContractRtfPieces(const ContractValue& value) {
  QList<QByteArray> pieces;
  // Each piece gets a document of its own, so the list has as many entries as Pieces() and in the
  // same order.
  for (const Piece& piece : Pieces()) pieces.append(Build(piece, value).bytes());
  return pieces;
}

RtfDocument ContractRtf(const ContractValue& value) {
  RtfDocument document;
  // The document is moved into Build and the result is assigned back, so it is carried from piece
  // to piece. Dropping the assignment would leave a moved-from document for the next round.
  for (const Piece& piece : Pieces()) document = Build(piece, value, std::move(document));
  return document;
}
