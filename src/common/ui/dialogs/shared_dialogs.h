#pragma once
// How the windows open the shared dialogs: each helper creates the dialog owned by the
// caller, prefills it as the caller's design says, runs it modally and frees it.
#include <QString>

class ImageButton;
class QLabel;
class QLineEdit;
class QWidget;

// The buttons beside a tax-code field: the trimmed text opens the VAT-number check when it is
// digits only and not empty, the tax-code check otherwise (the empty text included).
void OpenTaxCodeCheck(QWidget* owner, const QString& fieldText);
// The VAT-number, card and IBAN buttons: the check with the trimmed text.
void OpenVatCheck(QWidget* owner, const QString& fieldText);
void OpenCardCheck(QWidget* owner, const QString& fieldText);
void OpenIbanCheck(QWidget* owner, const QString& fieldText);

// An editor's three attachment slots live in its hidden labels lblFile01..lblFile03 and
// lblDesc01..lblDesc03 (design texts "File01".."Desc03"); the record stores them at its save.
struct AttachmentLabels {
  QLabel* file;
  QLabel* desc;
};
// The six labels and the attachments command picture `cmdFile` of an editor's panel; the caller
// binds the picture to its cmdFileClick.
ImageButton* AddAttachmentCommand(QWidget* panel, int x, int y);
AttachmentLabels AttachmentLabelsOf(QWidget* editor, int slot);
// The attachments command: the dialog starts from the editor's labels and, on "Applica e
// chiudi", writes back into the editor that `tag` names.
void OpenAttachments(QWidget* editor, const QString& tag);

// The numbering start of the document kind that `tag` names, under the caller's caption.
void OpenNumbering(QWidget* owner, const QString& tag, const QString& caption);
// The firm's logo.
void OpenLogo(QWidget* owner);
// The date picker for the date field that `tag` names.
void OpenDatePicker(QWidget* owner, const QString& tag);

// A code field of an editor's panel with its check picture at its right.
struct CheckedField {
  QLineEdit* field;
  ImageButton* check;
};
CheckedField AddCheckedField(QWidget* panel, const QString& fieldName, const QString& checkName,
                             int x, int y, int width);
