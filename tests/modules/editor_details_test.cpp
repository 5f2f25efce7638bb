// Details of the editors' look: the focus frames behind the texts they reach, the pictures of
// the buttons that write the present moment, the titled groups of the date and time fields.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "common/ui/module_frame.h"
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
};

// What a picture button shows: a push button its icon, a picture label its picture; in the
// format pictures take on screen.
QImage Shown(QWidget* button) {
  auto* push = qobject_cast<QPushButton*>(button);
  const QPixmap shown =
      push ? push->icon().pixmap(push->iconSize()) : qobject_cast<QLabel*>(button)->pixmap();
  return shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Picture(const char* name) {
  return QImage(PicturePath(QString::fromUtf8(name)))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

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

TEST_F(EditorDetailsTest, ButtonsOfThePresentMomentShowAClockOrACalendar) {
  struct Case {
    const char* window;
    const char* button;
    const char* picture;
  };
  // The reservation fills in the date and the time, the documents today's date.
  const Case cases[] = {
      {"frmPrenotazioni", "impRitiro", "cmd_adesso"},
      {"frmPrenotazioni", "impRiconsegna", "cmd_adesso"},
      {"frmPreventivi", "impOggi", "cmd_oggi"},
      {"frmDDT", "impOggi", "cmd_oggi"},
  };
  const QImage customerImport = Picture("cmd_importa");
  for (const Case& c : cases) {
    QWidget* w = open(QString::fromUtf8(c.window));
    const QImage shown = Shown(w->findChild<QWidget*>(QString::fromUtf8(c.button)));
    EXPECT_EQ(shown, Picture(c.picture)) << c.window << "." << c.button;
    EXPECT_NE(shown, customerImport) << c.window << "." << c.button;
    w->hide();
  }
  // The transport data's two clocks ("Ore 09:05 del ...").
  TfrmDatiTrasporto dialog(window("frmDDT"));
  dialog.show();
  QApplication::processEvents();
  for (const char* clock : {"impOraPartenza", "impOraConsegna"})
    EXPECT_EQ(Shown(dialog.findChild<QWidget*>(QString::fromUtf8(clock))), Picture("cmd_adesso"))
        << clock;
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

TEST_F(EditorDetailsTest, EditorsWithACommandColumnKeepTheirCommandsInIt) {
  // The commands one above the other at the right of the card, "Nuovo" first and "Esci" last;
  // below them the strip of the arrows around the record position.
  for (const char* name : {"frmClienti", "frmFlotta", "frmPrenotazioni", "frmTariffario",
                           "frmMagazzino", "frmMulte", "frmScadenzario"}) {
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

}  // namespace
