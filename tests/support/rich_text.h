#pragma once
// A rich-text document the program wrote, checked in its bytes and as LibreOffice Writer reads
// it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <initializer_list>

#include "support/files.h"
#include "support/libreoffice.h"

// A stretch of the document: its bytes in the file, and its text as Writer shows it.
struct RichTextSpan {
  const char* written;
  const char* read;
};

// The document at `path` holds no raw line break and every span; Writer, where it is installed,
// shows every span's text.
inline void ExpectRichTextSpans(const QString& path, std::initializer_list<RichTextSpan> spans) {
  const QByteArray doc = ReadFileBytes(path);
  EXPECT_FALSE(doc.contains('\n'));
  EXPECT_FALSE(doc.contains('\r'));
  for (const RichTextSpan& span : spans) EXPECT_TRUE(doc.contains(span.written)) << span.written;
  const auto text = DocumentAsLibreOfficeReadsIt(path);
  if (!text) return;
  for (const RichTextSpan& span : spans)
    EXPECT_TRUE(text->contains(QString::fromUtf8(span.read))) << span.read << "\n"
                                                              << text->toStdString();
}
