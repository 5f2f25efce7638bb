#pragma once
// The contract's print dialog: the contract front (print or preview), the vehicle check sheet
// and the contract conditions printed on the back, a document shipped beside the program.
// Both templates are filled from the contract editor's fields as they stand on screen.
#include <QImage>

#include "common/ui/windows.h"

struct DocumentOutput;

class TfrmStampaLav : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaLav(QWidget* owner);

  // The logo the documents carry, loaded when the dialog shows.
  QImage logo() const { return logo_; }

 public slots:
  void btnAnteprimaClick();
  void btnStampaClick();
  void btnCondizioniClick();
  void btnSchedaVerificaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  QImage logo_;
};

enum class ContractDocument { Front, CheckSheet };

// The template filled from the contract editor `frmContrattiNSC`, the logo in its logo box.
const DocumentOutput& ContractDocumentOutput(ContractDocument document);
