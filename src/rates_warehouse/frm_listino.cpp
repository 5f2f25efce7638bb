/*
 * Shows the rates of one price list, or of all of them, and lets the user search, thin out and
 * print the result. Two panels of equal size lie on top of each other: the first asks for the list
 * name, and a successful search hides it and shows the second with the lines found. From then on
 * the list model is the shared state: finding, removing, counting and printing all work on its
 * rows and not on the archive. Printing therefore gives the list as it stands on screen.
 */
#include "rates_warehouse/frm_listino.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <vector>

#include "common/criteria_search.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_events.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/report_output.h"
#include "common/ui/result_list_window.h"
#include "rates_warehouse/rate_list_lines.h"
#include "rates_warehouse/rate_record.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 640;
// Wider than the 940 pixels of the list itself, so long rate lines can be scrolled sideways.
constexpr int kItemWidth = 1400;

// Serves as the title of an unfiltered list, on screen and in the printout.
const QString kAllLists = QStringLiteral("Tutti i listini in archivio.");
const QString kNothingSelected = QStringLiteral(
    "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il "
    "pulsante di cancellazione.");
// Between the lines and the count in the printout.
const QString kPrintSeparator = QString(26, QLatin1Char('-'));

// The window's own gradient shows through the panels, so the list fills the maximised window.
QWidget* MakePanel(QWidget* host, const QString& name) {
  auto* panel = new QWidget(host);
  panel->setObjectName(name);
  // Both panels cover the same area of the host, so just one of them may be visible at a time.
  panel->setGeometry(0, 0, kWidth, kHeight);
  return panel;
}

QLabel* MakeLine(QWidget* panel, const QString& name, const char* text, int x, int y) {
  return MakeText(panel, name, QString::fromUtf8(text), QStringLiteral("Verdana"), 12, false, x, y);
}

ImageButton* MakeImage(QWidget* panel, const QString& name, const QString& picture, int x, int y) {
  auto* image = new ImageButton(panel, name, PicturePath(picture), 146, 38);
  image->move(x, y);
  return image;
}

}  // namespace

TfrmListino::TfrmListino(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmListino"),
                     QStringLiteral(" Movira 4.0 - Listino Tariffe Noleggio")) {
  ApplyFormatSettings();
  OpenMaximised(this);
  PaintPanelGradient(this);
  // The host keeps the design size inside the maximised window, so the fixed coordinates below
  // hold on a screen of any width.
  QWidget* host = CenteredPanel(this, QStringLiteral("panSfondo"), kWidth, kHeight);

  // The list name, then "Visualizza".
  panSelezione_ = MakePanel(host, QStringLiteral("panSelezione"));
  MakeLine(panSelezione_, QStringLiteral("lblIstruzioni1"),
           "Indicare il nome di un listino e premere il pulsante Visualizza.", 40, 150);
  MakeLine(panSelezione_, QStringLiteral("lblIstruzioni2"),
           "Per ottenere l'elenco di tutti i listini in archivio, premere il pulsante Visualizza "
           "senza indicare alcun nome.",
           40, 175);
  txtTipologia_ = new QLineEdit(panSelezione_);
  txtTipologia_->setObjectName(QStringLiteral("txtTipologia"));
  txtTipologia_->setFont(DesignFont(QStringLiteral("Verdana"), 22, true));
  txtTipologia_->setGeometry(40, 215, 760, 40);
  QPushButton* btnVisualizza =
      MakeDialogButton(panSelezione_, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"),
                       QRect(820, 215, 140, 40));
  ImageButton* btnGuida =
      MakeImage(panSelezione_, QStringLiteral("btnGuida"), QStringLiteral("cmd_guida"), 40, 570);
  ImageButton* imgEsci =
      MakeImage(panSelezione_, QStringLiteral("imgEsci"), QStringLiteral("cmd_esci"), 814, 570);

  // The list.
  panContainer_ = MakePanel(host, QStringLiteral("panContainer"));
  // Hidden until a search succeeds; btnVisualizzaClick swaps the two panels.
  panContainer_->hide();
  MakeText(panContainer_, QStringLiteral("lblListino"), QStringLiteral("Listino selezionato:"),
           QStringLiteral("Verdana"), 14, true, 30, 16);
  titTipologia_ = MakeText(panContainer_, QStringLiteral("titTipologia"), kAllLists,
                           QStringLiteral("Verdana"), 14, true, 220, 16);
  // The label is created with the text for all lists; the minimum width leaves room for a longer
  // list name set later.
  titTipologia_->setMinimumWidth(600);
  ImageButton* imgGuida =
      MakeImage(panContainer_, QStringLiteral("imgGuida"), QStringLiteral("cmd_guida"), 824, 8);
  MakeLine(panContainer_, QStringLiteral("lblIstruzioni3"),
           "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
           "premere il pulsante Trova.",
           30, 52);
  MakeLine(panContainer_, QStringLiteral("lblIstruzioni4"),
           "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
           "nuovo clic su Trova.",
           30, 72);
  txtTrova_ = new QLineEdit(panContainer_);
  txtTrova_->setObjectName(QStringLiteral("txtTrova"));
  txtTrova_->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  txtTrova_->setGeometry(30, 100, 560, 26);
  QPushButton* btnTrova = MakeDialogButton(panContainer_, QStringLiteral("btnTrova"),
                                           QStringLiteral("Trova"), QRect(610, 98, 110, 30));
  // Enter in the find field moves to "Trova" and goes no further.
  EnterMovesTo(txtTrova_, btnTrova);

  model_ = MakeResultList(panContainer_, QRect(30, 140, 940, 400), kItemWidth);
  // MakeResultList returns the model, and the view is reached as the model's parent. If that
  // parent were no QListView the cast would give null, and the find and delete commands would
  // fail.
  lstRecords_ = qobject_cast<QListView*>(model_->parent());

  MakeText(panContainer_, QStringLiteral("titTotale"), QStringLiteral("Totale tariffe in listino:"),
           QStringLiteral("Verdana"), 13, true, 30, 556);
  lblTotale_ = MakeText(panContainer_, QStringLiteral("lblTotale"), QStringLiteral("0"),
                        QStringLiteral("Verdana"), 13, true, 250, 556);
  // A fixed width with right alignment keeps the last digit in place as the count goes from, say,
  // 100 to 99.
  lblTotale_->setFixedWidth(60);
  lblTotale_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPushButton* btnElimina =
      MakeDialogButton(panContainer_, QStringLiteral("btnElimina"),
                       QStringLiteral("Elimina voce selezionata"), QRect(410, 590, 200, 32));
  QPushButton* btnStampa =
      MakeDialogButton(panContainer_, QStringLiteral("btnStampa"),
                       QStringLiteral("Stampa listino tariffe"), QRect(630, 590, 200, 32));
  QPushButton* btnEsci = MakeDialogButton(panContainer_, QStringLiteral("btnEsci"),
                                          QStringLiteral("Esci"), QRect(850, 590, 120, 32));

  connect(btnVisualizza, &QPushButton::clicked, this, &TfrmListino::btnVisualizzaClick);
  connect(btnTrova, &QPushButton::clicked, this, &TfrmListino::btnTrovaClick);
  connect(btnElimina, &QPushButton::clicked, this, &TfrmListino::btnEliminaClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmListino::btnStampaClick);
  connect(btnEsci, &QPushButton::clicked, this, &TfrmListino::btnEsciClick);
  connect(imgEsci, &ImageButton::clicked, this, &TfrmListino::imgEsciClick);
  connect(imgGuida, &ImageButton::clicked, this, &TfrmListino::imgGuidaClick);
  // Both panels have a help button of their own, and the two share one slot.
  connect(btnGuida, &ImageButton::clicked, this, &TfrmListino::imgGuidaClick);
}

// Only fills in the name; the search still waits for the user to press Visualizza.
void TfrmListino::setListName(const QString& name) { txtTipologia_->setText(name); }

// The name field takes the focus on showing, so a name can be typed at once.
void TfrmListino::FormShow() { txtTipologia_->setFocus(Qt::OtherFocusReason); }

// Empties the model on closing, so the lines found are not kept by a closed window.
void TfrmListino::FormClose() { model_->clear(); }

void TfrmListino::btnVisualizzaClick() {
  // Forgets the last find along with the text in its field, so the first Trova on the new list
  // does not carry on from a search in the old one.
  RememberedFindText(this).clear();
  txtTrova_->clear();
  // Reset before the search, so a failed one leaves no earlier count behind.
  lblTotale_->setText(QStringLiteral("0"));
  const QString name = txtTipologia_->text();
  // A name of blanks lists every rate; any other name, as typed, must occur in the list name,
  // so a rate without one is never listed.
  const Criterion byList[] = {{name, "Listino"}};
  // The line layout is passed to the search, which builds the display lines while it reads the
  // rates.
  const ListLine line(TTariffaRecord, PriceListLine());
  const QString path = ArchiveSource::ProgramFile(kRateArchive, TTariffaRecord).path(this);
  // After a failure the selection stays, so "Visualizza" can be pressed again.
  if (!ShowListResult(this, model_, CriteriaSearchCompact(path, TTariffaRecord, byList, line)))
    return;
  // No counted criterion means the name was blank and every rate is listed. Otherwise the title
  // shows the name without outer blanks, although the search used it as typed.
  titTipologia_->setText(CountCriteria(byList) == 0 ? kAllLists : Trim(name));
  // Counted from the model after it has been filled, so the label gives the lines really listed.
  lblTotale_->setText(QString::number(model_->rowCount()));
  // Nothing in this class shows the selection panel again, so the swap comes last, when the list
  // is known to be good.
  panSelezione_->hide();
  panContainer_->show();
  txtTrova_->setFocus(Qt::OtherFocusReason);
}

void TfrmListino::btnTrovaClick() {
  // The price list tells of an empty list in an information box.
  if (model_->rowCount() == 0) {
    InfoBox(this, kFindNotApplicable);
    return;
  }
  // The remembered text lives outside this method and is handed over on each click; that is how a
  // repeated search for the same words can move on to the next match.
  FindInList(lstRecords_, txtTrova_->text(), RememberedFindText(this));
}

void TfrmListino::btnEliminaClick() {
  // Reads the selected row before anything changes; a negative one means that no line is selected.
  const int row = SelectedLine(lstRecords_);
  if (row < 0) {
    WarningBox(this, kNothingSelected);
    return;
  }
  // Works on the view, the model and a row number, with no archive path: the line leaves this
  // list, and the printout with it.
  DropLine(lstRecords_, model_, row);
  // The count is taken again from the model, as the printout repeats this label as its total.
  lblTotale_->setText(QString::number(model_->rowCount()));
}

void TfrmListino::btnStampaClick() {
  QStringList lines;
  // Takes the lines in their order on screen. After one of 12 lines has been removed, 11 are
  // printed and the total below them reads 11.
  for (int row = 0; row < model_->rowCount(); ++row) lines.append(model_->entry(row).line);
  // The + binds tighter than <<, so the total's title and number are joined first and added as a
  // single line.
  lines << kPrintSeparator
        << QStringLiteral("Totale tariffe in listino: ") + Trim(lblTotale_->text());
  // The heading repeats the title on screen, so the printout names the same list, or all lists, as
  // the window.
  PrintList(this, lines, QStringLiteral("Listino selezionato: ") + Trim(titTipologia_->text()));
}

void TfrmListino::imgGuidaClick() { ShowHelp(this, HelpTopics::Listino); }
void TfrmListino::btnEsciClick() { close(); }
void TfrmListino::imgEsciClick() { close(); }
