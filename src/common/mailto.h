#pragma once
// "mailto:" links. Every value is percent-encoded (UTF-8), so an "&", "?" or "#" in an address,
// a subject or a body cannot cut the message short or add a header.
#include <QString>

// "mailto:" + the address, then "?subject=..." and "&body=..." for the parts that are not
// empty. The "@" of the address stays as it is.
QString MailtoLink(const QString& address, const QString& subject = {}, const QString& body = {});

// A value placed into a link whose fixed pieces are written out already encoded: only what
// would change the link's meaning is percent-encoded ("%", "&", "?", "#", "=", "+", the double
// quote and control characters); blanks, accented letters and the rest stay as they are.
QString MailtoValue(const QString& value);
