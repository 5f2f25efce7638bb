/*
 * Builds the common skeleton of the module windows and decides which window follows when one
 * closes. ModuleFrame makes the panel first, and the derived constructors place their components
 * on it. Closing drives the navigation: an editor's FormClose shows `frmAvvio`, while a sub-menu's
 * looks up the tag held in `lblMemory` among its routes. A tag must therefore be set before
 * close(), and FormShow puts it back to the main menu. DocumentYearMenu adds the choice of a year,
 * handed to the editor through its hidden `lblFile` label and its title.
 */
#include "common/ui/module_frame.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/field_events.h"
#include "common/ui/message_box.h"

// Takes the bare name, without folder or extension: `cmd_oggi` becomes `:/pictures/cmd_oggi.png`.
QString PicturePath(const QString& name) {
  return QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
}

QLabel* MakeHiddenLabel(QWidget* parent, const QString& objectName, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->hide();
  return label;
}

QLabel* MakeText(QWidget* parent, const QString& objectName, const QString& text,
                 const QString& family, int pixels, bool bold, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setFont(DesignFont(family, pixels, bold));
  label->move(x, y);
  // Must follow setFont: the label's natural size depends on its font.
  label->adjustSize();
  return label;
}

ModuleFrame::ModuleFrame(const QString& objectName, const QString& caption, QSize panelSize)
    : ModuleWindow(objectName, caption),
      panel_(CenteredPanel(this, QStringLiteral("panContainer"), panelSize.width(),
                           panelSize.height())) {
  setGroundTop(kDialogBlue);
  OpenMaximised(this);
}

void ModuleFrame::setGroundTop(const QColor& top) { PaintGradientGround(this, top); }

ImageButton* ModuleFrame::AddPicture(const QString& objectName, const QString& picture, int x,
                                     int y, int width, int height) {
  auto* button = new ImageButton(panel_, objectName, PicturePath(picture), width, height);
  button->move(x, y);
  return button;
}

EditorFrame::EditorFrame(const QString& objectName, const QString& caption,
                         const QString& helpCommand, QSize panelSize)
    : ModuleFrame(objectName, caption, panelSize) {
  // Both commands are placed from the right edge: on a panel 995 wide, help starts at 883 and exit
  // at 935, leaving 4 pixels between them and 12 after the exit.
  const int right = panelSize.width();
  help_ = AddPicture(helpCommand, QStringLiteral("menu_guida"), right - 112, 12, 48, 48);
  ImageButton* exit =
      AddPicture(QStringLiteral("cmdEsci"), QStringLiteral("menu_esci"), right - 60, 12, 48, 48);
  connect(exit, &ImageButton::clicked, this, &EditorFrame::cmdEsciClick);
}

void EditorFrame::cmdEsciClick() { close(); }

// The old buttons are destroyed at once, so a pointer taken earlier from helpCommand() dangles
// afterwards, and connections to them are gone. The exit is connected again here; the help waits
// for BindHelp. Both new buttons stand at the panel's origin until the window moves them.
void EditorFrame::RedrawFrameCommands(const QString& helpPicture, const QString& exitPicture,
                                      QSize size) {
  // Pictures are given when a button is first shown: new buttons, not new pictures.
  auto* exit = panContainer()->findChild<ImageButton*>(QStringLiteral("cmdEsci"),
                                                       Qt::FindDirectChildrenOnly);
  // Read before the delete, because the name differs between windows and has to survive on the new
  // button.
  const QString helpName = help_->objectName();
  delete help_;
  delete exit;
  help_ = AddPicture(helpName, helpPicture, 0, 0, size.width(), size.height());
  exit = AddPicture(QStringLiteral("cmdEsci"), exitPicture, 0, 0, size.width(), size.height());
  connect(exit, &ImageButton::clicked, this, &EditorFrame::cmdEsciClick);
}

void EditorFrame::FormClose() { ShowModuleWindow(QStringLiteral("frmAvvio")); }

// The text is at first the label's own name, so it is no path until a year has been chosen.
void EditorFrame::AddYearFileLabel() {
  MakeHiddenLabel(panContainer(), QStringLiteral("lblFile"), QStringLiteral("lblFile"));
}

SubMenuFrame::SubMenuFrame(const QString& objectName, const QString& caption, QList<Route> routes,
                           const SubMenuCommands& commands)
    : ModuleFrame(objectName, caption),
      lblMemory_(MakeHiddenLabel(panContainer(), QStringLiteral("lblMemory"), kMainMenuTag)),
      routes_(std::move(routes)) {
  // Put first, so the main menu's tag wins over a route passed in with the same tag, and a
  // sub-menu with no routes of its own still leads back.
  routes_.prepend({kMainMenuTag, QStringLiteral("frmAvvio")});
  const auto add = [this](const char* name, const char* picture, const QRect& place) {
    return AddPicture(QString::fromLatin1(name), QString::fromLatin1(picture), place.x(), place.y(),
                      place.width(), place.height());
  };
  ImageButton* guida = add("imgGuida", commands.helpPicture, commands.help);
  ImageButton* esci = add("imgEsci", commands.exitPicture, commands.exit);
  connect(guida, &ImageButton::clicked, this, &SubMenuFrame::imgGuidaClick);
  connect(esci, &ImageButton::clicked, this, &SubMenuFrame::imgEsciClick);
}

// Only the label's text is trimmed here; the tags in the routes are compared as written, so they
// must carry no surrounding blanks.
QString SubMenuFrame::routeTag() const { return Trim(lblMemory_->text()); }

void SubMenuFrame::setRouteTag(const QString& tag) { lblMemory_->setText(tag); }

// The tag is set again because other code may have changed it through setRouteTag since the window
// was shown; the exit leads to the main menu regardless.
void SubMenuFrame::imgEsciClick() {
  setRouteTag(kMainMenuTag);
  close();
}

void SubMenuFrame::FormShow() { setRouteTag(kMainMenuTag); }

void SubMenuFrame::FormClose() {
  // The close itself hides the sub-menu; the tag picks the one window to show instead.
  const QString tag = routeTag();
  // The first match wins and ends the search. A tag that matches no route shows no window at all.
  for (const Route& route : routes_) {
    if (route.tag == tag) {
      ShowModuleWindow(route.window);
      return;
    }
  }
}

// The object names are fixed, so two links on one panel cannot be told apart by name; keep the
// returned pointers instead.
SubMenuFrame::Link SubMenuFrame::AddLink(const QString& text, int pixels, int x, int y) {
  Link link;
  link.icon = AddPicture(QStringLiteral("imgEmail"), QStringLiteral("link_email"), x, y, 28, 28);
  link.text = new LinkLabel(panContainer(), QStringLiteral("lnkWeb"), text,
                            QStringLiteral("Tahoma"), pixels);
  link.text->move(x + 34, y + 4);
  link.text->adjustSize();
  return link;
}

// The left edge is half the spare width in whole pixels: a banner of 600 on a panel of 995 starts
// at 197.
QLabel* SubMenuFrame::AddTitleBanner(const QString& objectName, const QString& picture, QSize size,
                                     int y) {
  return MakePicture(panContainer(), objectName, PicturePath(picture),
                     (panContainer()->width() - size.width()) / 2, y, size.width(), size.height());
}

QLabel* SubMenuFrame::AddInstruction(const QString& objectName, const QString& text) {
  return MakeText(panContainer(), objectName, text, QStringLiteral("Verdana"), 12, false, 26, 130);
}

// The button starts 10 pixels after the 94-pixel field: with x at 440 the field ends at 534 and
// the button begins at 544. The caller connects the button's click itself.
SubMenuFrame::YearField SubMenuFrame::AddYearField(const QString& fieldName,
                                                   const QString& buttonName, int x, int y,
                                                   YearTab tab) {
  YearField year;
  year.field = new QLineEdit(panContainer());
  year.field->setObjectName(fieldName);
  year.field->setFont(DesignFont(QStringLiteral("Verdana"), 14, true));
  year.field->setGeometry(x, y, 94, 28);

  year.open = new QPushButton(QStringLiteral("Apri"), panContainer());
  year.open->setObjectName(buttonName);
  year.open->setFont(DesignFont(QStringLiteral("Verdana"), 12));
  year.open->setCursor(Qt::PointingHandCursor);
  year.open->setGeometry(x + 104, y, 122, 28);

  AttachYearRule(year.field, year.open, tab);
  setTabOrder(year.field, year.open);
  return year;
}

// The base is built from the parameter, since `setup_` is not yet initialised at that point. The
// copy in `setup_` serves the click handlers, which run after the caller's setup may be gone.
DocumentYearMenu::DocumentYearMenu(const DocumentYearMenuSetup& setup)
    : SubMenuFrame(setup.objectName, setup.caption, {{setup.routeTag, setup.editor}}),
      setup_(setup) {
  QWidget* panel = panContainer();
  AddTitleBanner(QStringLiteral("imgTitolo"), setup.titlePicture, kTitleBannerSize, 44);
  MakePicture(panel, QStringLiteral("imgIcona"), PicturePath(setup.iconPicture), 60, 20, 88, 80);
  AddInstruction(QStringLiteral("lblInfo"), setup.info);
  MakeText(panel, QStringLiteral("intAnnoPreventivi"), setup.heading, QStringLiteral("Verdana"), 14,
           true, 370, 250);
  MakeText(panel, QStringLiteral("titAnnoPreventivi"), QStringLiteral("Anno:"),
           QStringLiteral("Verdana"), 14, false, 370, 304);

  const YearField year = AddYearField(QStringLiteral("txtAnnoPreventivi"),
                                      QStringLiteral("btnApriPreventivi"), 440, 300, setup.yearTab);
  txtAnnoPreventivi_ = year.field;
  connect(year.open, &QPushButton::clicked, this, &DocumentYearMenu::btnApriPreventiviClick);

  const Link link = AddLink(QStringLiteral("Imposta logo Ditta"), setup.linkPixels, 40, 540);
  lnkWeb_ = link.text;
  BindLink(link.text, link.icon, this, &DocumentYearMenu::lnkWebClick);
}

// Each show puts the current year back, replacing what was typed on an earlier visit. The base
// call resets the route tag; without it the last editor's tag would still be in force when the
// menu is closed by other means than its exit command.
void DocumentYearMenu::FormShow() {
  txtAnnoPreventivi_->setText(CurrentYearText());
  SubMenuFrame::FormShow();
  txtAnnoPreventivi_->setFocus();
}

void DocumentYearMenu::btnApriPreventiviClick() {
  // The editor opens on this path and keeps the caption until the next "Apri".
  const std::optional<QString> year = ChooseArchiveYear(
      txtAnnoPreventivi_, ModuleComponent<QLabel>(setup_.editor, QStringLiteral("lblFile")),
      setup_.extension);
  // Without a year the menu stays open, with the editor's caption and the route tag untouched.
  if (!year) return;
  // The year is appended with no separator, so `editorCaption` must end with its own blank. If the
  // editor's window is not found, only the caption is skipped.
  if (QWidget* editor = FindModuleWindow(setup_.editor))
    editor->setWindowTitle(setup_.editorCaption + *year);
  // Has to come before close(), since FormClose reads the tag; left at the main menu's value, it
  // would bring that back instead of the editor.
  setRouteTag(setup_.routeTag);
  close();
}

void DocumentYearMenu::lnkWebClick() {
  // The normal colour is restored first, so the link does not keep another one while `openLogo`
  // runs. A null `openLogo` makes the click do nothing more.
  lnkWeb_->setLinkColor(LinkLabel::kNormal);
  if (setup_.openLogo) setup_.openLogo(this);
}
