/*
 * Shows one help topic in a read-only window, with a link to the PDF manual in the program's
 * folder. ShowHelp opens the window and fills in title and text; HelpText builds that text from
 * the topic's file in the program's resources, through HelpParagraphs.
 */
#include "common/ui/dialogs/frm_guida.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/widgets.h"

TfrmGuida::TfrmGuida(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmGuida"),
                     QStringLiteral(" Guida all'utilizzo del software")) {
  RemoveTitleBarButtons(this);
  FixClientSize(this, 670, 572);
  CenterOnScreen(this);

  MakePicture(this, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/guida_logo.png"), 16, 12,
              64, 64);

  lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setFont(DesignFont(QStringLiteral("Arial"), 16, true));
  lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
  lblTitolo->setGeometry(92, 28, 562, 32);

  txtGuida = new QPlainTextEdit(this);
  txtGuida->setObjectName(QStringLiteral("txtGuida"));
  txtGuida->setReadOnly(true);
  txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtGuida->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  txtGuida->setGeometry(16, 88, 638, 420);

  imgPDF = new ImageButton(this, QStringLiteral("imgPDF"),
                           QStringLiteral(":/pictures/link_pdf.png"), 24, 24);
  imgPDF->move(16, 528);
  lnkWeb = new LinkLabel(this, QStringLiteral("lnkWeb"),
                         QStringLiteral("Visualizza guida in formato PDF"),
                         QStringLiteral("Tahoma"), 14);
  lnkWeb->setGeometry(48, 526, 380, 28);

  btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
  btnChiudi->setGeometry(534, 522, 120, 34);

  connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
  BindLink(lnkWeb, imgPDF, this, [this] { lnkWebClick(); });
}

void TfrmGuida::btnChiudiClick() { close(); }

void TfrmGuida::lnkWebClick() {
  lnkWeb->setLinkColor(LinkLabel::kNormal);
  // The quotes keep a folder with blanks in one piece.
  TMisc::Open(QLatin1Char('"') + ProgramFolder() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}

// Each line that is not blank becomes one paragraph. trimmed() also removes the carriage return
// left by splitting at the line feed, so "A\r\n\r\n B" gives "A" and "B". A topic whose file
// cannot be opened gives an empty list.
QStringList HelpParagraphs(const HelpTopic& topic) {
  QFile file(QStringLiteral(":/help/%1.txt").arg(QLatin1String(topic.file)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList paragraphs;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) paragraphs.append(line.trimmed());
  return paragraphs;
}

// One blank line goes between paragraphs, whatever the spacing in the file. A topic without a
// readable file gives empty text, so the window then shows its title above an empty box.
QString HelpText(const HelpTopic& topic) {
  return HelpParagraphs(topic).join(QStringLiteral("\r\n\r\n"));
}

// The constructor sets only a general title and no text, so the callback must fill in both.
void ShowHelp(QWidget* owner, const HelpTopic& topic) {
  ShowOnDemand<TfrmGuida>(owner, [&](TfrmGuida& help) {
    help.lblTitolo->setText(QString::fromUtf8(topic.title));
    help.txtGuida->setPlainText(HelpText(topic));
  });
}
