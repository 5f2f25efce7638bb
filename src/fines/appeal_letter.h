#pragma once
// The appeal letter against a fine: the rich-text document that names the customer who had the
// vehicle, built from the fine's values (each already trimmed).
#include <QString>
#include <functional>

#include "common/rtf_writer.h"

// `value` gives the text of a fine field by its record name ("EnteVerb", "Ditta", ...).
RtfDocument AppealLetter(const std::function<QString(const char* field)>& value);
