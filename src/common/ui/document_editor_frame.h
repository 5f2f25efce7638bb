#pragma once
// The editors of yearly documents issued to customers (quotes, transport documents): their
// issuer and customer blocks carry VAT-number and tax-code checks, and their commands include
// the numbering start and the firm's logo. Its document design makes it the whole editor:
// header blocks, 30 item rows on six pages, the totals and their computation, the
// record commands, the issuer block remembered in the settings file and the numbering.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/ui/archive_editor_frame.h"
#include "common/ui/document_rows.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/remembered_fields.h"

class QLineEdit;

// Where a header field stands: its block, place and width within the block; its caption
// stands above it.
struct DocumentPlace {
  const char* caption = nullptr;  // nullptr: not a header field (a total, a hidden label)
  int block = 0;                  // index into the blocks; -1 for the panel itself
  int x = 0;
  int y = 0;
  int width = 0;
  EntryKind kind = EntryKind::Edit;
  bool centred = false;
};

inline constexpr FieldTyping kOutsideTheRing{.inRing = false};

// The bottom line of the panel: the status strip at its left, then the notes and the flag box,
// which stand where the tables place them.
inline constexpr QRect kDocumentStatusStrip{10, 628, 470, 50};

// A field of the document but its item rows, one row each: the component, the record field
// it holds (none for a component the record does not keep), its place among the header
// fields, its typing rules when the Enter ring reaches it, and a hidden label's design text.
struct DocumentField {
  const char* component;
  std::string_view field = {};
  DocumentPlace place = {};
  FieldTyping typing = kOutsideTheRing;
  const char* hidden = nullptr;
};

// A hidden label and its design text.
struct DocumentLabel {
  const char* name;
  const char* text;
};

struct DocumentBlock {
  const char* name;
  QRect place;
};

// A command image of the strip along the top; a null component stands for the position label.
struct DocumentCommand {
  const char* component;
  const char* picture;
};

// A button right of the customer block's last field that opens a dialog of the document's own
// (the window binds its click).
struct DocumentDialogButton {
  const char* component;
  const char* caption;
  const char* hint;
};

// One place of the totals line, left to right: a total label, the VAT rate (its edit and the
// "%" after it) or the computation button `cmdCalcola`, which shows its caption as its text.
struct DocumentTotal {
  const char* component;
  const char* caption;
};

// A decorative picture of a header block.
struct DocumentPicture {
  const char* component;
  const char* picture;
  int block;
  int x;
  int y;
};

struct DocumentDesign {
  const RecordLayout* layout;
  std::span<const DocumentBlock> blocks;
  std::span<const DocumentCommand> commands;
  // Small images beside the header fields (checks, imports, today's date).
  std::span<const CardButton> buttons;
  // Hidden labels that hold no record field.
  std::span<const DocumentLabel> hiddenLabels;
  // Every field but the item rows, which bring their own, in the order of the Enter ring;
  // the header fields are made block by block in this order.
  std::span<const DocumentField> fields;
  std::span<const RequiredField> required;
  const char* dateField = "txtData";
  // A date that does not exist.
  const char* dateMessage =
      "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
      "indicare una data valida nel formato gg/mm/anno.";
  // A save whose computation failed is refused with this warning.
  const char* computationMessage;
  const char* vatRate = "txtPercIva";
  DocumentTotalLabels totals;
  // The totals line, left to right.
  std::span<const DocumentTotal> totalsLine;
  const char* numberField = "txtNumFatt";
  const char* rememberedSection = "Ditta Emittente";
  std::span<const RememberedField> remembered;
  std::span<const CommandHint> hints;
  const char* appendNotice = "La scheda corrente è stata inserita in archivio.";
  AccessErrorBoxes accessErrorBox;
  // The remembered data could not be written.
  const char* closeMessage =
      "Attenzione: il sistema non permette di memorizzare i dati della Ditta emittente.\n\r\n\r"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
      "programma.";
  // With a tag the date field takes no typing: a key opens the date picker with this tag.
  const char* datePickerTag = nullptr;
  // Every key in the VAT rate but Tab blanks the totals.
  bool vatKeyBlanksTotals = false;
  const DocumentDialogButton* dialogButton = nullptr;
  std::span<const DocumentPicture> pictures = {};
};

struct DocumentEditorSetup {
  QString objectName;
  QString caption;
  QString numberingTag;
  QString numberingCaption;
  QString customerTag;  // written into the customer picker, which fills the customer block
  // Opens the customer picker with the tag (the customers' window, which this frame does not
  // know).
  int (*pickCustomer)(QWidget* owner, const QString& tag) = nullptr;
  const DocumentDesign* design = nullptr;
  // Opens the article import of row `row` (1-based); nullptr: the rows' import does nothing.
  void (*importArticle)(QWidget* editor, int row) = nullptr;
};

class DocumentEditorFrame : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  explicit DocumentEditorFrame(const DocumentEditorSetup& setup);

 public slots:
  void cmdNumerazioneClick();
  void btnLogoClick();
  void btnIvaDittaClick();
  void btnCodFiscDittaClick();
  void btnIvaClienteClick();
  void btnCodFiscClienteClick();
  void impClienteClick();
  void cmdCalcolaClick();
  void impOggiClick();
  void btnCancDittaClick();
  void btnFocusClick();

 protected:
  void FormShow() override;
  // Empties the document, keeping the issuer block, payment and VAT rate; page 1 in view.
  void ClearDocument();
  // True when the computation could read every text it needed.
  bool Compute();

 private:
  void BuildDocument();
  bool ValidateSave();
  QLineEdit* Edit(const char* name) const;

  DocumentEditorSetup setup_;
  std::vector<FieldBinding> bindings_;
  QLineEdit* txtIvaDitta_;
  QLineEdit* txtCodFiscDitta_;
  QLineEdit* txtIvaCliente_;
  QLineEdit* txtCodFiscCliente_;
  bool computed_ = true;
};
