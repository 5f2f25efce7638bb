// One name, one widget: every window the program can create carries each name once, and a
// lookup by name from a window stays within its own widgets, whatever windows it has open.
#include "support/window_names.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/ui/document_output.h"
#include "common/ui/windows.h"
#include "support/window_set_fixture.h"

namespace {

using WindowNamesTest = WindowSetTest;

TEST_F(WindowNamesTest, EveryWindowTheProgramCreatesCarriesEachNameOnce) {
  QStringList twice;
  const int windows = ForEveryWindow([&](QWidget* window) {
    twice << NamesStandingTwice(window);
    // Showing a window runs its show handler, which may add to it.
    window->show();
    QApplication::processEvents();
    for (const QString& line : NamesStandingTwice(window))
      if (!twice.contains(line)) twice << line + QStringLiteral(" (once shown)");
    window->hide();
  });
  // The 89 window classes and the print preview.
  EXPECT_EQ(windows, 90);
  EXPECT_TRUE(twice.isEmpty()) << twice.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WindowNamesTest, NoNameOfAnOpenWindowIsReachedThroughTheWindowThatOpenedIt) {
  QStringList reached;
  ForEveryWindow([&](QWidget* window) {
    QWidget* owner = window->parentWidget();
    if (!owner) return;
    window->show();
    QApplication::processEvents();
    ForEachOwnObject(window, [&](QObject* object) {
      const QString name = object->objectName();
      if (name.isEmpty() || object == window) return;
      for (QObject* o = ModuleComponent<QObject>(owner->objectName(), name); o; o = o->parent())
        if (o == window)
          reached << owner->objectName() + "." + name + " -> " + window->objectName();
    });
    window->hide();
  });
  EXPECT_TRUE(reached.isEmpty()) << reached.join(QLatin1Char('\n')).toStdString();
}

// A window with a hidden label and a shown one of the same name, the way an editor's year
// labels once stood, and a dialog of its own whose names are its own.
struct TwinWindow {
  TwinWindow() {
    window->setObjectName(QStringLiteral("frmProva"));
    auto* panel = new QWidget(window.get());
    panel->setObjectName(QStringLiteral("panContainer"));
    auto* section = new QWidget(panel);
    section->setObjectName(QStringLiteral("shpSezione01"));
    hidden = new QLabel(panel);
    hidden->setObjectName(QStringLiteral("lblAnno"));
    shown = new QLabel(section);
    shown->setObjectName(QStringLiteral("lblAnno"));
    // Names that do not count: none, and Qt's own.
    new QLabel(panel);
    new QLabel(section);
    (new QLabel(panel))->setObjectName(QStringLiteral("qt_interna"));
    (new QLabel(section))->setObjectName(QStringLiteral("qt_interna"));
    dialog = new QDialog(window.get());
    dialog->setObjectName(QStringLiteral("frmTrova"));
    for (const char* name : {"lblAnno", "lblPosizione", "txtCriterio"})
      (new QLabel(dialog))->setObjectName(QString::fromUtf8(name));
    own = new QLabel(section);
    own->setObjectName(QStringLiteral("lblPosizione"));
  }
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QLabel* hidden;
  QLabel* shown;
  QLabel* own;
  QDialog* dialog;
};

TEST(WindowNames, TheCheckListsEveryPlaceOfANameThatStandsTwice) {
  TwinWindow w;
  EXPECT_EQ(NamesStandingTwice(w.window.get()),
            QStringList{"frmProva: lblAnno on panContainer/shpSezione01/lblAnno (QLabel), "
                        "panContainer/lblAnno (QLabel)"});
  // The dialog's names are its own: it stands clear of the window's twin.
  EXPECT_EQ(NamesStandingTwice(w.dialog), QStringList());

  // A child named as its window is a twin too.
  w.own->setObjectName(QStringLiteral("frmProva"));
  EXPECT_EQ(NamesStandingTwice(w.window.get()).size(), 2);
  delete w.hidden;
  EXPECT_EQ(NamesStandingTwice(w.window.get()),
            QStringList{"frmProva: frmProva on (the window), "
                        "panContainer/shpSezione01/frmProva (QLabel)"});
}

TEST(WindowNames, ALookupStaysInItsWindowAndLeavesTheWindowsItOwns) {
  TwinWindow w;
  delete w.hidden;
  w.shown->setText(QStringLiteral("2026"));
  QWidget* window = w.window.get();
  // Names only the dialog carries are none of the window's.
  EXPECT_EQ(OwnComponent<QWidget>(window, QStringLiteral("txtCriterio")), nullptr);
  EXPECT_EQ(ComponentText(window, QStringLiteral("txtCriterio")), QString());
  // A name both carry reaches the window's own, however deep it stands.
  EXPECT_EQ(OwnComponent<QLabel>(window, QStringLiteral("lblAnno")), w.shown);
  EXPECT_EQ(OwnComponent<QWidget>(window, QStringLiteral("lblPosizione")), w.own);
  EXPECT_EQ(ComponentText(window, QStringLiteral("lblAnno")), "2026");
  // The kind counts as findChild's does; the dialog finds its own.
  EXPECT_EQ(OwnComponent<QLineEdit>(window, QStringLiteral("lblAnno")), nullptr);
  EXPECT_NE(OwnComponent<QLabel>(w.dialog, QStringLiteral("txtCriterio")), nullptr);
  EXPECT_NE(OwnComponent<QLabel>(w.dialog, QStringLiteral("lblAnno")), w.shown);
}

}  // namespace
