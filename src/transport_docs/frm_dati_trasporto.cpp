#include "transport_docs/frm_dati_trasporto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/clock.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/module_frame.h"
#include "common/ui/record_card_print.h"
#include "common/ui/widgets.h"

namespace {

// The fields in the order of the Enter ring, their captions, their limits and the editor's
// labels they come from and go back to.
const struct TransportField {
  const char* field;
  const char* caption;
  int maxLength;
  const char* label;
} kFields[] = {
    {"txtVettore", "Vettore:", 50, "memVettore"},
    {"txtDestinazione", "Destinazione merce:", 50, "memDestinazione"},
    {"txtCausale", "Causale del trasporto:", 50, "memCausale"},
    {"txtAspetto", "Aspetto esteriore dei beni:", 50, "memAspetto"},
    {"txtOraPartenza", "Ora e data inizio trasporto:", 50, "memOraPartenza"},
    {"txtOraConsegna", "Ora e data consegna:", 50, "memOraConsegna"},
    {"txtPorto", "Porto:", 30, "memPorto"},
};

constexpr const char* kTag = "ddt";

QWidget* Editor() { return FindModuleWindow(QStringLiteral("frmDDT")); }

// "Ore HH:MM del dd/mm/yyyy", the moment the clock button is pressed.
QString TimeStamp() {
  const QDateTime now = Now();
  return QStringLiteral("Ore ") + now.time().toString(QStringLiteral("HH:mm")) +
         QStringLiteral(" del ") + now.date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmDatiTrasporto"), QStringLiteral(" Dati trasporto")) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  FixClientSize(this, 480, 470);
  MakeDialogText(this, QStringLiteral("lblIstruzioni"),
                 QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul "
                                "pulsante Salva per salvare le modifiche."),
                 16, 10, 448, 40);
  std::vector<FieldRule> rules;
  rules.reserve(std::size(kFields));
  int y = 58;
  for (const TransportField& f : kFields) {
    const QString name = QString::fromUtf8(f.field);
    MakeDialogText(this, QStringLiteral("tit") + name.mid(3), QString::fromUtf8(f.caption), 24, y,
                   300, 18);
    if (name == QLatin1String("txtPorto")) {
      auto* porto = new QComboBox(this);
      porto->setObjectName(name);
      MakeListCombo(porto, {QStringLiteral("Franco"), QStringLiteral("Assegnato")});
      porto->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
      porto->lineEdit()->setFont(porto->font());
      porto->setGeometry(24, y + 18, 200, 24);
    } else {
      MakeDialogField(this, name, QStringLiteral("Verdana"), 12, true, 24, y + 18, 400, 24);
    }
    rules.push_back({.field = f.field, .maxLength = f.maxLength});
    y += 52;
  }
  const struct {
    const char* name;
    const char* beside;
    void (TfrmDatiTrasporto::*click)();
  } clocks[] = {
      {"impOraPartenza", "txtOraPartenza", &TfrmDatiTrasporto::impOraPartenzaClick},
      {"impOraConsegna", "txtOraConsegna", &TfrmDatiTrasporto::impOraConsegnaClick},
  };
  for (const auto& c : clocks) {
    QWidget* beside = findChild<QWidget*>(QString::fromUtf8(c.beside));
    auto* clock = new ImageButton(this, QString::fromUtf8(c.name),
                                  PicturePath(QStringLiteral("cmd_importa")), 24, 24);
    clock->move(beside->geometry().right() + 8, beside->y());
    connect(clock, &ImageButton::clicked, this, c.click);
  }
  auto* annulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                   220, y + 8, 100, 34);
  auto* applica = MakeDialogButton(this, QStringLiteral("btnApplica"),
                                   QStringLiteral("Applica e chiudi"), 330, y + 8, 136, 34);
  ApplyFieldRules(this, {.rules = rules, .pickDate = {}});
  connect(applica, &QPushButton::clicked, this, &TfrmDatiTrasporto::btnApplicaClick);
  connect(annulla, &QPushButton::clicked, this, &TfrmDatiTrasporto::btnAnnullaClick);
}

void TfrmDatiTrasporto::fillFrom(QWidget* editor) {
  for (const TransportField& f : kFields) {
    const QString text = Trim(editor->findChild<QLabel*>(QString::fromUtf8(f.label))->text());
    QWidget* field = findChild<QWidget*>(QString::fromUtf8(f.field));
    if (auto* combo = qobject_cast<QComboBox*>(field))
      combo->setEditText(text);
    else
      static_cast<QLineEdit*>(field)->setText(text);
  }
}

void TfrmDatiTrasporto::FormShow() {
  // No list entry selected, the text the editor gave kept.
  auto* porto = findChild<QComboBox*>(QStringLiteral("txtPorto"));
  const QString text = porto->currentText();
  porto->setCurrentIndex(-1);
  porto->setEditText(text);
  findChild<QWidget*>(QStringLiteral("txtVettore"))->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiTrasporto::btnApplicaClick() {
  QWidget* editor = Editor();
  if (Trim(lblMemory()->text()) == QLatin1String(kTag) && editor) {
    for (const TransportField& f : kFields)
      editor->findChild<QLabel*>(QString::fromUtf8(f.label))
          ->setText(Trim(ComponentText(this, QString::fromUtf8(f.field))));
  }
  close();
}

void TfrmDatiTrasporto::btnAnnullaClick() { close(); }

void TfrmDatiTrasporto::impOraPartenzaClick() {
  findChild<QLineEdit*>(QStringLiteral("txtOraPartenza"))->setText(TimeStamp());
}

void TfrmDatiTrasporto::impOraConsegnaClick() {
  findChild<QLineEdit*>(QStringLiteral("txtOraConsegna"))->setText(TimeStamp());
}
