#pragma once
// The transport-document editor as its sub-menu opens it on the year 2026, in a fresh program
// folder, at 9:05.
#include "support/document_window.h"

inline constexpr int kDdtRecordSize = 4957;

class DdtWindowTest : public DocumentWindowTest {
 protected:
  DdtWindowTest() : DocumentWindowTest("frmDDT", "2026.ddt", kDdtRecordSize, QTime(9, 5)) {}
};
