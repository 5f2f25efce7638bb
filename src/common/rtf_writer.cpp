#include "common/rtf_writer.h"

#include "common/cp1252.h"
#include "common/whole_file.h"

namespace {

// A reader drops a raw line break, gluing the words on either side: each one (CR LF, CR or LF,
// from an archive written elsewhere) goes into the document as a blank.
QString LineBreaksAsBlanks(QStringView text) {
  QString flat = text.toString();
  flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
  flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return flat;
}

}  // namespace

RtfDocument& RtfDocument::fixed(QStringView text) {
  append(text, false);
  return *this;
}

RtfDocument& RtfDocument::value(QStringView text) {
  append(text, true);
  return *this;
}

RtfDocument& RtfDocument::fixedAscii(QStringView text) {
  for (const QChar c : LineBreaksAsBlanks(text)) {
    const QString one(c);
    if (c.unicode() < 0x80 || !IsCp1252(one)) {
      append(one, false);
      continue;
    }
    bytes_.append("\\'");
    bytes_.append(ToCp1252(one).toHex());
  }
  return *this;
}

void RtfDocument::append(QStringView text, bool escape) {
  for (const QChar c : LineBreaksAsBlanks(text)) {
    if (escape && (c == u'\\' || c == u'{' || c == u'}')) {
      bytes_.append('\\');
      bytes_.append(char(c.unicode()));
      continue;
    }
    const QString one(c);
    if (IsCp1252(one)) {
      bytes_.append(ToCp1252(one));
      continue;
    }
    // RTF reads the number as a signed 16-bit value; a character beyond the basic plane goes
    // as its two surrogates, each with its own control word.
    bytes_.append("\\u");
    bytes_.append(QByteArray::number(qint16(c.unicode())));
    bytes_.append('?');
  }
}

bool WriteRtfDocument(const QString& path, const RtfDocument& document, QString* reason) {
  return ReplaceFileContents(path, document.bytes(), reason);
}

void AppendRtfParts(RtfDocument& document, std::span<const RtfPart> parts,
                    const std::function<QString(const char* name)>& value, RtfFixed fixed) {
  for (const RtfPart& part : parts) {
    if (part.value)
      document.value(value(part.text.c_str()));
    else if (fixed == RtfFixed::Ascii)
      document.fixedAscii(QString::fromStdString(part.text));
    else
      document.fixed(QString::fromStdString(part.text));
  }
}
