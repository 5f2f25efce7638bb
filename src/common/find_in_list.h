#pragma once
// FindInList, the cyclic text search of every result list, without its widgets.
#include <QString>
#include <functional>

// The line to select after one click on "Trova" in a list of `count` lines (count > 0), where
// `selected` is the selected line (-1 for none, which counts as the first line). The text is
// lowered (A-Z only), not trimmed. A text other than `remembered` starts from the top and tests
// the first line first; the same text goes on after the selected line. Lines are tested one
// after another, wrapping from the last to the first, until one contains the text or the start
// line has been tested again; with none the selection stays. An empty text never matches.
// `remembered` then holds the lowered text.
int FindInLines(int count, int selected, const QString& text, QString& remembered,
                const std::function<QString(int)>& lineAt);
