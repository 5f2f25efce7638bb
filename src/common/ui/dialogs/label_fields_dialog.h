#pragma once
// A dialog that edits texts an editor keeps in hidden labels (a quote's vehicle, a transport
// document's transport block): filled from the labels, trimmed, when it opens; "Applica e
// chiudi" writes the trimmed texts back when the caller's tag is the editor's, "Annulla" writes
// nothing. The fields form one Enter ring in the order of the table.
#include <span>

#include "common/ui/windows.h"

struct LabelField {
  const char* field;
  const char* caption;
  int maxLength;
  const char* label;  // the editor's hidden label
  // An editable list of choices, entries separated by "|"; nullptr for a plain edit.
  const char* choices = nullptr;
};

struct LabelFieldsSetup {
  const char* objectName;
  const char* caption;
  int width;  // of the client area; its height follows from the fields
  std::span<const LabelField> fields;
  const char* editor;  // the window that holds the labels
  const char* tag;     // the caller tag that lets "Applica e chiudi" write
  int fieldWidth;
};

class LabelFieldsDialog : public OnDemandWindow {
  Q_OBJECT
 public:
  LabelFieldsDialog(QWidget* owner, const LabelFieldsSetup& setup);

  // Fills the fields from the editor's labels, trimmed.
  void fillFrom(QWidget* editor);

 public slots:
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  const LabelFieldsSetup& setup_;
};
