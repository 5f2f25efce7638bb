/*
 * Builds the item rows of a document editor, spread over pages with arrows to turn them, and moves
 * their texts in and out. One column table drives the widgets, the typing rules, the captions and
 * the record bindings, and names made from a prefix and a row number tie them together.
 * BuildRowPages must have created the rows before the other functions look them up by name. A key
 * in a number field blanks the row's amount and the totals, and WriteDocumentTexts puts figures
 * back into them.
 */
#include "common/ui/document_rows.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <map>
#include <string>
#include <utility>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/import_pictures.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

namespace {

using K = KeyRule;
using X = ExitRule;

// Number and Text both become line edits; the difference is that keys typed in a Number field
// blank the amounts.
enum class RowKind { Number, Text, Label, Check };

// One row, left to right: the component's prefix, the record field it is stored in, its
// column title, place and width on the page, typing limit and rules.
struct RowColumn {
  const char* prefix;
  const char* field;
  const char* title;
  int x;
  int width;
  RowKind kind;
  // Read only for the line edits: the label is aligned right by its own code and the check box
  // ignores it.
  Qt::Alignment align = Qt::AlignLeft;
  // This and the two rules below matter only for line edits, since labels and check boxes get no
  // field rule.
  int maxLength = 0;
  KeyRule key = KeyRule::EnterOnly;
  ExitRule exit = ExitRule::None;
};

// The order is significant: widgets are created in it, and Enter goes from each edit to the next
// entry that is not a label. The table must therefore end with an entry that is neither an edit
// nor a label, or the search for the next field would run past it.
const RowColumn kRowColumns[] = {
    {"txtQuant", "Quant", "Quant.", 44, 54, RowKind::Number, Qt::AlignCenter, 6, K::Amount,
     X::Number},
    {"txtCodice", "Codice", "Codice articolo:", 108, 142, RowKind::Text, Qt::AlignLeft, 20},
    {"txtDesc", "Desc", "Descrizione:", 260, 300, RowKind::Text, Qt::AlignLeft, 55,
     K::DescriptionChars},
    {"txtPrezzo", "Prezzo", "Prezzo:", 570, 108, RowKind::Number, Qt::AlignRight, 10, K::Amount,
     X::RowPrice},
    {"txtPercSconto", "PercSconto", "% Sc.", 688, 54, RowKind::Number, Qt::AlignCenter, 6,
     K::Amount, X::Number},
    {"txtImporto", "Importo", "Importo tot.", 756, 100, RowKind::Label, Qt::AlignRight},
    {"chkEs", "Es", "Es.", 871, 26, RowKind::Check},
};

// Two fields cut their text back to their capacity after every key release.
const struct {
  // The prefix and the row together name one field, so the cut applies to that row alone and not
  // to the whole column.
  const char* prefix;
  int row;
  int length;
} kCutOnKeyRelease[] = {{"txtPercSconto", 10, 6}, {"txtPrezzo", 2, 10}};

constexpr int kFirstRowTop = 66;
// Steps of 32 under fields 22 high leave 10 pixels between rows: the first stands at 66, the
// second at 98, the third at 130.
constexpr int kRowStep = 32;
constexpr int kFieldHeight = 22;
// The page arrows: double arrows, green where they turn the page, grey on the first page's
// left and the last page's right.
constexpr int kArrowWidth = 22;
constexpr int kArrowHeight = 15;
constexpr struct {
  const char* active;
  const char* inert;
} kBackArrow{"pag_indietro", "pag_indietro_grigio"}, kForthArrow{"pag_avanti", "pag_avanti_grigio"};

// Indexed by page minus one, so six letters serve pages 1 to 6; another page needs another letter.
const char kPageLetters[] = "ABCDEF";

QString PageName(int page) { return QStringLiteral("grpPage") + TwoDigits(page); }

QString PagePart(const char* prefix, int page) {
  return QString::fromLatin1(prefix) + QLatin1Char(kPageLetters[page - 1]);
}

// Interned names: the field-rule and hint tables keep plain pointers.
const char* Intern(const QString& name) {
  // Entries are never erased or changed, and a map does not move its nodes when it grows, so each
  // returned pointer stays valid while the program runs.
  static std::map<QString, std::string> names;
  // An existing entry is left as it is, so asking twice for a name gives the same pointer.
  auto [it, added] = names.try_emplace(name, name.toStdString());
  return it->second.c_str();
}

QWidget* Child(QWidget* window, const char* name) {
  return OwnComponent<QWidget>(window, QString::fromUtf8(name));
}

// Clears figures that no longer match what is being typed. An empty label means not yet computed,
// unlike the "0,00" a new row starts with. The VAT rate is an input and is not touched.
void BlankAmounts(QWidget* window, int row, const DocumentTotalLabels& totals) {
  if (auto* amount =
          OwnComponent<QLabel>(window, QString::fromUtf8(RowComponent("txtImporto", row))))
    amount->clear();
  for (const char* total : totals.names)
    if (auto* label = OwnComponent<QLabel>(window, QString::fromUtf8(total))) label->clear();
}

// Creates the widgets of one row on its page and adds its rules and hints to the caller's lists,
// which are applied once all the pages stand. The row number counts through the whole document,
// while top is measured within the page.
void BuildRow(QWidget* window, QWidget* page, int row, int top, const DocumentRowsSetup& setup,
              std::vector<FieldRule>& rules, std::vector<CommandHint>& hints) {
  auto* number = new QLabel(QStringLiteral("%1.").arg(row), page);
  number->setObjectName(QString::fromUtf8(RowComponent("lblNum", row)));
  number->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  number->setStyleSheet(QStringLiteral("color: maroon;"));
  number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  number->setGeometry(6, top, 30, kFieldHeight);

  for (int c = 0; c < int(std::size(kRowColumns)); ++c) {
    const RowColumn& column = kRowColumns[c];
    const QString name = QString::fromUtf8(RowComponent(column.prefix, row));
    const QRect place(column.x, top, column.width, kFieldHeight);
    switch (column.kind) {
      case RowKind::Number:
      case RowKind::Text: {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(name);
        edit->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
        edit->setAlignment(column.align | Qt::AlignVCenter);
        edit->setGeometry(place);
        // Enter moves along the row, over the amount label, and ends at the exempt box.
        int next = c + 1;
        while (kRowColumns[next].kind == RowKind::Label) ++next;
        // From the discount, index 4, the search skips the amount label at 5 and stops at the
        // check box at 6. Names are interned because the rule keeps the bare pointer after this
        // function returns.
        rules.push_back({Intern(name), column.maxLength, column.key, TypingRule::None, column.exit,
                         RowComponent(kRowColumns[next].prefix, row)});
        break;
      }
      case RowKind::Label: {
        // Made before the label so that it lies behind it, and 4 pixels wider on each side: the
        // label spans 756 to 856, the frame 752 to 860.
        MakeShape(page, QString::fromUtf8(RowComponent("shpImporto", row)),
                  place.adjusted(-4, 0, 4, 0),
                  QStringLiteral("background: #FFF8DC; border: 1px solid #C8C0A0;"));
        auto* label = new QLabel(QStringLiteral("0,00"), page);
        label->setObjectName(name);
        label->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(place);
        break;
      }
      case RowKind::Check: {
        auto* box = new QCheckBox(page);
        box->setObjectName(name);
        box->setCursor(Qt::PointingHandCursor);
        // Only the left edge moves: the box starts at 875 and still ends at 897.
        box->setGeometry(place.adjusted(4, 0, 0, 0));
        hints.push_back({Intern(name), "Contrassegna come articolo esente da IVA."});
        break;
      }
    }
  }
  const QString importName = QString::fromUtf8(RowComponent("impMag", row));
  // The picture is chosen by the window's object name as well, so that name must be set before the
  // rows are built.
  auto* import = new ImageButton(page, importName,
                                 ImportPicturePath(window->objectName(), importName), 22, 22);
  import->move(910, top);
  hints.push_back({RowComponent("impMag", row), "Importa i dati dell'articolo dal magazzino."});
  // The callback and the row are copied into the connection, so the setup need not outlive the
  // build. With the window as context, the connection ends when the window is destroyed. Without a
  // callback the button is still drawn but does nothing.
  if (setup.importArticle)
    QObject::connect(import, &ImageButton::clicked, window,
                     [f = setup.importArticle, row] { f(row); });
}

}  // namespace

// Gives the one name by which a row's part is created, bound and found again: prefix "txtPrezzo"
// and row 12 give "txtPrezzo12". The pointer is interned, so callers may keep it.
const char* RowComponent(const char* prefix, int row) {
  return Intern(QString::fromUtf8(prefix) + TwoDigits(row));
}

// Builds pages from to to, both included and counted from 1. Rules, hints and key handlers cover
// only the rows of this range, so a call for a further range does not install them twice on rows
// already built.
void BuildRowPages(QWidget* window, QWidget* panel, const QRect& area, int from, int to,
                   const DocumentRowsSetup& setup) {
  std::vector<FieldRule> rules;
  std::vector<CommandHint> hints;
  // Collects the passive parts of the pages, which are handed to BindHintReset at the end.
  std::vector<QWidget*> background;
  for (int p = from; p <= to; ++p) {
    QFrame* page = MakeShape(panel, PageName(p), area,
                             QStringLiteral("background: white; border: 1px solid #AEB7C2;"));
    background.push_back(page);

    auto* title = new QLabel(QStringLiteral("PRODOTTI E SERVIZI FORNITI"), page);
    title->setObjectName(PagePart("titProdotti_", p));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
    title->setStyleSheet(QStringLiteral("background: #1F4E9A; color: white;"));
    title->setGeometry(0, 0, area.width(), 26);
    background.push_back(title);

    const QString back = PagePart("imgIndietro_", p);
    const QString forth = PagePart("imgAvanti_", p);
    const QRect left(6, 5, kArrowWidth, kArrowHeight);
    // Mirrors the left arrow: both stand 6 pixels from their edge of the page.
    const QRect right(area.width() - 6 - kArrowWidth, 5, kArrowWidth, kArrowHeight);
    // Each arrow stands on a small white rectangle on the title band.
    for (const auto& [name, place] : {std::pair{PagePart("shpIndietro_", p), left},
                                      std::pair{PagePart("shpAvanti_", p), right}})
      background.push_back(MakeShape(page, name, place.adjusted(-3, -3, 3, 3),
                                     QStringLiteral("background: white; border-radius: 3px;")));
    // The first page has no page before it and the last none after it: grey, without action
    // and without the hand cursor.
    if (p == 1) {
      MakePicture(page, back, PicturePath(QString::fromLatin1(kBackArrow.inert)), left.x(),
                  left.y(), left.width(), left.height());
    } else {
      auto* arrow = new ImageButton(page, back, PicturePath(QString::fromLatin1(kBackArrow.active)),
                                    kArrowWidth, kArrowHeight);
      arrow->move(left.topLeft());
      // The page number is captured by value, since p goes on changing in the loop; the
      // neighbouring page must exist by the time of the click.
      QObject::connect(arrow, &ImageButton::clicked, window,
                       [window, p] { ShowRowPage(window, p - 1, true); });
      hints.push_back({Intern(back), "Visualizza i cinque articoli precedenti."});
    }
    if (p == kRowPages) {
      MakePicture(page, forth, PicturePath(QString::fromLatin1(kForthArrow.inert)), right.x(),
                  right.y(), right.width(), right.height());
    } else {
      auto* arrow =
          new ImageButton(page, forth, PicturePath(QString::fromLatin1(kForthArrow.active)),
                          kArrowWidth, kArrowHeight);
      arrow->move(right.topLeft());
      QObject::connect(arrow, &ImageButton::clicked, window,
                       [window, p] { ShowRowPage(window, p + 1, true); });
      hints.push_back({Intern(forth), "Visualizza i prossimi cinque articoli."});
    }

    for (const RowColumn& column : kRowColumns) {
      auto* caption = new QLabel(QString::fromUtf8(column.title), page);
      caption->setFont(DesignFont(QStringLiteral("Verdana"), 11, false));
      // Widened by 8 on each side, which keeps the caption centred over its field: the quantity
      // field spans 44 to 98 and its caption 36 to 106, both centred on 71.
      caption->setGeometry(column.x - 8, 38, column.width + 16, 20);
      caption->setAlignment(Qt::AlignCenter);
      background.push_back(caption);
    }
    for (int i = 0; i < kRowsPerPage; ++i) {
      // Numbers rows through the document from 1: with five rows a page, page 3 starts at (3 - 1)
      // * 5 + 0 + 1 = 11.
      const int row = (p - 1) * kRowsPerPage + i + 1;
      BuildRow(window, page, row, kFirstRowTop + i * kRowStep, setup, rules, hints);
    }
    // Only page 1 starts out shown, so a range that begins later is built entirely hidden.
    page->setVisible(p == 1);
  }

  // Waits until the loop is over, so every field and every Enter target of the range exists by
  // then.
  ApplyFieldRules(window, {.rules = rules, .pickDate = {}});
  // Installed after the rules, so it runs before them: every key in a number field, Enter and
  // the arrows included, blanks the row's amount and the totals.
  for (int row = (from - 1) * kRowsPerPage + 1; row <= to * kRowsPerPage; ++row) {
    for (const RowColumn& column : kRowColumns) {
      // Quantity, price and discount pass; the code and the description do not affect the amount.
      if (column.kind != RowKind::Number) continue;
      OnFieldEvents(Child(window, RowComponent(column.prefix, row)),
                    {.keyDown = [window, row, totals = setup.totals](QKeyEvent* key) {
                      // Tab and Backtab only leave the field, so the figures stay when the user
                      // just passes through.
                      if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
                        BlankAmounts(window, row, totals);
                      // False lets the key go on to the field rules and the edit itself.
                      return false;
                    }});
    }
  }
  for (const auto& cut : kCutOnKeyRelease) {
    // Skips fields outside the range just built, which may not exist: with pages 1 to 1 and five
    // rows a page, row 10 is skipped and row 2 is handled.
    if (cut.row <= (from - 1) * kRowsPerPage || cut.row > to * kRowsPerPage) continue;
    auto* edit = qobject_cast<QLineEdit*>(Child(window, RowComponent(cut.prefix, cut.row)));
    OnFieldEvents(edit, {.keyUp = [edit, length = cut.length](QKeyEvent*) {
                    // The text is set only when it is too long, because setText moves the caret to
                    // the end.
                    if (edit->text().size() > length) edit->setText(edit->text().left(length));
                  }});
  }
  // Without an information panel the collected hints and background parts are simply dropped.
  if (setup.panInfo) {
    BindCommandHints(window, setup.panInfo, hints);
    BindHintReset(setup.panInfo, background);
  }
}

// Shows one page and hides the others, skipping pages that were not built. A number outside the
// range hides them all. When focus is asked for, the page's first quantity field must exist, as it
// is used without a check.
void ShowRowPage(QWidget* window, int page, bool focusFirstRow) {
  for (int p = 1; p <= kRowPages; ++p)
    if (QWidget* panel = OwnComponent<QWidget>(window, PageName(p))) panel->setVisible(p == page);
  if (focusFirstRow)
    Child(window, RowComponent("txtQuant", (page - 1) * kRowsPerPage + 1))
        ->setFocus(Qt::OtherFocusReason);
}

int VisibleRowPage(const QWidget* window) {
  for (int p = 1; p <= kRowPages; ++p) {
    const QWidget* panel = OwnComponent<QWidget>(window, PageName(p));
    // Asks isHidden and not isVisible, so that the current page is found even while the window
    // itself is not on screen.
    if (panel && !panel->isHidden()) return p;
  }
  // Zero is no page number and means that no page is showing or none was built.
  return 0;
}

// Ties each row component to its record field and a zero-based index: row 12 of the price column
// is field "Prezzo" at index 11. The list is built on the first call and never changed, so the
// span stays valid for the whole run.
std::span<const FieldBinding> RowBindings() {
  static const std::vector<FieldBinding> bindings = [] {
    std::vector<FieldBinding> all;
    for (const RowColumn& column : kRowColumns)
      for (int row = 1; row <= kDocumentRows; ++row)
        all.push_back({column.field, RowComponent(column.prefix, row), row - 1});
    return all;
  }();
  return bindings;
}

// Copies the texts as they stand, without parsing them; an amount blanked by a key press is read
// as empty. All rows, the rate field and the five total labels must exist, since none of the
// lookups is checked.
DocumentTexts ReadDocumentTexts(QWidget* window, const char* vatRate,
                                const DocumentTotalLabels& totals) {
  auto edit = [window](const char* prefix, int row) {
    return OwnComponent<QLineEdit>(window, QString::fromUtf8(RowComponent(prefix, row)))->text();
  };
  DocumentTexts texts;
  for (int row = 1; row <= kDocumentRows; ++row) {
    texts.rows.push_back({
        edit("txtQuant", row),
        edit("txtPrezzo", row),
        edit("txtPercSconto", row),
        OwnComponent<QLabel>(window, QString::fromUtf8(RowComponent("txtImporto", row)))->text(),
        OwnComponent<QCheckBox>(window, QString::fromUtf8(RowComponent("chkEs", row)))->isChecked(),
    });
  }
  texts.vatRate = OwnComponent<QLineEdit>(window, QString::fromUtf8(vatRate))->text();
  // The order must match that of the names in the totals labels, here and in WriteDocumentTexts; a
  // swap would put one total under another's label.
  QString* values[] = {&texts.taxable, &texts.vat, &texts.withVat, &texts.exemptTotal,
                       &texts.total};
  for (int i = 0; i < 5; ++i)
    *values[i] = OwnComponent<QLabel>(window, QString::fromUtf8(totals.names[i]))->text();
  return texts;
}

// Counterpart of ReadDocumentTexts. It writes quantity, price and amount of each row, the VAT rate
// and the totals, and leaves the discount and the exempt box as the user set them.
void WriteDocumentTexts(QWidget* window, const char* vatRate, const DocumentTotalLabels& totals,
                        const DocumentTexts& texts) {
  // Only what changed is written: a field set to its own text would lose its caret.
  auto setEdit = [window](const QString& name, const QString& value) {
    auto* edit = OwnComponent<QLineEdit>(window, name);
    if (edit->text() != value) edit->setText(value);
  };
  for (int row = 1; row <= kDocumentRows; ++row) {
    // Row 1 is element 0; the vector must hold an entry for every document row, as the index is
    // not checked.
    const DocumentRowTexts& r = texts.rows[std::size_t(row - 1)];
    setEdit(QString::fromUtf8(RowComponent("txtQuant", row)), r.quantity);
    setEdit(QString::fromUtf8(RowComponent("txtPrezzo", row)), r.price);
    // Labels have no caret, so they are set without comparing.
    OwnComponent<QLabel>(window, QString::fromUtf8(RowComponent("txtImporto", row)))
        ->setText(r.amount);
  }
  setEdit(QString::fromUtf8(vatRate), texts.vatRate);
  const QString* values[] = {&texts.taxable, &texts.vat, &texts.withVat, &texts.exemptTotal,
                             &texts.total};
  for (int i = 0; i < 5; ++i)
    OwnComponent<QLabel>(window, QString::fromUtf8(totals.names[i]))->setText(*values[i]);
}
