#pragma once
// Work cut in numbered parts, made on a few threads and taken in their order on the caller's:
// a long file is written as fast as its pieces are made, and only a few pieces are held at a
// time however long the file grows.
#include <QByteArray>
#include <QtGlobal>
#include <functional>

// The threads a long piece of work is shared among: half the processors, from one to four.
unsigned WorkThreads();

// Makes parts 0..parts-1 with `make(part, bytes)` (bytes empty, possibly with room left from
// an earlier part) on `threads` threads, and hands each to `take` on the caller's thread in
// their order; at most `threads` + 2 parts are made ahead of the one taken. False as soon as
// a part cannot be made or `take` gives up: the parts after it are not taken.
bool MakeInOrder(qint64 parts, unsigned threads,
                 const std::function<bool(qint64 part, QByteArray& bytes)>& make,
                 const std::function<bool(QByteArray& bytes)>& take);
