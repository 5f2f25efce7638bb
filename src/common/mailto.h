#pragma once
// "mailto:" links. Every value is percent-encoded (UTF-8), so an "&", "?" or "#" in an address,
// a subject or a body cannot cut the message short or add a header.
#include <QString>

// "mailto:" + the address, then "?subject=..." and "&body=..." for the parts that are not
// empty. The "@" of the address stays as it is.
QString MailtoLink(const QString& address, const QString& subject = {}, const QString& body = {});
