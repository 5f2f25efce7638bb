/*
 * Builds the appeal letter by walking one constant table of RTF fragments and field names from top
 * to bottom. A fragment is appended as fixed text, while a field name goes to the caller's
 * function and the text it returns is appended as a value. The table is the whole document: its
 * first piece opens the RTF group and its last one closes it. Formatting set by one piece stays in
 * force across the pieces that follow, so wording and layout are changed in the table and not in
 * the loop.
 */
#include "fines/appeal_letter.h"

namespace {

// A fixed text, or the value of the fine field it names.
struct Piece {
  // RTF source when the piece is fixed, or the record name handed to the callback when it is a
  // field.
  const char* text;
  // False by default, so a row written as {"..."} is fixed text and only V() makes a field.
  bool field = false;
};
// V("Targa") gives {"Targa", true}, which prints the vehicle's plate; a plain {"Targa"} would
// print the word itself.
constexpr Piece V(const char* field) { return {field, true}; }

// The space after a control word ends it and is not printed. Without the one in "\\b ", a value
// such as Rossi would run into the word and be read as \bRossi; where a blank must show there are
// two, as in "\\f0  del". Accented letters are code page 1252 escapes: \'e0 completes "proprietà".
// Literals with no comma between them form a single piece.
const Piece kLetter[] = {
    {"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
     "{\\f1\\fnil\\fcharset0 Verdana;}{\\f2\\fnil Tahoma;}}"},
    {"{\\colortbl ;\\red0\\green0\\blue0;}"},
    {"\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 A: "},
    V("EnteVerb"),
    {" di "},
    V("CittaVerb"),
    {"\\par \\f1\\fs16 ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI\\f0"},
    {"\\par"},
    {"\\viewkind4\\uc1\\pard\\qj\\cf1\\b\\f0\\fs24 "
     "________________________________________________"},
    {"\\par \\b0\\fs20"},
    {"\\par Da: \\b\\f1 "},
    V("Ditta"),
    {"\\b0\\f0"},
    {"\\par"},
    {"\\par Oggetto: Verbale n. \\b\\f1 "},
    V("NumVerb"),
    {"\\b0\\f0  del \\b\\f1 "},
    V("DataVerb"),
    {"\\b0\\f0  riferito al seguente veicolo:\\f1  "},
    V("Veicolo"),
    {"\\f0  \\b\\f1 "},
    V("Marca"),
    {"\\b0\\f0  \\b\\f1 "},
    V("Modello"),
    {"\\b0\\f0 , targa: \\b\\f1 "},
    V("Targa"),
    {"\\b0\\f0 ."},
    {"\\par \\b\\fs24 ________________________________________________\\b0"},
    {"\\par"},
    {"\\par \\pard\\qj\\b0\\fs20 In riferimento al verbale in oggetto dell'importo di euro "
     "\\b\\f1 "},
    V("Importo"),
    {"\\b0\\f0 , notificatoci in data \\b\\f1 "},
    V("DataNot"),
    {"\\b0\\f0 , si respinge il suddetto ai sensi dell'art. 196, primo comma, del nuovo Codice "
     "della Strada, in quanto, sebbene intestatari dell'autovettura di propriet\\f1\\'e0 di \\b "},
    V("Proprietario"),
    {"\\b0 , non siamo responsabili dell'infrazione di \\b "},
    V("Infrazione"),
    {"\\b0  commessa con lo stesso veicolo in data \\b "},
    V("DataInf"),
    {"\\b0  alle ore \\b "},
    V("OraInf"),
    {"\\b0  in violazione dell'articolo \\b "},
    V("Articolo"),
    {"\\b0  accertata dal vostro agente \\b "},
    V("Agente"),
    {"\\b0 ."},
    {"\\par"},
    {"\\par Al riguardo si fa presente che il veicolo in oggetto era stato concesso in noleggio "
     "da questa ditta, con contratto n. \\b "},
    V("NumContratto"),
    {"\\b0 , stipulato in data \\b "},
    V("DataContratto"),
    {"\\b0 , al Sig. \\b "},
    V("Cliente"),
    {"\\b0 , nato a \\b "},
    V("ComuneNasc"),
    {"\\b0  il \\b "},
    V("DataNasc"),
    {"\\b0 , codice fiscale: \\b "},
    V("CodFisc"),
    {"\\b0 , e residente a \\b "},
    V("ComuneRes"),
    {"\\b0  (\\b "},
    V("ProvRes"),
    {"\\b0 ), CAP: \\b "},
    V("CapRes"),
    {"\\b0 , in \\b "},
    V("IndirizzoRes"),
    {"\\b0 . Il noleggio ha avuto inizio in data \\b "},
    V("DataInizio"),
    {"\\b0  alle ore \\b "},
    V("OraInizio"),
    {"\\b0  ed \\'e8 terminato in data \\b "},
    V("DataFine"),
    {"\\b0 , giorno in cui il cliente ha riconsegnato il veicolo a questa ditta alle ore \\b "},
    V("OraFine"),
    {"\\b0 ."},
    {"\\par"},
    {"\\par Si prega, pertanto, di provvedere a notificare il verbale in oggetto, e quant'altro "
     "da esso possa derivare, al soggetto di cui sopra responsabile dell'infrazione."},
    {"\\par"},
    {"\\par Si precisa che, per eventuali ulteriori richieste di dati o notizie, \\'e8 a "
     "disposizione presso questa ditta il contratto di noleggio in originale relativo al veicolo "
     "in oggetto."},
    {"\\par"},
    {"\\par Per eventuali comunicazioni in merito, si prega di contattare il Sig. \\b "},
    V("NomeCont"),
    {"\\b0  al numero \\b "},
    V("TelCont"),
    {"\\b0  nei normali orari di ufficio."},
    {"\\par"},
    {"\\par Con l'occasione, si porgono cordiali saluti."},
    {"\\par \\f0"},
    {"\\par \\b "},
    V("Luogo"),
    {"\\b0\\f1 , l\\'ec\\b\\f0  \\f1 "},
    V("Data"),
    {"\\b0 .\\b\\f0"},
    {"\\par"},
    {"\\par \\f1 FIRMATO\\f0 :"},
    {"\\par"},
    {"\\par _____________________________________"},
    {"\\par \\f1 "},
    V("Firma"),
    {"\\par \\f0"},
    {"\\par"},
    {"\\par \\cf0\\b0\\f2\\fs16"},
    {"\\par }"},
};

}  // namespace

// The callback is called once for each field piece, in letter order, and is not kept after the
// return. A piece is never skipped, so an empty value still leaves the fixed words around it in
// the letter.
RtfDocument AppealLetter(const std::function<QString(const char* field)>& value) {
  RtfDocument letter;
  for (const Piece& piece : kLetter) {
    // Fixed pieces are already RTF source and values are ordinary text, so each kind goes to its
    // own method of the document.
    if (piece.field)
      letter.value(value(piece.text));
    else
      letter.fixed(QString::fromUtf8(piece.text));
  }
  return letter;
}
