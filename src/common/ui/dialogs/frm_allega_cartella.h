#pragma once
// The three attachments of the record open in an editor: files copied into
// "Documenti_Allegati" beside the program, each with a description. "Applica e chiudi" hands
// the slots back to the editor named by the caller's tag.
#include <array>

#include "common/ui/windows.h"

class ImageButton;
class QLineEdit;
class QPushButton;

// The folder of the attached files, beside the program.
inline const QString kAttachmentFolder = QStringLiteral("Documenti_Allegati");

class TfrmAllegaCartella : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* owner);

  struct Slot {
    QLineEdit* file;
    QLineEdit* desc;
    QPushButton* browse;
    QPushButton* open;
    ImageButton* clear;
  };
  const std::array<Slot, 3>& attachmentSlots() const { return slots_; }

  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

 public slots:
  void btnSfoglia01Click() { Browse(0); }
  void btnSfoglia02Click() { Browse(1); }
  void btnSfoglia03Click() { Browse(2); }
  void btnApri01Click() { OpenFile(0); }
  void btnApri02Click() { OpenFile(1); }
  void btnApri03Click() { OpenFile(2); }
  void txtFile01Change() { FileNameChanged(0); }
  void txtFile02Change() { FileNameChanged(1); }
  void txtFile03Change() { FileNameChanged(2); }
  void imgCancella01Click() { ClearFile(0); }
  void imgCancella02Click() { ClearFile(1); }
  void imgCancella03Click() { ClearFile(2); }
  void btnApplicaClick();
  void btnAnnullaClick();

 private:
  void Browse(int slot);
  void OpenFile(int slot);
  void FileNameChanged(int slot);
  void ClearFile(int slot);

  std::array<Slot, 3> slots_;
};
