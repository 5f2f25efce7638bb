#pragma once
// Rich-text documents (the appeal letter, the contract documents): a stream of fixed pieces,
// the document's own control words and texts written as they stand, and values from the
// windows, which are escaped so that no value can change the document's structure. The stream
// is Windows-1252 with no line break; a character outside the code page is written as the
// Unicode control word "\uN?" (one fallback character, as "\uc1" declares).
#include <QByteArray>
#include <QString>
#include <QStringView>

class RtfDocument {
 public:
  // A piece of the document's own text: control words, braces and the fixed wording.
  RtfDocument& fixed(QStringView text);
  // A value: "\", "{" and "}" escaped.
  RtfDocument& value(QStringView text);
  // A fixed piece kept plain ASCII: its letters beyond ASCII go as "\'hh" escapes of their
  // code-page byte (à as \'e0), as word processors write them.
  RtfDocument& fixedAscii(QStringView text);

  const QByteArray& bytes() const { return bytes_; }

 private:
  void append(QStringView text, bool escape);

  QByteArray bytes_;
};

// The document written whole into `path`, replacing any earlier file; false with the reason
// when it could not be written (the earlier file then stays as it was).
bool WriteRtfDocument(const QString& path, const RtfDocument& document, QString* reason);
