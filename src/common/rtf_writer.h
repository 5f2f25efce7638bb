#pragma once
// Rich-text documents (the appeal letter, the contract documents): a stream of fixed pieces,
// the document's own control words and texts written as they stand, and values from the
// windows, which are escaped so that no value can change the document's structure. The stream
// is Windows-1252 with no line break (a line break in a text is written as a blank); a character
// outside the code page is written as the Unicode control word "\uN?" (one fallback character,
// as "\uc1" declares).
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <span>
#include <string>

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

// A part of a document's table: a fixed text, or the name of a value that the window gives.
struct RtfPart {
  std::string text;
  bool value = false;
};
inline RtfPart RtfValue(const char* name) { return {name, true}; }

// How a table's fixed texts go into the document: as they stand, or kept plain ASCII (see
// RtfDocument::fixedAscii).
enum class RtfFixed { AsTheyStand, Ascii };
// Appends `parts`: each value as `value` gives it for the name, escaped; each fixed text as
// `fixed` says.
void AppendRtfParts(RtfDocument& document, std::span<const RtfPart> parts,
                    const std::function<QString(const char* name)>& value, RtfFixed fixed);

// The document written whole into `path`, replacing any earlier file; false with the reason
// when it could not be written (the earlier file then stays as it was).
bool WriteRtfDocument(const QString& path, const RtfDocument& document, QString* reason);
