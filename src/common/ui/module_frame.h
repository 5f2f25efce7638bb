#pragma once
// What the module windows have in common: a maximised window with its content on one centred
// panel; the archive editors' help and exit commands and their way back to the main menu; the
// sub-menus' route tag; the four-digit year fields and the year menus of quotes and transport
// documents.
#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include "common/ui/widgets.h"
#include "common/ui/windows.h"
#include "common/ui/year_panel.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;

inline constexpr QSize kPanelSize{995, 692};
// The title banner of the sub-menus (the planner's is its own).
inline constexpr QSize kTitleBannerSize{600, 50};

// Resource path of a picture drawn for the windows.
QString PicturePath(const QString& name);
// The pictures of the buttons that write the present moment into a field: a calendar for
// today's date, a clock for the date with the time.
inline constexpr char kTodayPicture[] = "cmd_oggi";
inline constexpr char kNowPicture[] = "cmd_adesso";
// A label the user never sees: a value other windows read or write by name.
QLabel* MakeHiddenLabel(QWidget* parent, const QString& objectName, const QString& text);
// A static text at a position on the panel, its font size in pixels.
QLabel* MakeText(QWidget* parent, const QString& objectName, const QString& text,
                 const QString& family, int pixels, bool bold, int x, int y);

// Maximised window whose components all sit on `panContainer`, centred in it.
class ModuleFrame : public ModuleWindow {
  Q_OBJECT
 public:
  ModuleFrame(const QString& objectName, const QString& caption, QSize panelSize = kPanelSize);
  QWidget* panContainer() const { return panel_; }

 protected:
  // The ground fades from `top` to white, from the top of the window to its bottom.
  void setGroundTop(const QColor& top);
  // A command picture on the panel, hand cursor, click on release.
  ImageButton* AddPicture(const QString& objectName, const QString& picture, int x, int y,
                          int width, int height);

 private:
  QWidget* panel_;
};

// An archive editor. Its exit command closes it; every close brings the main menu back, also
// when the editor was reached through a sub-menu. The help command is bound by each window to
// its own handler and topic.
class EditorFrame : public ModuleFrame {
  Q_OBJECT
 public:
  EditorFrame(const QString& objectName, const QString& caption,
              const QString& helpCommand = QStringLiteral("cmdGuida"),
              QSize panelSize = kPanelSize);
  ImageButton* helpCommand() const { return help_; }

 public slots:
  void cmdEsciClick();

 protected:
  void FormClose() override;
  // The hidden path of the open year's archive, written by the window's year menu.
  void AddYearFileLabel();
  // Gives the help and exit commands the window's own pictures and size, for a window that
  // places them among its other commands. Call it before BindHelp.
  void RedrawFrameCommands(const QString& helpPicture, const QString& exitPicture, QSize size);
  // Binds the help command to the window's own help handler.
  template <class W>
  void BindHelp(void (W::*handler)()) {
    connect(help_, &ImageButton::clicked, static_cast<W*>(this), handler);
  }

 private:
  ImageButton* help_;
};

// A sub-menu between the main menu and its modules. Its route tag, the text of the hidden
// `lblMemory`, names the window its close shows: "avvio" (set at every show) for the main menu,
// a module's word for that module. Tags are compared trimmed and exactly.
struct Route {
  QString tag;
  QString window;
};

// The help and exit pictures of a sub-menu, at the foot of its panel.
struct SubMenuCommands {
  const char* helpPicture;
  QRect help;
  const char* exitPicture;
  QRect exit;
};
inline constexpr SubMenuCommands kRoundSubMenuCommands{
    "menu_guida", {40, 612, 48, 48}, "menu_esci", {907, 612, 48, 48}};

class SubMenuFrame : public ModuleFrame {
  Q_OBJECT
 public:
  static inline const QString kMainMenuTag = QStringLiteral("avvio");

  SubMenuFrame(const QString& objectName, const QString& caption, QList<Route> routes,
               const SubMenuCommands& commands = kRoundSubMenuCommands);
  QString routeTag() const;
  void setRouteTag(const QString& tag);

 public slots:
  virtual void imgGuidaClick() = 0;
  void imgEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;
  // The sub-menu's link text with its small icon; both carry the same handlers.
  struct Link {
    LinkLabel* text;
    ImageButton* icon;
  };
  Link AddLink(const QString& text, int pixels, int x, int y);
  // The title banner, centred over the panel's content, its top at `y`.
  QLabel* AddTitleBanner(const QString& objectName, const QString& picture, QSize size, int y);
  // The line below the title that tells what the area is for, alike on every sub-menu.
  QLabel* AddInstruction(const QString& objectName, const QString& text);
  // A bold year field and its "Apri" button on one row, the button after the field in the tab
  // order; typing follows YearKeyDown.
  struct YearField {
    QLineEdit* field;
    QPushButton* open;
  };
  YearField AddYearField(const QString& fieldName, const QString& buttonName, int x, int y,
                         YearTab tab);

 private:
  QLabel* lblMemory_;
  QList<Route> routes_;
};

// The year menu of a yearly document archive (quotes, transport documents): "Apri" points the
// editor at the chosen year's file, names the year in its caption and shows it in place of the
// menu.
struct DocumentYearMenuSetup {
  QString objectName;
  QString caption;
  QString heading;        // title of the year's frame
  QString info;           // the line telling what the area is for
  QString routeTag;       // the editor's word
  QString editor;         // the editor's window
  QString extension;      // of the year's archive file
  QString editorCaption;  // followed by the year
  int linkPixels;
  QString titlePicture;
  QString iconPicture;
  void (*openLogo)(QWidget* owner);  // the firm's logo dialog, behind "Imposta logo Ditta"
  YearTab yearTab = YearTab::Discarded;
};

class DocumentYearMenu : public SubMenuFrame {
  Q_OBJECT
 public:
  explicit DocumentYearMenu(const DocumentYearMenuSetup& setup);

 public slots:
  void btnApriPreventiviClick();
  void lnkWebClick();

 protected:
  void FormShow() override;

 private:
  DocumentYearMenuSetup setup_;
  QLineEdit* txtAnnoPreventivi_;
  LinkLabel* lnkWeb_;
};
