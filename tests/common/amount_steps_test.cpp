// The number steps of the computed amounts and whole-number fields, and the settings write
// of several keys in one rewrite.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/ini_file.h"
#include "common/number.h"
#include "support/files.h"
#include "support/print.h"

namespace {

TEST(AmountSteps, AResultIsReadBackWithFifteenDigitsThenRoundedToTwoDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {12.2, "12,20"},
      {12, "12,00"},
      {-3, "-3,00"},
      {-3.7035, "-3,70"},
      {1.525, "1,52"},
      {2.675, "2,67"},
      {0.004999, "0,00"},
      {0.005, "0,01"},
      {81.9672131147541, "81,97"},
      // 15 significant digits first: 0,1 + 0,2 reads back as 0,3.
      {0.1 + 0.2, "0,30"},
      {1e15, "1E15,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(AmountResultText(c.value), c.text) << c.value;
}

TEST(AmountSteps, WholeNumberFieldsLeaveAWholeNumberOrZero) {
  const struct {
    const char* typed;
    const char* left;
  } cases[] = {{"007", "7"}, {"12,5", "13"}, {"-3", "-3"}, {"-2,5", "-2"}, {"", "0"},
               {" ", "0"},   {"1,2,3", "0"}, {"abc", "0"}, {",", "0"},     {"1E3", "1000"}};
  for (const auto& c : cases) EXPECT_EQ(NormalizeWholeText(c.typed), c.left) << c.typed;
}

TEST(IniFileKeys, SeveralKeysGoInOneRewriteOrNotAtAll) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tessalia.ini");
  ASSERT_TRUE(WriteFileBytes(path, "[Aliquote IVA]\r\naliquota 2=9\r\n; fine\r\n"));
  IniFile ini(path);
  ASSERT_TRUE(ini.write(
      "Aliquote IVA", {{"Aliquota 1", "22,00"}, {"Aliquota 2", "10,00"}, {"Aliquota 3", "5,00"}}));
  EXPECT_EQ(ReadFileBytes(path),
            "[Aliquote IVA]\r\naliquota 2=10,00\r\n; fine\r\nAliquota 1=22,00\r\n"
            "Aliquota 3=5,00\r\n");

  // A folder in the file's place: nothing is written and false says so.
  const QString blocked = dir.filePath("Bloccato.ini");
  ASSERT_TRUE(QDir().mkdir(blocked));
  EXPECT_FALSE(IniFile(blocked).write("Aliquote IVA", {{"Aliquota 1", "4,00"}}));
}

}  // namespace
