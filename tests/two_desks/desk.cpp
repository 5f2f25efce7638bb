/*
 * Plays a test case as two processes that share one program folder, each driving its own set of
 * windows. PlayTwoDesks starts this same executable twice and passes the desk's name, the case,
 * the folder and the marks folder through environment variables; the disabled DeskRole test reads
 * them in each child, looks the case up in the registry and runs it on a Desk. The desks keep in
 * step through files in the marks folder, which one creates and the other polls for. Cases must be
 * registered under the same name in parent and child, which holds because both run the same
 * program.
 */
#include "two_desks/desk.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "common/archive_lock.h"
#include "common/program_folder.h"
#include "common/ui/windows.h"
#include "shell/startup.h"

namespace {

// How long a desk waits for the other one at a mark, and a whole case for both desks.
constexpr int kMarkWaitMs = 90'000;
// Longer than the wait at a mark, so a desk that waits once in vain can report the step before its
// process is killed.
constexpr int kCaseWaitMs = 240'000;

// The map is built on first use, so cases can be registered while static objects of other source
// files are still being initialised.
QMap<QString, DeskCase>& Cases() {
  static QMap<QString, DeskCase> cases;
  return cases;
}

// Editors open maximised; the offscreen screen is smaller than their panels, so each window
// gets room for every part of it to be reached.
void GiveRoom() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Windows already brought back to normal size are passed over, so calling this after every
    // press does not resize them again.
    if (!w->isVisible() || !(w->windowState() & Qt::WindowMaximized)) continue;
    w->setWindowState(Qt::WindowNoState);
    w->resize(1280, 800);
  }
  QApplication::processEvents();
}

}  // namespace

void RegisterDeskCase(const QString& name, DeskCase play) { Cases().insert(name, std::move(play)); }

// The pointer leads into the registry, which keeps ownership; an unknown name gives null.
const DeskCase* FindDeskCase(const QString& name) {
  const auto it = Cases().constFind(name);
  return it == Cases().constEnd() ? nullptr : &*it;
}

// The folder is set before the windows are created, so they are built with this desk's folder
// already in place.
Desk::Desk(QString name, QString folder, QString marks)
    : name_(std::move(name)), folder_(std::move(folder)), marks_(std::move(marks)) {
  SetProgramFolder(folder_);
  ResetTerminationRequest();
  CreateWindowSet();
}

Desk::~Desk() {
  DestroyWindowSet();
  QApplication::processEvents();
  // As the program does at its end: the lock names it moved aside are gone before it goes.
  ArchiveLock::WaitForRemovals();
}

// Opening for writing is enough to create the file, and only its existence counts. The desk's name
// is part of the file name, so both desks can mark the same step; marks are not removed, so a step
// name serves a desk once per case.
void Desk::mark(const QString& step) {
  QFile file(marks_ + u'/' + name_ + u'-' + step);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
}

// Returns at once if the other desk has already marked the step: desk A waiting for "nuovo" looks
// for "B-nuovo". After 90 seconds it records a failure and returns false, and the caller has to
// stop there.
bool Desk::waitFor(const QString& step) {
  const QString other = is("A") ? QStringLiteral("B") : QStringLiteral("A");
  const QString path = marks_ + u'/' + other + u'-' + step;
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(path)) {
    if (waited.elapsed() > kMarkWaitMs) {
      ADD_FAILURE() << "desk " << name_.toStdString() << " waited in vain for "
                    << other.toStdString() << " at " << step.toStdString();
      return false;
    }
    // Waits with the event loop running, so this desk's windows stay alive meanwhile.
    QTest::qWait(20);
  }
  return true;
}

bool Desk::meet(const QString& step) {
  // Marking comes first; if both desks waited before marking, neither would ever go on.
  mark(step);
  return waitFor(step);
}

QWidget* Desk::openFromMenu(const char* word) {
  QWidget* menu = window("frmAvvio");
  if (!menu) return nullptr;
  menu->show();
  press("frmAvvio", (QByteArray("img") + word).constData());
  GiveRoom();
  return QApplication::activeWindow();
}

QWidget* Desk::window(const char* name) const {
  QWidget* w = FindModuleWindow(QString::fromUtf8(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

QWidget* Desk::part(const char* window, const char* component) const {
  QWidget* w = this->window(window);
  QWidget* c = w ? w->findChild<QWidget*>(QString::fromUtf8(component)) : nullptr;
  EXPECT_NE(c, nullptr) << window << "." << component;
  return c;
}

// Buttons are clicked through their own method, which does nothing on a disabled button; other
// widgets get a mouse click at their centre.
void Desk::press(const char* window, const char* component) {
  QWidget* c = part(window, component);
  if (!c) return;
  if (auto* button = qobject_cast<QAbstractButton*>(c))
    button->click();
  else
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
  GiveRoom();
}

// Setting an edit's text from code does not emit textEdited, which real keystrokes do; cases that
// depend on the user having typed need type() instead.
void Desk::set(const char* window, const char* component, const QString& text) {
  QWidget* c = part(window, component);
  if (auto* edit = qobject_cast<QLineEdit*>(c))
    edit->setText(text);
  else if (auto* combo = qobject_cast<QComboBox*>(c))
    combo->setEditText(text);
  else if (auto* label = qobject_cast<QLabel*>(c))
    label->setText(text);
}

void Desk::type(const char* window, const char* component, const QString& text) {
  QWidget* c = part(window, component);
  if (!c) return;
  c->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // Selecting everything first makes the keys replace the old text; otherwise typing "1" into a
  // field showing "1" would leave "11".
  QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(c, text);
}

QString Desk::text(const char* window, const char* component) const {
  QWidget* c = part(window, component);
  if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText();
  if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
  return QStringLiteral("<no text>");
}

void Desk::close(const char* window) {
  if (QWidget* w = this->window(window)) w->close();
  QApplication::processEvents();
}

QList<RecordedMessage> Desk::takeMessages() {
  QList<RecordedMessage> taken;
  taken.swap(desktop.messages);
  return taken;
}

void PlayTwoDesks(const QString& name) {
  ASSERT_NE(FindDeskCase(name), nullptr) << name.toStdString();
  QTemporaryDir folder, marks;
  ASSERT_TRUE(folder.isValid() && marks.isValid());

  QProcess desks[2];
  const char* names[2] = {"A", "B"};
  for (int i = 0; i < 2; ++i) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MOVIRA_DESK"), QString::fromLatin1(names[i]));
    env.insert(QStringLiteral("MOVIRA_DESK_CASE"), name);
    env.insert(QStringLiteral("MOVIRA_DESK_FOLDER"), folder.path() + u'/');
    env.insert(QStringLiteral("MOVIRA_DESK_MARKS"), marks.path());
    desks[i].setProcessEnvironment(env);
    desks[i].setProcessChannelMode(QProcess::MergedChannels);
    // The DISABLED_ prefix keeps the child's test out of ordinary runs; these two options select
    // it alone and allow it to run.
    desks[i].start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=DeskRole.DISABLED_Play"),
                    QStringLiteral("--gtest_also_run_disabled_tests")});
  }
  for (int i = 0; i < 2; ++i) {
    const bool ended = desks[i].waitForFinished(kCaseWaitMs);
    if (!ended) {
      // The second wait lets the killed process end, so that the output it had produced can be
      // read and reported.
      desks[i].kill();
      desks[i].waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(desks[i].readAll());
    // A clean exit is not enough: a run whose filter matches no test also exits with 0, so the
    // output must say that one test passed.
    const bool passed = ended && desks[i].exitStatus() == QProcess::NormalExit &&
                        desks[i].exitCode() == 0 &&
                        output.contains(QLatin1String("[  PASSED  ] 1 test"));
    EXPECT_TRUE(passed) << "desk " << names[i] << (ended ? "" : " did not end") << ":\n"
                        << output.toStdString();
  }
}

// A desk's own run: the case it was started for, on the folder it was given.
TEST(DeskRole, DISABLED_Play) {
  const QString name = qEnvironmentVariable("MOVIRA_DESK");
  const DeskCase* play = FindDeskCase(qEnvironmentVariable("MOVIRA_DESK_CASE"));
  ASSERT_TRUE(name == QLatin1String("A") || name == QLatin1String("B"));
  ASSERT_NE(play, nullptr) << qPrintable(qEnvironmentVariable("MOVIRA_DESK_CASE"));
  // Paths are formed by appending to the folder, so it must end with a slash.
  QString folder = qEnvironmentVariable("MOVIRA_DESK_FOLDER");
  if (!folder.endsWith(u'/')) folder += u'/';
  Desk desk(name, folder, qEnvironmentVariable("MOVIRA_DESK_MARKS"));
  (*play)(desk);
}
