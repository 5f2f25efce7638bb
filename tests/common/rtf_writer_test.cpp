// The rich-text writer: fixed pieces as they stand, values escaped, characters outside the
// Western code page as Unicode control words, line breaks as blanks, and the document written
// whole.
#include "common/rtf_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>

#include "common/whole_file.h"
#include "support/files.h"

namespace {

TEST(RtfWriter, ValuesAreEscapedAndFixedPiecesWrittenAsTheyStand) {
  const struct {
    QString value;
    QByteArray written;
  } cases[] = {
      {"", ""},
      {"Rossi", "Rossi"},
      {"C:\\multe", "C:\\\\multe"},
      {"{\\b x}", "\\{\\\\b x\\}"},
      {"città perché", "citt\xe0 perch\xe9"},  // plain Windows-1252 bytes
      {"€ 41", "\x80 41"},
      {"Łukasz", "\\u321?ukasz"},
      {"Ωmega", "\\u937?mega"},
      {"\xe2\x80\x8b", "\\u8203?"},
      {QString::fromUtf8("\xf0\x9f\x98\x80"), "\\u-10179?\\u-8704?"},  // a surrogate pair
      {QString(QChar(0xFFFD)), "\\u-3?"},
      // A reader drops raw line breaks: each one is a blank.
      {"10 euro\r\nogni ora", "10 euro ogni ora"},
      {"a\rb\nc", "a b c"},
      {"a\n\rb", "a  b"},
      {"a\r\n\r\nb", "a  b"},
  };
  for (const auto& c : cases) {
    RtfDocument doc;
    doc.fixed(u"\\par \\b ").value(c.value).fixed(u"\\b0 ");
    EXPECT_EQ(doc.bytes(), "\\par \\b " + c.written + "\\b0 ") << c.value.toStdString();
  }
  // The document's own text keeps its control words and braces.
  RtfDocument doc;
  doc.fixed(u"{\\rtf1 propriet\\'e0}");
  EXPECT_EQ(doc.bytes(), "{\\rtf1 propriet\\'e0}");
  // Nor does a fixed text bring a line break.
  RtfDocument ascii;
  ascii.fixedAscii(u"\\par citt\u00e0\r\nnuova\n");
  EXPECT_EQ(ascii.bytes(), "\\par citt\\'e0 nuova ");
}

TEST(RtfWriter, TheDocumentReplacesTheFileWholeOrNotAtAll) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Lettera.rtf");
  RtfDocument first;
  first.fixed(u"{\\rtf1 uno}");
  QString reason;
  ASSERT_TRUE(WriteRtfDocument(path, first, &reason)) << reason.toStdString();
  EXPECT_EQ(ReadFileBytes(path), "{\\rtf1 uno}");

  RtfDocument second;
  second.fixed(u"{\\rtf1 ").value(QString(5000, u'x')).fixed(u"}");
  SetWholeFileFaultForTests(100, ENOSPC);
  EXPECT_FALSE(WriteRtfDocument(path, second, &reason));
  SetWholeFileFaultForTests(-1, 0);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(ReadFileBytes(path), "{\\rtf1 uno}");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Lettera.rtf"});

  EXPECT_FALSE(WriteRtfDocument(dir.filePath("manca/Lettera.rtf"), first, &reason));
}

}  // namespace
