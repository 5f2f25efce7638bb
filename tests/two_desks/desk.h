#pragma once
// One desk of a two-desk case: this test program run again as a program instance of its own,
// on a program folder that another instance uses at the same time. The two keep in step through
// marks, empty files in a folder of their own, so that each step of one desk falls where the
// case wants it among the other's.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

#include "support/fake_desktop.h"

class QWidget;

// Texts in the checks' messages as the user reads them.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

class Desk {
 public:
  Desk(QString name, QString folder, QString marks);
  ~Desk();

  const QString& name() const { return name_; }
  bool is(const char* name) const { return name_ == QLatin1String(name); }

  // Says that this desk has reached `step`; waits until the other desk has reached `step` too.
  void mark(const QString& step);
  bool waitFor(const QString& step);
  // Both: this desk goes on only once the other desk has marked the same step.
  bool meet(const QString& step);

  // The main menu's tile `word` ("Clienti", "DDT"): the window it opens.
  QWidget* openFromMenu(const char* word);
  QWidget* window(const char* name) const;
  QWidget* part(const char* window, const char* component) const;
  // A click on a command (a push button, a picture or any widget that takes clicks).
  void press(const char* window, const char* component);
  // A field's text set as a picker or a paste does; an edit, a combo's edit or a label.
  void set(const char* window, const char* component, const QString& text);
  // A field's text replaced by typing: the focus to it, all of it selected, then the keys.
  void type(const char* window, const char* component, const QString& text);
  QString text(const char* window, const char* component) const;
  void close(const char* window);
  // The kind and text of every box since the last call, and forgets them.
  QList<RecordedMessage> takeMessages();

  FakeDesktop desktop;

 private:
  QString name_;
  QString folder_;
  QString marks_;
};

// The cases, each played by both desks ("A" and "B"); each desk checks what it sees and what
// the files hold with the test framework's own checks.
using DeskCase = std::function<void(Desk&)>;
void RegisterDeskCase(const QString& name, DeskCase play);
const DeskCase* FindDeskCase(const QString& name);

// Plays `name` with two desks on one program folder: two program instances, started at once.
// The instances' output goes to the test's log when one of them fails.
void PlayTwoDesks(const QString& name);
