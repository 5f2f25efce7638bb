// Details of the editors' look: the focus frames behind the texts they reach, the pictures of
// the import buttons and of the page arrows, the commands' ground, the titled groups of the date
// and time fields.
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/document_rows.h"
#include "common/ui/editor_layout.h"
#include "common/ui/import_pictures.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"
#include "transport_docs/frm_dati_trasporto.h"

namespace {

class EditorDetailsTest : public WindowSetTest {
 protected:
  // Shows `name` as the main menu does, with room for its whole panel, active.
  QWidget* open(const QString& name) {
    QWidget* w = window(name);
    w->setWindowState(Qt::WindowNoState);
    w->resize(1280, 800);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    return w;
  }
  // Shows `name` with its card, also where a year must be chosen first.
  QWidget* openCard(const char* name) {
    QWidget* w = open(QString::fromUtf8(name));
    if (auto* card = w->findChild<QWidget*>(QStringLiteral("panContainer"))) card->show();
    QApplication::processEvents();
    return w;
  }
};

// What a picture button shows: a push button its icon, a picture label its picture; in the
// format pictures take on screen.
QImage Shown(QWidget* button) {
  auto* push = qobject_cast<QPushButton*>(button);
  const QPixmap shown =
      push ? push->icon().pixmap(push->iconSize()) : qobject_cast<QLabel*>(button)->pixmap();
  return shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Picture(const QString& path) {
  return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
QImage Picture(const char* name) { return Picture(PicturePath(QString::fromUtf8(name))); }

TEST_F(EditorDetailsTest, FocusFramesLieBehindEveryTextTheyReach) {
  int reached = 0;
  for (const char* name : ModuleWindowNames())
    for (QFrame* frame : window(QString::fromUtf8(name))->findChildren<QFrame*>()) {
      if (!frame->objectName().startsWith(QLatin1String("eff"))) continue;
      const QObjectList& siblings = frame->parentWidget()->children();
      for (QLabel* text :
           frame->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (text->isHidden() || !text->geometry().intersects(frame->geometry())) continue;
        ++reached;
        EXPECT_GT(siblings.indexOf(text), siblings.indexOf(frame))
            << name << ": " << qPrintable(frame->objectName()) << " over "
            << qPrintable(text->objectName());
      }
    }
  // The editors' captions stand close above their fields: many frames reach one.
  EXPECT_GT(reached, 100);
}

TEST_F(EditorDetailsTest, CustomerCaptionOfTheDocumentsStaysReadableWhileTheFieldHasTheFocus) {
  for (const char* name : {"frmPreventivi", "frmDDT"}) {
    QWidget* w = open(QString::fromUtf8(name));
    auto* field = w->findChild<QWidget*>(QStringLiteral("txtCliente"));
    auto* caption = w->findChild<QLabel*>(QStringLiteral("titCliente"));
    auto* frame = w->findChild<QFrame*>(QStringLiteral("effCliente"));
    ASSERT_TRUE(field && caption && frame) << name;
    // The caption's letters that hang into the frame's place ("g" of "Cognome").
    const QRect band = caption->geometry().intersected(frame->geometry());
    ASSERT_FALSE(band.isEmpty()) << name;
    w->findChild<QWidget*>(QStringLiteral("txtNote"))->setFocus();
    const QImage plain = field->parentWidget()->grab(band).toImage();
    field->setFocus();
    ASSERT_TRUE(frame->isVisible()) << name;
    const QImage focused = field->parentWidget()->grab(band).toImage();
    int letters = 0;
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) {
        if (qGray(plain.pixel(x, y)) >= 96) continue;
        ++letters;
        EXPECT_LT(qGray(focused.pixel(x, y)), 96) << name << " at " << x << "," << y;
      }
    EXPECT_GT(letters, 0) << name;
    w->hide();
  }
}

TEST_F(EditorDetailsTest, ImportButtonsShowTheirDesignedPictures) {
  struct Case {
    const char* window;
    const char* button;
    const char* picture;
  };
  // An import from another archive: the green arrow pointing left at the field it fills. The
  // reservation's date and time: a clock; the documents' date: a calendar.
  const Case cases[] = {
      {"frmPreventivi", "impCliente", "imp_freccia"},
      {"frmPreventivi", "impMag01", "imp_freccia"},
      {"frmPreventivi", "impOggi", "cmd_oggi"},
      {"frmDDT", "impCliente", "imp_freccia"},
      {"frmDDT", "impMag05", "imp_freccia"},
      {"frmDDT", "impOggi", "cmd_oggi"},
      {"frmContrattiNSC", "impCliente", "imp_freccia"},
      {"frmContrattiNSC", "impVeicolo", "imp_freccia"},
      {"frmContrattiNSC", "impTariffa", "imp_freccia"},
      {"frmPrenotazioni", "impVeicolo", "imp_freccia"},
      {"frmPrenotazioni", "impCliente", "imp_freccia"},
      {"frmPrenotazioni", "impRitiro", "cmd_adesso"},
      {"frmPrenotazioni", "impRiconsegna", "cmd_adesso"},
      {"frmFlotta", "impAutomezzo", "imp_freccia"},
  };
  for (const Case& c : cases) {
    // A picture is drawn once its card is on screen.
    QWidget* w = openCard(c.window);
    EXPECT_EQ(Shown(w->findChild<QWidget*>(QString::fromUtf8(c.button))), Picture(c.picture))
        << c.window << "." << c.button;
    w->hide();
  }
  EXPECT_EQ(Picture("imp_freccia").size(), QSize(22, 22));
  // The transport data's two clocks ("Ore 09:05 del ...").
  TfrmDatiTrasporto dialog(window("frmDDT"));
  dialog.show();
  QApplication::processEvents();
  for (const char* clock : {"impOraPartenza", "impOraConsegna"})
    EXPECT_EQ(Shown(dialog.findChild<QWidget*>(QString::fromUtf8(clock))), Picture("cmd_adesso"))
        << clock;
}

TEST_F(EditorDetailsTest, EveryImportTakesItsPictureFromTheOneTable) {
  // Every import of every module window, the rows of every page included.
  std::set<std::pair<QString, QString>> onScreen;
  for (const char* name : ModuleWindowNames()) {
    QWidget* w = openCard(name);
    for (int page = 1; page <= kRowPages && w->findChild<QWidget*>(QStringLiteral("grpPage01"));
         ++page) {
      ShowRowPage(w, page, false);
      QApplication::processEvents();
    }
    for (QWidget* button : w->findChildren<QWidget*>()) {
      if (!IsImportButton(button->objectName())) continue;
      SCOPED_TRACE(std::string(name) + "." + button->objectName().toStdString());
      EXPECT_EQ(Shown(button),
                Picture(ImportPicturePath(QString::fromUtf8(name), button->objectName())));
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
      QString key = button->objectName();
      if (key.startsWith(QLatin1String("impMag"))) key.truncate(6);
      onScreen.insert({QString::fromUtf8(name), key});
    }
    w->hide();
  }
  // Nothing in the table that no window has: the transport data's clocks stand in a dialog.
  for (const ImportPicture& p : ImportPictures()) {
    if (qstrcmp(p.window, "frmDatiTrasporto") == 0) continue;
    EXPECT_TRUE(onScreen.count({QString::fromUtf8(p.window), QString::fromUtf8(p.component)}))
        << p.window << "." << p.component;
  }
}

TEST_F(EditorDetailsTest, PageArrowsAreGreenWhereTheyTurnThePageAndGreyAtTheEnds) {
  for (const char* name : {"frmPreventivi", "frmDDT"}) {
    QWidget* w = open(QString::fromUtf8(name));
    for (int page = 1; page <= kRowPages; ++page) {
      ShowRowPage(w, page, false);
      QApplication::processEvents();
      const char letter = char('A' + page - 1);
      const struct {
        QString name;
        bool inert;
        const char* active;
        const char* grey;
      } arrows[] = {
          {QStringLiteral("imgIndietro_%1").arg(letter), page == 1, "pag_indietro",
           "pag_indietro_grigio"},
          {QStringLiteral("imgAvanti_%1").arg(letter), page == kRowPages, "pag_avanti",
           "pag_avanti_grigio"},
      };
      for (const auto& a : arrows) {
        SCOPED_TRACE(std::string(name) + "." + a.name.toStdString());
        auto* arrow = w->findChild<QLabel*>(a.name);
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->size(), QSize(22, 15));
        EXPECT_EQ(Shown(arrow), Picture(a.inert ? a.grey : a.active));
        // An inert arrow is a plain picture: no click, no hint, the ordinary cursor.
        EXPECT_EQ(qobject_cast<ClickableLabel*>(arrow) == nullptr, a.inert);
        EXPECT_EQ(arrow->cursor().shape(), a.inert ? Qt::ArrowCursor : Qt::PointingHandCursor);
      }
    }
    w->hide();
  }
  for (const char* picture :
       {"pag_indietro", "pag_avanti", "pag_indietro_grigio", "pag_avanti_grigio"})
    EXPECT_EQ(Picture(picture).size(), QSize(22, 15)) << picture;
}

// A command picture's ground and border: one colour along each line, as every command has.
TEST_F(EditorDetailsTest, EveryCommandOfTheEditorsIsDrawnOnThePlainGround) {
  std::vector<QRgb> lines;  // the colours of the first command seen, line by line
  int commands = 0;
  for (const char* name : ModuleWindowNames()) {
    QWidget* w = openCard(name);
    for (ImageButton* command : w->findChildren<ImageButton*>()) {
      if (command->size() != kCommandImage || command->isHidden()) continue;
      SCOPED_TRACE(std::string(name) + "." + command->objectName().toStdString());
      ++commands;
      const QImage shown = Shown(command);
      ASSERT_EQ(shown.size(), kCommandImage);
      // The border along the top and the ground above and below the icon and the caption.
      const int rows[] = {0, 2, 35};
      for (std::size_t i = 0; i < std::size(rows); ++i) {
        std::set<QRgb> colours;
        for (int x = 10; x < kCommandImage.width() - 10; ++x)
          colours.insert(shown.pixel(x, rows[i]));
        ASSERT_EQ(colours.size(), 1u) << "line " << rows[i];
        if (lines.size() <= i) lines.push_back(*colours.begin());
        EXPECT_EQ(*colours.begin(), lines[i]) << "line " << rows[i];
      }
    }
    w->hide();
  }
  // The reservation editor's twelve and the others' columns.
  EXPECT_GT(commands, 40);
}

TEST_F(EditorDetailsTest, DateAndTimeFieldsStandInTheirTitledGroups) {
  struct Group {
    const char* window;
    const char* group;
    const char* title;
    std::vector<const char*> members;
  };
  const Group groups[] = {
      {"frmPrenotazioni",
       "grpDataRit",
       " Data partenza: ",
       {"titGiornoRit", "txtGiornoRit", "titMeseRit", "txtMeseRit", "lblAnnoRit", "impRitiro"}},
      {"frmPrenotazioni",
       "grpOraRit",
       " Ora partenza: ",
       {"titOreRit", "txtOreRit", "lblDuePuntiRit", "titMinutiRit", "txtMinutiRit"}},
      {"frmPrenotazioni",
       "grpDataRic",
       " Data rientro: ",
       {"titGiornoRic", "txtGiornoRic", "titMeseRic", "txtMeseRic", "lblAnnoRic", "impRiconsegna"}},
      {"frmPrenotazioni",
       "grpOraRic",
       " Ora rientro: ",
       {"titOreRic", "txtOreRic", "lblDuePuntiRic", "titMinutiRic", "txtMinutiRic"}},
      {"frmScadenzario",
       "grpData",
       " Data scadenza: ",
       {"titGiorno", "txtGiorno", "titMese", "txtMese", "lblAnno"}},
      {"frmScadenzario",
       "grpOra",
       " Ora appuntamento: ",
       {"titOreApp", "txtOreApp", "lblDuePunti", "titMinutiApp", "txtMinutiApp"}},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.group);
    auto* box =
        window(QString::fromUtf8(g.window))->findChild<QGroupBox*>(QString::fromUtf8(g.group));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title(), QString::fromUtf8(g.title));
    EXPECT_FALSE(box->isHidden());
    QWidget* section = box->parentWidget();
    EXPECT_TRUE(section->rect().contains(box->geometry()));
    const int title = box->fontMetrics().height();
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 16, box->width());
    // What the group holds stands inside its frame, below its title, in front of it.
    const QRect inside = box->geometry().adjusted(4, title, -4, -4);
    const QObjectList& stack = section->children();
    for (const char* name : g.members) {
      auto* member =
          section->findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
      ASSERT_TRUE(member) << name;
      EXPECT_TRUE(inside.contains(member->geometry())) << name;
      EXPECT_GT(stack.indexOf(member), stack.indexOf(box)) << name;
    }
    // Nothing else of the card stands in the group.
    for (QWidget* other : section->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == box || other->isHidden() || !other->geometry().intersects(box->geometry()))
        continue;
      EXPECT_TRUE(std::any_of(g.members.begin(), g.members.end(), [&](const char* name) {
        return other->objectName() == name;
      })) << qPrintable(other->objectName());
    }
  }
}

TEST_F(EditorDetailsTest, EveryGroupOfEveryWindowHasItsTitleInItsFramesTopLine) {
  // The editors' date groups, the interval's two dates, the numbering start: each a group
  // frame, its top line running at the height of the title's middle on both sides of it.
  QStringList groups;
  ForEveryWindow([&](QWidget* window) {
    window->show();
    QApplication::processEvents();
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
      SCOPED_TRACE(qPrintable(window->objectName() + "." + box->objectName()));
      groups << box->objectName();
      EXPECT_NE(dynamic_cast<GroupFrame*>(box), nullptr);
      const QImage shown = box->grab().toImage();
      const QFontMetrics metrics(box->font());
      const int line = metrics.height() / 2;
      const int titleEnd = 8 + metrics.horizontalAdvance(box->title());
      ASSERT_LT(titleEnd + 20, box->width());
      const auto drawn = [&](int x) {
        for (int y = line - 1; y <= line + 1; ++y)
          if (shown.pixelColor(x, y).lightness() < 190) return true;
        return false;
      };
      // The line before the title and after it; above the line, only the title's letters.
      EXPECT_TRUE(drawn(5));
      EXPECT_TRUE(drawn(titleEnd + 12));
      EXPECT_TRUE(drawn(box->width() - 10));
      bool lettersAbove = false;
      for (int x = 8; x < titleEnd && !lettersAbove; ++x)
        for (int y = 0; y < line - 1 && !lettersAbove; ++y)
          lettersAbove = shown.pixelColor(x, y).lightness() < 120;
      EXPECT_TRUE(lettersAbove);
    }
    window->hide();
  });
  for (const char* name : {"grpDataRit", "grpData", "grpDataInizio", "grpDataFine", "grpInizio"})
    EXPECT_TRUE(groups.contains(QString::fromUtf8(name))) << name;
}

TEST_F(EditorDetailsTest, EditorsWithACommandColumnKeepTheirCommandsInIt) {
  // The commands one above the other at the right of the card, "Nuovo" first and "Esci" last;
  // below them the strip of the arrows around the record position.
  for (const char* name :
       {"frmClienti", "frmFlotta", "frmPrenotazioni", "frmMagazzino", "frmScadenzario"}) {
    SCOPED_TRACE(name);
    QWidget* panel = window(QString::fromUtf8(name))->findChild<QWidget*>("panContainer");
    auto* column = panel->findChild<QWidget*>(QStringLiteral("panControlli"));
    auto* arrows = panel->findChild<QWidget*>(QStringLiteral("shpFrecce"));
    ASSERT_TRUE(column && arrows);
    EXPECT_GT(column->height(), 3 * column->width());
    std::vector<QWidget*> commands;
    for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->objectName().startsWith(QLatin1String("cmd")) &&
          column->geometry().contains(c->geometry()))
        commands.push_back(c);
    ASSERT_GE(commands.size(), 10u);
    std::sort(commands.begin(), commands.end(),
              [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    EXPECT_EQ(commands.front()->objectName(), "cmdNuovo");
    EXPECT_EQ(commands.back()->objectName(), "cmdEsci");
    for (std::size_t i = 1; i < commands.size(); ++i) {
      EXPECT_EQ(commands[i]->x(), commands[0]->x()) << qPrintable(commands[i]->objectName());
      EXPECT_GT(commands[i]->y(), commands[i - 1]->geometry().bottom());
    }
    for (QWidget* card : panel->findChildren<QWidget*>(QRegularExpression("^shpSezione")))
      EXPECT_LT(card->geometry().right(), column->x()) << qPrintable(card->objectName());
    EXPECT_GT(arrows->y(), column->geometry().bottom());
    auto* position = arrows->findChild<QWidget*>(QStringLiteral("lblPosizione"));
    ASSERT_TRUE(position);
    EXPECT_LT(arrows->findChild<QWidget*>(QStringLiteral("cmdIndietro"))->geometry().right(),
              position->x());
    EXPECT_GT(arrows->findChild<QWidget*>(QStringLiteral("cmdAvanti"))->x(),
              position->geometry().right());
  }
}

TEST_F(EditorDetailsTest, CaptionsAndFocusFramesKeepClearOfTheirGroupsFrame) {
  // Room between the group's line and what it holds: the line and its rounding, a gap.
  constexpr int kClear = 6;
  int held = 0;
  for (const char* name : ModuleWindowNames())
    for (QGroupBox* box : window(QString::fromUtf8(name))->findChildren<QGroupBox*>()) {
      const QRect inside =
          box->geometry().adjusted(kClear, box->fontMetrics().height(), -kClear, -kClear);
      // The focus frames too, hidden until their field takes the focus.
      for (QWidget* member :
           box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (member == box || !member->geometry().intersects(box->geometry())) continue;
        ++held;
        EXPECT_TRUE(inside.contains(member->geometry()))
            << name << "." << qPrintable(box->objectName()) << ": "
            << qPrintable(member->objectName());
      }
    }
  // The reservation's four groups and the schedule's two, each with its captions, fields and
  // focus frames.
  EXPECT_GT(held, 40);
}

// Where `w` stands on its window.
QRect OnWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Whether `a` and `b` share a line: each reaches into the other's height.
bool OnOneLine(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

TEST_F(EditorDetailsTest, ButtonsBesideFieldsAreBarePicturesOrFramedButtonsAsDesigned) {
  struct Case {
    const char* window;
    const char* button;
    bool picture;  // false: a framed push button
  };
  const Case cases[] = {
      {"frmPrenotazioni", "impRitiro", true},
      {"frmPrenotazioni", "impRiconsegna", true},
      {"frmPrenotazioni", "impVeicolo", true},
      {"frmPrenotazioni", "btnCodFisc", true},
      {"frmPrenotazioni", "impCliente", true},
      {"frmContrattiNSC", "btnLogo", true},
      {"frmContrattiNSC", "impCliente", true},
      {"frmContrattiNSC", "btnCodFisc", true},
      {"frmContrattiNSC", "impVeicolo", true},
      {"frmContrattiNSC", "impTariffa", true},
      {"frmContrattiNSC", "btnPrivacy", true},
      {"frmContrattiNSC", "cmdCalcola", false},
      {"frmFlotta", "impAutomezzo", true},
      {"frmFlotta", "btnCodFisc", true},
      {"frmTariffario", "btnIban", true},
      {"frmScadenzario", "btnCodFisc", true},
      {"frmPreventivi", "impCliente", true},
      {"frmPreventivi", "btnLogo", true},
      {"frmDDT", "impOggi", true},
      {"frmDDT", "btnCodFiscCliente", true},
      {"frmClienti", "btnEmail", false},
      {"frmClienti", "btnCodFisc", false},
      {"frmClienti", "btnCarta", false},
      {"frmClienti", "btnPartitaIva", false},
      {"frmClienti", "btnIban", false},
      {"frmMulte", "btnCodFisc", false},
      {"frmMagazzino", "btnCalcola", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + "." + c.button);
    QWidget* w = openCard(c.window);
    auto* button = w->findChild<QWidget*>(QString::fromUtf8(c.button));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    if (c.picture) {
      // A picture and nothing around it: no button face, no frame, no text.
      EXPECT_FALSE(qobject_cast<QAbstractButton*>(button));
      auto* image = qobject_cast<QLabel*>(button);
      ASSERT_TRUE(image);
      EXPECT_EQ(image->frameShape(), QFrame::NoFrame);
      EXPECT_TRUE(image->text().isEmpty());
      EXPECT_FALSE(image->pixmap().isNull());
    } else {
      auto* push = qobject_cast<QPushButton*>(button);
      ASSERT_TRUE(push);
      EXPECT_FALSE(push->isFlat());
    }
    w->hide();
  }
}

TEST_F(EditorDetailsTest, TotalsLinesRunInTheirDesignedOrder) {
  struct Line {
    const char* window;
    std::vector<std::pair<const char*, const char*>> parts;  // component and caption
  };
  const Line lines[] = {
      {"frmPreventivi",
       {{"txtTotImponibile", "Tot. imponibile:"},
        {"txtPercIva", "IVA:"},
        {"lblPercento", nullptr},
        {"txtTotImposta", "Tot. imposta:"},
        {"txtTotIva", "Tot. IVA inclusa:"},
        {"txtTotEsente", "Tot. esente:"},
        {"cmdCalcola", nullptr},
        {"txtTotFattura", "TOTALE PREVENTIVO:"}}},
      {"frmDDT",
       {{"txtPercIva", "IVA:"},
        {"lblPercento", nullptr},
        {"txtTotImponibile", "Tot. imponibile:"},
        {"txtTotImposta", "Tot. imposta:"},
        {"txtTotIva", "Tot. IVA inclusa:"},
        {"txtTotEsente", "Tot. esente:"},
        {"cmdCalcola", nullptr},
        {"txtTotFattura", "TOTALE DDT:"}}},
  };
  for (const Line& line : lines) {
    QWidget* w = open(QString::fromUtf8(line.window));
    QRect before;
    for (const auto& [name, caption] : line.parts) {
      SCOPED_TRACE(std::string(line.window) + "." + name);
      auto* part = w->findChild<QWidget*>(QString::fromUtf8(name));
      ASSERT_TRUE(part);
      const QRect place = OnWindow(part);
      if (!before.isNull()) {
        EXPECT_GT(place.left(), before.right());
        EXPECT_TRUE(OnOneLine(place, before));
      }
      before = place;
      if (!caption) continue;
      auto* title = w->findChild<QLabel*>(QStringLiteral("tit") + QString::fromUtf8(name + 3));
      ASSERT_TRUE(title);
      EXPECT_EQ(title->text(), QString::fromUtf8(caption));
      // Over its field (a total's label stands a little inside its frame).
      EXPECT_NEAR(OnWindow(title).left(), place.left(), 2);
      EXPECT_LE(OnWindow(title).bottom(), place.top());
    }
    EXPECT_EQ(qobject_cast<QPushButton*>(w->findChild<QWidget*>("cmdCalcola"))->text(), "Calcola");
    w->hide();
  }
}

TEST_F(EditorDetailsTest, DocumentEditorsPlaceTheirHeaderButtonsAndBottomLineAsDesigned) {
  for (const char* name : {"frmPreventivi", "frmDDT"}) {
    SCOPED_TRACE(name);
    QWidget* w = open(QString::fromUtf8(name));
    auto at = [w](const char* component) {
      auto* c = w->findChild<QWidget*>(QString::fromUtf8(component));
      EXPECT_TRUE(c) << component;
      return c ? OnWindow(c) : QRect();
    };
    // Left to right on one line, each clear of the one before it.
    auto expectInOrder = [&](std::vector<const char*> components) {
      for (std::size_t i = 1; i < components.size(); ++i) {
        SCOPED_TRACE(components[i]);
        EXPECT_GT(at(components[i]).left(), at(components[i - 1]).right());
        EXPECT_TRUE(OnOneLine(at(components[i]), at(components[i - 1])));
      }
    };
    // The logo and the clearing of the issuer right of the issuer's name, inside its block.
    expectInOrder({"txtDitta", "btnLogo", "btnCancDitta"});
    EXPECT_TRUE(at("panDitta").contains(at("btnCancDitta")));
    // The dialog button right of the references, inside the customer block.
    const char* dialog = qstrcmp(name, "frmDDT") == 0 ? "cmdDatiTrasporto" : "cmdDatiComputer";
    expectInOrder({"txtRiferimenti", dialog});
    EXPECT_TRUE(at("panCliente").contains(at(dialog)));
    // The bottom line: the status strip, the notes, the flag; below the totals.
    expectInOrder({"shpInfo", "txtNote", "chkSaldata"});
    EXPECT_TRUE(at("shpInfo").contains(at("panInfo")));
    EXPECT_GT(at("titNote").top(), at("txtTotFattura").bottom());
    EXPECT_TRUE(at("panContainer").contains(at("shpInfo")));
    EXPECT_TRUE(at("panContainer").contains(at("chkSaldata")));
    w->hide();
  }
  // The quote's magnifier below its number block's fields; the transport document has none.
  auto* magnifier = window("frmPreventivi")->findChild<QLabel*>(QStringLiteral("imgLente"));
  ASSERT_TRUE(magnifier);
  EXPECT_EQ(magnifier->parentWidget()->objectName(), "panNumFattura");
  EXPECT_GT(magnifier->y(),
            window("frmPreventivi")->findChild<QWidget*>("txtIban")->geometry().bottom());
  EXPECT_TRUE(magnifier->parentWidget()->rect().contains(magnifier->geometry()));
  EXPECT_FALSE(window("frmDDT")->findChild<QWidget*>(QStringLiteral("imgLente")));
}

TEST_F(EditorDetailsTest, CaptionsOfTheDatedCardsStandClearOfTheirFocusFrames) {
  // The day takes the focus when the card opens: its frame shows at once.
  for (const char* name : {"frmPrenotazioni", "frmScadenzario"}) {
    QWidget* w = openCard(name);
    int captions = 0;
    for (QFrame* frame : w->findChildren<QFrame*>(QRegularExpression("^eff"))) {
      auto* caption = frame->parentWidget()->findChild<QLabel*>(
          QStringLiteral("tit") + frame->objectName().mid(3), Qt::FindDirectChildrenOnly);
      if (!caption) continue;
      ++captions;
      EXPECT_FALSE(caption->geometry().intersects(frame->geometry()))
          << name << ": " << qPrintable(caption->objectName());
    }
    EXPECT_GE(captions, 15) << name;
    w->hide();
  }
  // "Avvisa n." opens the notice's sentence, on the field's line.
  QWidget* schedule = window("frmScadenzario");
  auto* avvisa = schedule->findChild<QLabel*>(QStringLiteral("titAvviso"));
  auto* days = schedule->findChild<QWidget*>(QStringLiteral("txtAvviso"));
  auto* rest = schedule->findChild<QLabel*>(QStringLiteral("titAvvisoGiorni"));
  ASSERT_TRUE(avvisa && days && rest);
  EXPECT_EQ(avvisa->text(), "Avvisa n.");
  EXPECT_LT(avvisa->geometry().right(), days->x());
  EXPECT_LT(days->geometry().right(), rest->x());
  EXPECT_TRUE(OnOneLine(avvisa->geometry(), days->geometry()));
  EXPECT_TRUE(OnOneLine(rest->geometry(), days->geometry()));
}

}  // namespace
