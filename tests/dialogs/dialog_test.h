#pragma once
// Runs the shared dialogs against the fake desktop: each test says what to do while the
// dialog is shown, then checks messages, files and the caller's components.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "support/fake_desktop.h"
#include "support/print.h"

// While the next modal window is shown, `act` gets it as W; the window's name is recorded.
template <class W>
void WhileShown(FakeDesktop& desktop, std::function<void(W&)> act) {
  desktop.onModal = [act](QDialog& shown) {
    auto* w = dynamic_cast<W*>(&shown);
    ASSERT_NE(w, nullptr) << shown.objectName().toStdString();
    act(*w);
  };
}

inline void Press(QWidget* owner, const char* name) {
  auto* button = owner->findChild<QPushButton*>(QString::fromUtf8(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

struct Message {
  BoxKind kind;
  QString text;
  bool operator==(const Message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Message& m) {
  static const char* kinds[] = {"Warning", "Info", "Error", "Confirm", "Plain"};
  return out << kinds[int(m.kind)] << ": " << m.text.toStdString();
}

inline std::vector<Message> Messages(const FakeDesktop& desktop) {
  std::vector<Message> all;
  for (const RecordedMessage& m : desktop.messages) all.push_back({m.kind, m.text});
  return all;
}

class DialogTest : public ::testing::Test {
 protected:
  FakeDesktop desktop;
  TempProgramFolder folder;
};
