#pragma once
// Help topics: a title and a text kept as a resource (":/help/<file>.txt", one paragraph a
// line). The shown text joins the paragraphs with CR LF CR LF.
#include <QString>

class QWidget;

struct HelpTopic {
  const char* title;
  const char* file;  // name under forms/help/, without ".txt"
};

namespace HelpTopics {
inline constexpr HelpTopic Avvio{"Uno sguardo ad Movira 4.0", "avvio"};
inline constexpr HelpTopic Clienti{"Applicazione Anagrafica Clienti", "clienti"};
inline constexpr HelpTopic ExpClienti{"Esportazione archivio clienti in Microsoft Excel",
                                      "exp_clienti"};
inline constexpr HelpTopic Flotta{"Applicazione Parco Automezzi", "flotta"};
inline constexpr HelpTopic ExpFlotta{"Esportazione archivio Parco Automezzi in Microsoft Excel",
                                     "exp_flotta"};
inline constexpr HelpTopic ExpContratti{"Esportazione archivio contratti in Microsoft Excel",
                                        "exp_contratti"};
inline constexpr HelpTopic Contratti{"Applicazione Contratti di autonoleggio senza conducente",
                                     "contratti"};
inline constexpr HelpTopic Prenotazioni{"Applicazione Prenotazioni Veicoli", "prenotazioni"};
inline constexpr HelpTopic ExpPrenotazioni{
    "Esportazione archivio prenotazioni veicoli in Microsoft Excel", "exp_prenotazioni"};
inline constexpr HelpTopic RiepPrenotazioni{"Riepilogo prenotazioni veicoli", "riep_prenotazioni"};
inline constexpr HelpTopic Planner{"Duv Aradodu Zozarevirodu", "planner"};
inline constexpr HelpTopic TariffarioMagazzino{"Tariffario e Magazzino", "tariffario_magazzino"};
inline constexpr HelpTopic Tariffario{"Applicazione Tariffario Noleggi", "tariffario"};
inline constexpr HelpTopic Listino{"Applicazione Listino Tariffe Noleggio", "listino"};
inline constexpr HelpTopic ExpTariffario{"Esportazione archivio tariffario in Microsoft Excel",
                                         "exp_tariffario"};
inline constexpr HelpTopic Magazzino{"Applicazione Magazzino Prodotti e Servizi", "magazzino"};
inline constexpr HelpTopic ExpMagazzino{
    "Esportazione archivio prodotti e servizi in Microsoft Excel", "exp_magazzino"};
inline constexpr HelpTopic Multe{"Applicazione Gestione ricorsi contro multe", "multe"};
inline constexpr HelpTopic ExpMulte{"Esportazione archivio ricorsi multe in Microsoft Excel",
                                    "exp_multe"};
inline constexpr HelpTopic Scadenzario{"Applicazione Scadenzario Manutenzioni", "scadenzario"};
inline constexpr HelpTopic Scadenze{"Visualizzazione scadenze", "scadenze"};
inline constexpr HelpTopic ExpScadenzario{
    "Esportazione archivio scadenzario manutenzioni in Microsoft Excel", "exp_scadenzario"};
inline constexpr HelpTopic PreventiviDdt{"Emissione di preventivi e DDT", "preventivi_ddt"};
inline constexpr HelpTopic ExpPreventivi{"Esportazione archivio preventivi in Microsoft Excel",
                                         "exp_preventivi"};
inline constexpr HelpTopic ExpDdt{"Esportazione archivio Documenti di Trasporto in Microsoft Excel",
                                  "exp_ddt"};
}  // namespace HelpTopics

// The topic's paragraphs as stored.
QStringList HelpParagraphs(const HelpTopic& topic);
// The shown text: paragraphs joined by CR LF CR LF, no break after the last.
QString HelpText(const HelpTopic& topic);
// Creates a help window owned by `owner`, fills title and text, runs it modally, frees it.
void ShowHelp(QWidget* owner, const HelpTopic& topic);
