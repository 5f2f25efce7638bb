#pragma once
// A fresh program: temporary folder, fake desktop and the module windows, for one test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "common/ui/windows.h"
#include "shell/startup.h"
#include "support/fake_desktop.h"
#include "support/print.h"

class WindowSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTerminationRequest();
    CreateWindowSet();
  }
  void TearDown() override {
    DestroyWindowSet();
    QApplication::processEvents();
  }

  template <class T = QWidget>
  T* window(const QString& name) {
    T* w = ModuleWindowAs<T>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  template <class T>
  T* component(const QString& windowName, const QString& name) {
    T* c = ModuleComponent<T>(windowName, name);
    EXPECT_NE(c, nullptr) << windowName.toStdString() << "." << name.toStdString();
    return c;
  }
  // Names of the module windows now visible.
  QStringList visibleWindows() const;

  FakeDesktop desktop;
  TempProgramFolder folder;
};
